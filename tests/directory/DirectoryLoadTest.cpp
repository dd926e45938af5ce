// DirectoryLoadTest.cpp - the group and alarm-key directories read from real tables.
#include "directory/Directories.h"
#include "directory/MailboxRecord.h"
#include "tests/directory/DirectoryTestSupport.h"
#include "tools/make-demo-tables/DemoTables.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Strings = std::vector<std::string>;

// Fixture for loading the group and key directories from tables written into a scratch folder.
// SetUp and TearDown both call ResetDirectories, so no test sees entries or counts left by
// another. While the fixture lives, `errors` catches table error texts instead of showing boxes,
// and the tests check that none arrived. `rows` is shared by every load in a test, so it gathers
// rows across calls unless a test clears it.
class DirectoryLoad : public ::testing::Test {
protected:
  void SetUp() override { ResetDirectories(); }
  void TearDown() override { ResetDirectories(); }

  // Writes `groups` to ztgroups.dbf, loads the group directory from it, and returns every row
  // recorded so far, not only the rows from this load.
  Strings LoadGroups(const std::vector<DemoGroup>& groups) {
    EXPECT_TRUE(WriteGroupTable(folder.File("ztgroups.dbf"), groups));
    LoadGroupDirectory(folder.File("ztgroups.dbf").c_str(), kEnglishTexts, rows);
    return rows.rows;
  }

  // Writes a mailbox table of `records` records that holds `mailboxes`, opens it as the mailbox
  // directory, and scans keys `first` through `last`. The rows returned gather across calls, the
  // same as in LoadGroups.
  Strings LoadKeys(int records, const std::vector<DemoMailbox>& mailboxes, int first, int last) {
    EXPECT_TRUE(WriteMailboxTable(folder.File("vm001.dbf"), records, mailboxes));
    EXPECT_TRUE(OpenMailboxDirectory(folder.File("vm001.dbf")));
    LoadKeyDirectory(first, last, kEnglishTexts, rows);
    return rows.rows;
  }

  ScratchFolder folder;
  RecordedRows rows;
  RecordedErrors errors;
};

// Stored group 5 is absent from both the rows and the entries, and a blank name shows the no-name
// text. Three stored groups give 2 table entries plus the specials 2 and 1, so the count is 4 and
// index 4 is the first unused slot.
TEST_F(DirectoryLoad, GroupsInTableOrderThenTheSpecialEntries) {
  Strings shown = LoadGroups({{"5", "Anything"}, {"10", "Sales"}, {"12", ""}});
  EXPECT_EQ((Strings{"10  Sales", "12  No name defined", "Wait until day", "Do NOT launch alarm"}),
            shown);
  EXPECT_EQ(
      (Strings{"10:Sales", "12:No name defined", "2:Wait until day", "1:Do NOT launch alarm"}),
      Entries(alarmGroups, directories.alarmGroupCount));
  EXPECT_EQ(0, alarmGroups[4].number); // consumers may stop at the first number 0
  EXPECT_TRUE(errors.texts.empty());
}

// An empty table still yields the two special entries, while a table that is missing yields no
// rows, a count of 0 and no recorded error.
TEST_F(DirectoryLoad, EmptyGroupTableGivesOnlyTheSpecialEntriesAndMissingOneNothing) {
  EXPECT_EQ((Strings{"Wait until day", "Do NOT launch alarm"}), LoadGroups({}));

  // Clears the entries from the first load so that the count checked below reflects only the load
  // of the missing table.
  ResetDirectories();
  RecordedRows missing;
  LoadGroupDirectory(folder.File("nothere.dbf").c_str(), kEnglishTexts, missing);
  EXPECT_TRUE(missing.rows.empty());
  EXPECT_EQ(0, directories.alarmGroupCount);
  EXPECT_TRUE(errors.texts.empty());
}

// The name is 41 characters long. The row shows it whole after the number and two spaces, but the
// entry keeps only kDirectoryNameSize - 1 characters and leaves room for the terminator.
TEST_F(DirectoryLoad, LongNamesAreCutInTheEntryButWholeInTheRow) {
  const std::string name = "Facility management and building services"; // 41 characters
  Strings shown = LoadGroups({{"30", name}});
  EXPECT_EQ("30  " + name, shown[0]);
  EXPECT_EQ(name.substr(0, kDirectoryNameSize - 1), alarmGroups[0].name);
}

// Parsing skips leading blanks and tabs, accepts a sign, stops at the first non-digit ("12x" gives
// 12), gives 0 when there are no digits, and clamps at the int limits ("99999999999" gives
// INT_MAX).
TEST_F(DirectoryLoad, GroupNumbersAreReadLikeDecimalIntegers) {
  const struct {
    const char* stored;
    int number;
  } cases[] = {{"10", 10},
               {"  12", 12},
               {"+15", 15},
               {"-3", -3},
               {"abc", 0},
               {"12x", 12},
               {"\t 42", 42},
               {"99999999999", INT_MAX},
               {"-99999999999", INT_MIN}};
  for (const auto& c : cases)
    EXPECT_EQ(c.number, ParseGroupNumber(c.stored)) << c.stored;
}

// The table offers 1200 groups, numbered 10 to 1209. The directory keeps groups 10 through 1006,
// which is 997 entries at indices 0 to 996, and then places the specials 2 and 1 at 997 and 998,
// so the count equals kAlarmGroupRoom.
TEST_F(DirectoryLoad, AFullGroupDirectoryKeepsRoomForTheSpecialEntries) {
  std::vector<DemoGroup> many;
  for (int n = 10; n < 1210; ++n)
    many.push_back({std::to_string(n), "G"});
  Strings shown = LoadGroups(many);
  ASSERT_EQ(kAlarmGroupRoom, directories.alarmGroupCount);
  EXPECT_EQ(static_cast<std::size_t>(kAlarmGroupRoom), shown.size());
  EXPECT_EQ(1006, alarmGroups[996].number);
  EXPECT_EQ(2, alarmGroups[997].number);
  EXPECT_EQ(1, alarmGroups[998].number);
}

// The scan reads a third field. A table with only A and B ends the scan before its one record, so
// only the special entries remain.
TEST_F(DirectoryLoad, AGroupTableWithoutAThirdFieldEndsTheScanAtOnce) {
  const FIELD4INFO fields[] = {{"A", 'C', 5, 0}, {"B", 'C', 5, 0}, {nullptr, 0, 0, 0}};
  CDatabase table;
  ASSERT_TRUE(table.Create(folder.File("two.dbf").c_str(), fields));
  ASSERT_TRUE(table.Append());
  table.Replace("A", "x");
  table.Close();
  LoadGroupDirectory(folder.File("two.dbf").c_str(), kEnglishTexts, rows);
  EXPECT_EQ((Strings{"Wait until day", "Do NOT launch alarm"}), rows.rows);
}

// Only records whose status is kAlarmKeyStatus become keys, so record 21 with status 1 is skipped.
// Trailing blanks are cut ("Door   " shows as "Door"). A blank key name stays blank ("20  "),
// unlike a blank group name, which shows the no-name text.
TEST_F(DirectoryLoad, AlarmKeysAreTheMailboxesWithStatus91) {
  Strings shown = LoadKeys(
      30, {{15, kAlarmKeyStatus, "Door   "}, {20, kAlarmKeyStatus, ""}, {21, 1, "Reception"}}, 10,
      9999);
  EXPECT_EQ((Strings{"15  Door", "20  ", "Wait until day", "Do NOT launch alarm"}), shown);
  EXPECT_EQ((Strings{"15:Door", "20:", "2:Wait until day", "1:Do NOT launch alarm"}),
            Entries(alarmKeys, directories.alarmKeyCount));
  EXPECT_EQ(10, firstAlarmKey);
  EXPECT_EQ(9999, lastAlarmKey);
  // Keys past the end of the table are skipped, not visited one failing Go after another.
  EXPECT_TRUE(errors.texts.empty());
  ASSERT_NE(nullptr, mailboxTable); // kept, closed, for the rest of the run
}

// The range is inclusive on both ends. A range whose first key is above its last reads nothing. A
// negative first key still reaches key 0. A range starting at 30 reads nothing, because the
// table's 30 records hold keys 0 to 29.
TEST_F(DirectoryLoad, TheKeyRangeChoosesTheMailboxesRead) {
  const std::vector<DemoMailbox> keys = {
      {0, kAlarmKeyStatus, "Zero"}, {15, kAlarmKeyStatus, "Door"}, {29, kAlarmKeyStatus, "Last"}};
  const struct {
    int first, last;
    Strings keys;
  } cases[] = {{20, 10, {}},
               {15, 15, {"15  Door"}},
               {16, 28, {}},
               {-5, 0, {"0  Zero"}},
               {29, 29, {"29  Last"}},
               {30, INT_MAX, {}},
               {INT_MIN, INT_MAX, {"0  Zero", "15  Door", "29  Last"}}};
  for (const auto& c : cases) {
    // Both the directories and the recorded rows are cleared on each pass, because LoadKeys
    // returns every row gathered since the last clear.
    ResetDirectories();
    rows.rows.clear();
    Strings expected = c.keys;
    expected.push_back("Wait until day");
    expected.push_back("Do NOT launch alarm");
    EXPECT_EQ(expected, LoadKeys(30, keys, c.first, c.last)) << c.first << ".." << c.last;
  }
  EXPECT_TRUE(errors.texts.empty());
}

// The table has kAlarmKeyRoom + 5 records, all marked as keys. Only keys 0 through kAlarmKeyRoom -
// 3 fit, and the last two slots hold the specials, so special 1 sits at kAlarmKeyRoom - 1.
TEST_F(DirectoryLoad, AFullKeyDirectoryKeepsRoomForTheSpecialEntries) {
  // Only the two fields the scan looks at, so the table stays small.
  const FIELD4INFO fields[] = {{"T02", 'N', 2, 0}, {"T33", 'C', 4, 0}, {nullptr, 0, 0, 0}};
  CDatabase table;
  ASSERT_TRUE(table.Create(folder.File("vm001.dbf").c_str(), fields));
  table.SetFlush(0);
  for (int k = 0; k < kAlarmKeyRoom + 5; ++k) {
    ASSERT_TRUE(table.Append());
    table.Replace("T02", kAlarmKeyStatus);
  }
  table.Flush();
  table.Close();
  ASSERT_TRUE(OpenMailboxDirectory(folder.File("vm001.dbf")));
  LoadKeyDirectory(0, INT_MAX, kEnglishTexts, rows);
  ASSERT_EQ(kAlarmKeyRoom, directories.alarmKeyCount);
  EXPECT_EQ(static_cast<std::size_t>(kAlarmKeyRoom), rows.rows.size());
  EXPECT_EQ(kAlarmKeyRoom - 3, alarmKeys[kAlarmKeyRoom - 3].number);
  EXPECT_EQ(1, alarmKeys[kAlarmKeyRoom - 1].number);
}

// No file exists at this path, so opening fails and no mailbox table object remains.
TEST_F(DirectoryLoad, AMailboxTableThatCannotBeOpenedLeavesNoObject) {
  EXPECT_FALSE(OpenMailboxDirectory(folder.File("vm001.dbf")));
  EXPECT_EQ(nullptr, mailboxTable);
}

// The path comes out lowercased. A setting that already names vm001.dbf, in any case and even with
// a suffix after it, is kept as it is. Any other setting, including an empty one or one ending in
// a backslash, gets ".\vm001.dbf" appended, and a 203-character folder is not cut.
TEST(MailboxTablePath, FollowsTheSetting) {
  const std::string longFolder = "c:\\" + std::string(200, 'a');
  const struct {
    std::string setting, path;
  } cases[] = {{"\\db1", "\\db1.\\vm001.dbf"},
               {"D:\\Tel\\VM001.DBF", "d:\\tel\\vm001.dbf"},
               {"D:\\Tel", "d:\\tel.\\vm001.dbf"},
               {"d:\\tel\\", "d:\\tel\\.\\vm001.dbf"},
               {"", ".\\vm001.dbf"},
               {"X:\\VM001.DBF.OLD", "x:\\vm001.dbf.old"},
               {longFolder, longFolder + ".\\vm001.dbf"}};
  for (const auto& c : cases)
    EXPECT_EQ(c.path, MailboxTablePath(c.setting)) << c.setting;
}

} // namespace
