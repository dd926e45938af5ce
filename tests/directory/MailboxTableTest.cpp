// MailboxTableTest.cpp - CMailboxTable reads the 99 fields into the right members.
#include "directory/CMailboxTable.h"
#include "directory/MailboxFields.h"
#include "tests/directory/DirectoryTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

// A table with the fields T01..T99 (or those `keep` allows): integer fields hold 10 * k + 1,
// text fields "v" and k, padded to `textWidth`.
void WriteNumberedTable(const std::string& path, int textWidth, bool (*keep)(int)) {
  // Names are kept in their own vector, and the fields receive pointers to them only after every
  // name has been added, because growing the vector could move the strings.
  std::vector<std::string> names;
  std::vector<FIELD4INFO> fields;
  names.reserve(kMailboxFieldCount);
  for (int k = 1; k <= kMailboxFieldCount; ++k) {
    if (!keep(k))
      continue;
    char name[8];
    std::snprintf(name, sizeof name, "T%02d", k);
    names.emplace_back(name);
    // T31 to T58 are text fields of width `textWidth`. Every other field is numeric with width 10.
    bool text = k >= 31 && k <= 58;
    fields.push_back(
        {nullptr, text ? 'C' : 'N', static_cast<unsigned short>(text ? textWidth : 10), 0});
  }
  for (std::size_t i = 0; i < fields.size(); ++i)
    fields[i].name = names[i].c_str();
  fields.push_back({nullptr, 0, 0, 0});
  CDatabase table;
  ASSERT_TRUE(table.Create(path.c_str(), fields.data()));
  // Two records are appended and only the second one, the current record, gets values, so record 1
  // stays blank.
  ASSERT_TRUE(table.Append());
  ASSERT_TRUE(table.Append());
  for (const std::string& name : names) {
    // Recovers k from the name by skipping the leading "T".
    int k = std::atoi(name.c_str() + 1);
    if (k >= 31 && k <= 58)
      table.Replace(name.c_str(), ("v" + std::to_string(k) + std::string(200, 'x')).c_str());
    else
      table.Replace(name.c_str(), 10 * k + 1);
  }
  table.Close();
}

// With width 3, each text reads back as "v" followed by k, and each number as 10 * k + 1. T01
// gives index 11, T02 gives status 21 and T30 gives p_ogm4 301.
TEST(CMailboxTable, ReadsEveryFieldIntoItsMember) {
  ScratchFolder folder;
  WriteNumberedTable(folder.File("vm001.dbf"), 3, [](int) { return true; });
  CMailboxTable table(folder.File("vm001.dbf").c_str());
  MailboxRecord record{};
  ASSERT_EQ(1, table.ReadRecord(2, &record));
  EXPECT_EQ(11, record.index);
  EXPECT_EQ(21, record.status);
  EXPECT_EQ(301, record.p_ogm4);
  EXPECT_STREQ("v31", record.phone);
  EXPECT_STREQ("v33", record.text_opt1);
  EXPECT_STREQ("v40", record.string65_10);
  EXPECT_STREQ("v44", record.string100_4);
  EXPECT_STREQ("v58", record.string22_5);
  EXPECT_EQ(591, record.num10_1);
  EXPECT_EQ(691, record.num4_1);
  EXPECT_EQ(991, record.num1_16);
  // The status alone, as the key scan reads it first.
  MailboxRecord status{};
  status.index = -1;
  ASSERT_EQ(1, table.ReadStatus(2, &status));
  EXPECT_EQ(21, status.status);
  EXPECT_EQ(-1, status.index);
  // The first record was left blank.
  ASSERT_EQ(1, table.ReadRecord(1, &record));
  EXPECT_STREQ("", record.text_opt1);
  table.Close();
}

// Fields 5 and 45 are left out of the table, so hour and string30_1 keep their earlier values.
// Each long text is cut to fit its member, leaving room for the terminator: phone gets 49
// characters, "v31" plus 46 x's.
TEST(CMailboxTable, CutsLongTextsAndKeepsMembersOfMissingFields) {
  ScratchFolder folder;
  WriteNumberedTable(folder.File("vm001.dbf"), 120, [](int k) { return k != 5 && k != 45; });
  CMailboxTable table(folder.File("vm001.dbf").c_str());
  MailboxRecord record{};
  record.hour = 777;
  std::strcpy(record.string30_1, "kept");
  ASSERT_EQ(1, table.ReadRecord(2, &record));
  EXPECT_EQ(777, record.hour);
  EXPECT_STREQ("kept", record.string30_1);
  EXPECT_EQ(std::string("v31") + std::string(46, 'x'), record.phone); // 49 of 50
  EXPECT_EQ(21u, std::strlen(record.string22_1));
  EXPECT_EQ(99u, std::strlen(record.string100_1));
  table.Close();
}

// When the table cannot be opened, both reads return 0 and leave the record untouched.
TEST(CMailboxTable, ReadsNothingWithoutAnOpenTable) {
  ScratchFolder folder;
  CMailboxTable table(folder.File("missing.dbf").c_str());
  MailboxRecord record{};
  record.status = 5;
  EXPECT_EQ(0, table.ReadRecord(1, &record));
  EXPECT_EQ(0, table.ReadStatus(1, &record));
  EXPECT_EQ(5, record.status);
}

} // namespace
