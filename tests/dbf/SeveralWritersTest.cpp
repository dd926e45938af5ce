// SeveralWritersTest.cpp - two handles on one table, in one process and in two: every record
// either appends is there afterwards, whole, the header counts them all, and a handle does not
// move to a record the other one has cut away.
#include "TableTestSupport.h"
#include "WriterRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using testsupport::BoxRecorder;
using testsupport::HelperProgram;
using testsupport::LittleEndian;
using testsupport::ReadBytes;
using testsupport::ScratchPath;

// Appends writer who's n-th record through table; every step must succeed without a box.
void AppendAs(CDatabase& table, char who, long n) {
  BoxRecorder boxes;
  const char whoText[2] = {who, '\0'};
  ASSERT_EQ(table.Append(), 1) << who << n;
  ASSERT_EQ(table.Replace("WHO", whoText), 1);
  ASSERT_EQ(table.Replace("NUM", static_cast<int>(n)), 1);
  ASSERT_EQ(table.Replace("TEXT", writers::RecordText(who, n).c_str()), 1);
  ASSERT_EQ(boxes.Take(), std::vector<std::string>()) << who << n;
}

// Writes the current record again with what it holds, as an editor saving it would: a write
// that is not an append, made while the other handle appends.
void RewriteCurrent(CDatabase& table) {
  char text[121] = "";
  ASSERT_EQ(table.ReadText("TEXT", text), 1);
  BoxRecorder boxes;
  ASSERT_EQ(table.Replace("TEXT", text), 1);
  ASSERT_EQ(boxes.Take(), std::vector<std::string>());
}

// The table holds exactly counts[who] records of each writer, each whole and in the order the
// writer appended them, and its header counts every record there is. Returns how often the
// writer changes from one record to the next.
int ExpectAllWhole(const ScratchPath& path, const std::map<char, long>& counts) {
  long total = 0;
  for (const auto& writer : counts)
    total += writer.second;
  const std::string bytes = ReadBytes(path.str());
  if (bytes.size() < 32) {
    ADD_FAILURE() << "the header is gone";
    return 0;
  }
  const std::uint32_t headerCount = LittleEndian(bytes, 4, 4),
                      headerLength = LittleEndian(bytes, 8, 2),
                      recordLength = LittleEndian(bytes, 10, 2);
  EXPECT_EQ(headerCount, static_cast<std::uint32_t>(total));
  // The records and the end mark, nothing past them that the count leaves out.
  EXPECT_EQ(bytes.size(), headerLength + std::size_t(headerCount) * recordLength + 1);

  CDatabase table;
  if (!table.Open(path.c_str())) {
    ADD_FAILURE() << "the table does not open";
    return 0;
  }
  EXPECT_EQ(table.RecCount(), static_cast<unsigned>(total));
  std::map<char, long> next;
  int changes = 0;
  char previous = '\0';
  for (unsigned r = 1; r <= table.RecCount(); ++r) {
    table.Go(r);
    char who[2] = "", text[121] = "";
    int num = 0;
    table.ReadText("WHO", who);
    table.Read("NUM", &num);
    table.ReadText("TEXT", text);
    EXPECT_EQ(counts.count(who[0]), 1u) << "record " << r << " of no writer";
    changes += previous != '\0' && who[0] != previous ? 1 : 0;
    previous = who[0];
    EXPECT_EQ(num, ++next[who[0]]) << "record " << r << " of writer " << who;
    EXPECT_EQ(std::string(text), writers::RecordText(who[0], num)) << "record " << r;
  }
  EXPECT_EQ(next, counts);
  table.Close();
  return changes;
}

TEST(DbfSeveralWriters, TwoHandlesOfOneProcessAppendInTurn) {
  ScratchPath path("writers");
  CDatabase creator;
  ASSERT_EQ(creator.Create(path.c_str(), writers::Fields()), 1);
  creator.Close();
  CDatabase a, b;
  ASSERT_EQ(a.Open(path.c_str()), 1);
  ASSERT_EQ(b.Open(path.c_str()), 1);
  const long rounds = 40;
  for (long n = 1; n <= rounds; ++n) {
    AppendAs(a, 'A', n);
    AppendAs(b, 'B', n);
    // Every few rounds each handle saves a record it appended earlier while the other one
    // has appended since; that save must not take back the other's count.
    if (n % 4 == 0) {
      a.Go(static_cast<unsigned>(2 * n - 1));
      RewriteCurrent(a);
      EXPECT_EQ(b.RecCount(), static_cast<unsigned>(2 * n)) << "after A's save, round " << n;
      b.Go(static_cast<unsigned>(2 * n - 2));
      RewriteCurrent(b);
      EXPECT_EQ(a.RecCount(), static_cast<unsigned>(2 * n)) << "after B's save, round " << n;
    }
  }
  a.Close();
  b.Close();
  ExpectAllWhole(path, {{'A', rounds}, {'B', rounds}});
}

TEST(DbfSeveralWriters, TwoProcessesAppendAtTheSameTime) {
  ScratchPath path("writers");
  CDatabase table;
  ASSERT_EQ(table.Create(path.c_str(), writers::Fields()), 1);
  const long count = 150;
  const std::string command =
      HelperProgram("dbf_table_writer") + " " + path.str() + " B " + std::to_string(count);
  FILE* other = popen(command.c_str(), "r");
  ASSERT_NE(other, nullptr);
  // Its first record says it is writing; from then on both append.
  char line[32];
  ASSERT_NE(std::fgets(line, sizeof line, other), nullptr);
  unsigned mine = 0; // this writer's record before its newest
  for (long n = 1; n <= count; ++n) {
    AppendAs(table, 'A', n);
    const unsigned newest = table.RecNo();
    // Its own earlier record only: saving one of the other's would race with its filling in.
    if (n % 10 == 0) {
      table.Go(mine);
      RewriteCurrent(table);
    }
    mine = newest;
  }
  long reported = 1;
  while (std::fgets(line, sizeof line, other) != nullptr)
    ++reported;
  EXPECT_EQ(pclose(other), 0);
  EXPECT_EQ(reported, count);
  table.Close();
  const int changes = ExpectAllWhole(path, {{'A', count}, {'B', count}});
  std::cout << "the two writers' records alternate " << changes << " times\n";
}

TEST(DbfSeveralWriters, GoToARecordTheOtherHandleCutAwayFailsAndStays) {
  ScratchPath path("writers");
  CDatabase a, b;
  ASSERT_EQ(a.Create(path.c_str(), writers::Fields()), 1);
  for (long n = 1; n <= 5; ++n)
    AppendAs(a, 'A', n);
  // Read through once, so that every record has been seen by this handle.
  for (unsigned r = 1; r <= 5; ++r)
    a.Go(r);
  a.Go(2);
  ASSERT_EQ(b.Open(path.c_str()), 1);
  for (unsigned r = 3; r <= 5; ++r) {
    b.Go(r);
    b.Delete();
  }
  b.Pack();
  ASSERT_EQ(b.RecCount(), 2u);

  for (unsigned gone : {3u, 4u, 5u}) {
    BoxRecorder boxes;
    a.Go(gone);
    EXPECT_EQ(boxes.Take(), std::vector<std::string>({"CDatabase::Go"})) << gone;
    EXPECT_EQ(a.RecNo(), 2u) << gone;
    int num = 0;
    EXPECT_EQ(a.Read("NUM", &num), 1);
    EXPECT_EQ(num, 2) << gone;
  }
  EXPECT_EQ(a.RecCount(), 2u);
  a.Close();
  b.Close();
  ExpectAllWhole(path, {{'A', 2}});
}

} // namespace
