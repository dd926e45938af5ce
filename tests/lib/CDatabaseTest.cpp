// CDatabaseTest.cpp - CDatabase's results, its boxes, the write tail and the calls that go
// through the virtual table, on real table files.
#include "tests/dbf/TableTestSupport.h"

#include "dbf/Header.h"
#include "dbf/Table.h"
#include "platform/File.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

using testsupport::BoxRecorder;
using testsupport::ProbedDatabase;
using testsupport::ReadBytes;
using testsupport::ScratchPath;
using testsupport::WriteBytes;
using Boxes = std::vector<std::string>;
using zt::dbf::kWidestNumberField;
using zt::dbf::kWidestTextField;

// Field definitions as name, type, width and decimal places, ended by an entry with a null name.
// The six fields' widths give the record length below.
const FIELD4INFO kFields[] = {
    {"NAME", 'C', 10, 0}, {"KEY", 'C', 6, 0}, {"NUM", 'N', 6, 2}, {"CNT", 'N', 5, 0},
    {"DAY", 'D', 8, 0},   {"OK", 'L', 1, 0},  {nullptr, 0, 0, 0},
};
// Each record is one leading byte followed by the field widths in order: 1 + 10 + 6 + 6 + 5 + 8 +
// 1 = 37 bytes.
const unsigned kRecordLength = 1 + 10 + 6 + 6 + 5 + 8 + 1;
// A 32-byte file header, one 32-byte descriptor for each of the six fields and one closing byte:
// 32 + 192 + 1 = 225 bytes.
const unsigned kHeaderLength = 32 + 6 * 32 + 1;

// A table of count records: NAME "name<r>", KEY "k<r>", CNT r * 10.
void MakeTable(const char* path, unsigned count) {
  CDatabase table;
  ASSERT_EQ(table.Create(path, kFields), 1);
  // Flushing is off during the appends. Close at the end still leaves a complete file, and every
  // test that reopens the table relies on that.
  table.SetFlush(0);
  for (unsigned r = 1; r <= count; ++r) {
    // Append moves onto the new blank record, so the three Replace calls fill it while NUM, DAY
    // and OK stay blank. With r = 5 this gives "name5", "k5" and CNT 50.
    ASSERT_EQ(table.Append(), 1);
    std::string n = std::to_string(r);
    table.Replace("NAME", ("name" + n).c_str());
    table.Replace("KEY", ("k" + n).c_str());
    table.Replace("CNT", static_cast<int>(r * 10));
  }
  table.Close();
}

// Returns "" when the read fails, because the buffer starts empty and a failed Read leaves it as
// is. 64 bytes hold any field of kFields, the widest being 10.
std::string ReadName(CDatabase& table, const char* field = "NAME") {
  char text[64] = "";
  table.Read(field, text);
  return text;
}

// Every test starts from a fresh 10-record table at its own scratch path. boxes collects the names
// of the boxes the class raises, and Take hands them back and clears them.
class CDatabaseTest : public ::testing::Test {
protected:
  // SetUp runs after the members are built, so path is ready here.
  void SetUp() override { MakeTable(path.c_str(), 10); }
  ScratchPath path{"cdb"};
  BoxRecorder boxes;
};

TEST_F(CDatabaseTest, MissingFieldsGiveZeroAndLeaveTheDestination) {
  ProbedDatabase table;
  ASSERT_EQ(table.Open(path.c_str()), 1);
  int number = 99;
  char text[16] = "keep";
  // An unknown field makes every accessor return 0 and write nothing into the destination, so 99
  // and "keep" survive.
  EXPECT_EQ(table.Read("NOPE", &number), 0);
  EXPECT_EQ(number, 99);
  EXPECT_EQ(table.Read("NOPE", text), 0);
  EXPECT_STREQ(text, "keep");
  EXPECT_EQ(table.ReadText("NOPE", text), 0);
  EXPECT_STREQ(text, "keep");
  EXPECT_EQ(table.IsField("NOPE"), 0);
  EXPECT_EQ(table.FieldLength("NOPE"), 0u);
  EXPECT_EQ(table.Replace("NOPE", "x"), 0);
  EXPECT_EQ(table.Replace("NOPE", 1), 0);
  EXPECT_EQ(table.Find("NOPE", "x"), 0u);
  EXPECT_EQ(table.Find("NOPE", 1), 0u);
  // Fieldname counts from 1 and gives "" past the last field, as with 99 against six fields.
  EXPECT_STREQ(table.Fieldname(99), "");
  // Names ignore letter case.
  EXPECT_EQ(table.IsField("name"), 1);
  EXPECT_EQ(table.FieldLength("Name"), 10u);
  EXPECT_STREQ(table.Fieldname(2), "KEY");
  table.Close();
  // None of these misses raised a box.
  EXPECT_EQ(boxes.Take(), Boxes());
}

TEST_F(CDatabaseTest, TextLosesTrailingBlanksOnly) {
  ProbedDatabase table;
  ASSERT_EQ(table.Open(path.c_str()), 1);
  // Each text goes into the 10-wide NAME field. Reading drops trailing blanks only, keeping
  // leading and inner blanks. Longer text is cut to the first 10 characters, so "abcdefghijklmno"
  // reads back as "abcdefghij".
  struct {
    const char* stored;
    const char* read;
  } cases[] = {
      {"ab  ", "ab"}, {"    ", ""}, {"  ab", "  ab"}, {"", ""}, {"abcdefghijklmno", "abcdefghij"},
      {"a b", "a b"}};
  for (const auto& c : cases) {
    EXPECT_EQ(table.Replace("NAME", c.stored), 1);
    EXPECT_EQ(ReadName(table), c.read) << c.stored;
  }
  table.Close();
}

TEST_F(CDatabaseTest, NumbersAndBoundedText) {
  ProbedDatabase table;
  ASSERT_EQ(table.Open(path.c_str()), 1);
  EXPECT_EQ(table.Replace("NUM", 7), 1);
  EXPECT_EQ(table.Replace("CNT", -42), 1);
  // Numbers are right-aligned in the field width. NUM is 6 wide with 2 decimals, so 7 becomes "
  // 7.00"; CNT is 5 wide, so -42 becomes "  -42".
  EXPECT_EQ(ReadName(table, "NUM"), "  7.00");
  EXPECT_EQ(ReadName(table, "CNT"), "  -42");
  int value = 0;
  // Reading into an int parses the field text. This works for the date field too: "20240229" gives
  // 20240229.
  EXPECT_EQ(table.Read("NUM", &value), 1);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(table.Read("CNT", &value), 1);
  EXPECT_EQ(value, -42);
  EXPECT_EQ(table.Replace("DAY", "20240229"), 1);
  EXPECT_EQ(table.Read("DAY", &value), 1);
  EXPECT_EQ(value, 20240229);
  // ReadText is bounded by the destination array: 4 bytes hold "nam" and the terminator, and a
  // 1-byte array gets the terminator alone.
  char small[4] = "###";
  EXPECT_EQ(table.ReadText("NAME", small), 1);
  EXPECT_STREQ(small, "nam");
  char one[1] = {'#'};
  EXPECT_EQ(table.ReadText("NAME", one), 1);
  EXPECT_EQ(one[0], '\0');
  table.Close();
  EXPECT_EQ(boxes.Take(), Boxes());
}

TEST_F(CDatabaseTest, MovingStaysInsideTheTable) {
  ProbedDatabase table;
  ASSERT_EQ(table.Open(path.c_str()), 1);
  EXPECT_EQ(table.RecNo(), 1u);
  EXPECT_EQ(table.RecCount(), 10u);
  table.Go(4);
  EXPECT_EQ(ReadName(table), "name4");
  // Both targets lie outside 1..10. Each raises a "CDatabase::Go" box and leaves the record at 4.
  table.Go(99);
  table.Go(0);
  EXPECT_EQ(boxes.Take(), Boxes({"CDatabase::Go", "CDatabase::Go"}));
  EXPECT_EQ(table.RecNo(), 4u);
  EXPECT_EQ(ReadName(table), "name4");
  // Skip returns the new record number and clamps at the ends without a box: 7 + 100 stops at 10,
  // and 10 - 100 stops at 1.
  EXPECT_EQ(table.Skip(3), 7u);
  EXPECT_EQ(table.Skip(100), 10u);
  EXPECT_EQ(table.Skip(1), 10u);
  EXPECT_EQ(table.Skip(-100), 1u);
  EXPECT_EQ(table.Skip(-1), 1u);
  table.Bottom();
  EXPECT_EQ(table.RecNo(), 10u);
  table.Top();
  EXPECT_EQ(ReadName(table), "name1");
  EXPECT_EQ(boxes.Take(), Boxes());
  table.Close();
}

TEST_F(CDatabaseTest, EmptyTableMovesWithoutBoxes) {
  ScratchPath empty("empty");
  ProbedDatabase table;
  ASSERT_EQ(table.Create(empty.c_str(), kFields), 1);
  // With no records, Top and Bottom leave the record number at 0 and raise no box, and Skip and
  // Find return 0.
  table.Top();
  table.Bottom();
  EXPECT_EQ(table.RecNo(), 0u);
  EXPECT_EQ(table.RecCount(), 0u);
  EXPECT_EQ(table.Skip(1), 0u);
  EXPECT_EQ(table.Find("KEY", "k1"), 0u);
  EXPECT_EQ(boxes.Take(), Boxes());
  // The created table is exactly a header and the end mark.
  table.Close();
  // 225 header bytes plus the one end-mark byte.
  EXPECT_EQ(ReadBytes(empty.str()).size(), kHeaderLength + 1u);
}

TEST_F(CDatabaseTest, FindSearchesFromTheCurrentRecordAndComparesExactly) {
  ProbedDatabase table;
  ASSERT_EQ(table.Open(path.c_str()), 1);
  // Find scans forward from the current record, so a value before it is missed. CNT 50 is record
  // 5, while 5 matches no CNT of 10, 20 up to 100.
  table.Go(5);
  EXPECT_EQ(table.Find("KEY", "k7"), 7u);
  EXPECT_EQ(table.RecNo(), 7u);
  EXPECT_EQ(table.Find("KEY", "k7"), 7u); // the current record itself is compared
  table.Go(5);
  EXPECT_EQ(table.Find("KEY", "k3"), 0u); // before the start of the search
  EXPECT_EQ(table.RecNo(), 10u);          // left where the last step left it
  table.Top();
  EXPECT_EQ(table.Find("KEY", "K7"), 0u); // case-sensitive
  table.Top();
  EXPECT_EQ(table.Find("KEY", "k"), 0u); // whole values only
  table.Top();
  EXPECT_EQ(table.Find("CNT", 50), 5u);
  EXPECT_EQ(table.Find("CNT", 5), 0u);
  table.Go(3);
  EXPECT_EQ(table.Find("NOPE", "k3"), 0u);
  EXPECT_EQ(table.RecNo(), 3u); // an unknown field does not move
  table.Close();
  EXPECT_EQ(boxes.Take(), Boxes());
}

TEST_F(CDatabaseTest, OpenSetsTheFlushFlagAndClosesAnOpenTableFirst) {
  struct Counting : ProbedDatabase {
    int closes = 0;
    int Close() override {
      ++closes;
      return CDatabase::Close();
    }
  } table;
  table.SetFlush(0);
  ASSERT_EQ(table.Open(path.c_str()), 1);
  // Open sets the flush flag back to 1 even though SetFlush(0) came before it.
  EXPECT_EQ(table.FlushFlag(), 1);
  EXPECT_EQ(table.closes, 0);
  // This Open first closes the open table through the virtual Close, then fails on the missing
  // file, leaving no table and no fields.
  EXPECT_EQ(table.Open("zt_no_such_table.dbf"), 0);
  EXPECT_EQ(table.closes, 1);
  EXPECT_EQ(table.Table(), nullptr);
  EXPECT_EQ(table.Fields(), nullptr);
  EXPECT_EQ(table.Read("NAME", static_cast<char*>(nullptr)), 0); // closed: no field
  EXPECT_EQ(boxes.Take(), Boxes());                              // a failed open shows nothing
}

TEST_F(CDatabaseTest, CreateDeletesTheFileEvenWhenTheCreationFails) {
  ScratchPath target("precious");
  WriteBytes(target.str(), "not to be kept");
  // A name with a blank in it: Create refuses it, yet still deletes the existing file at the
  // target path.
  const FIELD4INFO bad[] = {{"BAD NAME", 'C', 5, 0}, {nullptr, 0, 0, 0}};
  struct Counting : ProbedDatabase {
    int closes = 0, opens = 0;
    int Close() override {
      ++closes;
      return CDatabase::Close();
    }
    int Open(const char* p) override {
      ++opens;
      return CDatabase::Open(p);
    }
  } table;
  ASSERT_EQ(table.Open(path.c_str()), 1);
  EXPECT_EQ(table.Create(target.c_str(), bad), 0);
  // The failure raises one "CDatabase::Create" box.
  EXPECT_EQ(boxes.Take(), Boxes({"CDatabase::Create"}));
  EXPECT_FALSE(zt::FileExists(target.c_str()));
  EXPECT_EQ(table.closes, 1); // the open table was closed first
  EXPECT_EQ(table.Table(), nullptr);
  // A good creation closes its creation handle by reopening through the virtual Open.
  EXPECT_EQ(table.Create(target.c_str(), kFields), 1);
  // opens counts the Open at the start and the one Create makes. The second close is that Open
  // dropping the creation handle.
  EXPECT_EQ(table.opens, 2);
  EXPECT_EQ(table.closes, 2);
  EXPECT_EQ(table.FieldCount(), 6u);
  table.Close();
}

TEST_F(CDatabaseTest, CreateRejectsBadDefinitions) {
  // Each case has one bad point: an empty name, an 11-character name, an unknown type, zero width,
  // a text or number field one wider than allowed, three decimals in a width of four, or two names
  // equal apart from letter case, which clash because names ignore case.
  const FIELD4INFO cases[][3] = {
      {{"", 'C', 5, 0}, {nullptr, 0, 0, 0}},
      {{"ELEVENCHARS", 'C', 5, 0}, {nullptr, 0, 0, 0}},
      {{"A", 'X', 5, 0}, {nullptr, 0, 0, 0}},
      {{"A", 'C', 0, 0}, {nullptr, 0, 0, 0}},
      {{"A", 'C', kWidestTextField + 1, 0}, {nullptr, 0, 0, 0}},
      {{"A", 'N', kWidestNumberField + 1, 0}, {nullptr, 0, 0, 0}},
      {{"A", 'N', 4, 3}, {nullptr, 0, 0, 0}},
      {{"A", 'C', 5, 0}, {"a", 'N', 5, 0}, {nullptr, 0, 0, 0}},
  };
  for (const auto& fields : cases) {
    ScratchPath target("bad");
    CDatabase table;
    EXPECT_EQ(table.Create(target.c_str(), fields), 0) << fields[0].name;
    EXPECT_FALSE(zt::FileExists(target.c_str()));
  }
  // Each refused definition raises exactly one box, so the box count equals the 8 cases.
  EXPECT_EQ(boxes.Take().size(), sizeof cases / sizeof cases[0]);
}

TEST_F(CDatabaseTest, WritesReachTheFileAndTheHeader) {
  ProbedDatabase table;
  ASSERT_EQ(table.Open(path.c_str()), 1);
  table.SetFlush(0);
  table.Go(2);
  EXPECT_EQ(table.Replace("NAME", "changed"), 1);
  // The write tail unlocks, and unlocking writes the record out even without flushing.
  const std::string bytes = ReadBytes(path.str());
  // Record 2 starts after the header, record 1 and its own leading byte: 225 + 37 + 1 = 263. The
  // text is padded with blanks to the field's 10 characters.
  EXPECT_EQ(bytes.substr(kHeaderLength + kRecordLength + 1, 10), "changed   ");
  ASSERT_EQ(table.Append(), 1);
  EXPECT_EQ(table.RecNo(), 11u);
  EXPECT_EQ(ReadName(table), "");
  table.Close();
  const std::string after = ReadBytes(path.str());
  // 225 + 11 * 37 + 1 = 633 bytes, ending in the 0x1A end mark.
  ASSERT_EQ(after.size(), kHeaderLength + 11 * kRecordLength + 1);
  EXPECT_EQ(after.back(), '\x1A');
  // Byte 4 is the low byte of the record count. Bytes 1 to 3 hold today's date after the writes,
  // as years since 1900, month and day, matching what localtime gives.
  EXPECT_EQ(static_cast<unsigned char>(after[4]), 11);
  std::time_t now = std::time(nullptr);
  const std::tm* today = std::localtime(&now);
  EXPECT_EQ(static_cast<unsigned char>(after[1]), today->tm_year);
  EXPECT_EQ(static_cast<unsigned char>(after[2]), today->tm_mon + 1);
  EXPECT_EQ(static_cast<unsigned char>(after[3]), today->tm_mday);
  EXPECT_EQ(boxes.Take(), Boxes());
}

TEST_F(CDatabaseTest, WriteTailUnlocksSoAnotherWriterGetsIn) {
  ProbedDatabase a, b;
  ASSERT_EQ(a.Open(path.c_str()), 1);
  ASSERT_EQ(b.Open(path.c_str()), 1);
  a.Go(3);
  b.Go(3);
  EXPECT_EQ(a.Replace("NAME", "by a"), 1);
  EXPECT_EQ(b.Replace("KEY", "by b"), 1); // a's record lock is gone
  a.Lock();
  EXPECT_EQ(a.Replace("NAME", "by a 2"), 1); // releases the table lock as well
  EXPECT_EQ(b.Replace("KEY", "by b 2"), 1);
  EXPECT_EQ(boxes.Take(), Boxes());
  // b read the record afresh under its lock, so a's change is kept.
  a.Close();
  b.Close();
  ProbedDatabase c;
  ASSERT_EQ(c.Open(path.c_str()), 1);
  c.Go(3);
  // Record 3 carries both writers' last values, one field from each.
  EXPECT_EQ(ReadName(c), "by a 2");
  EXPECT_EQ(ReadName(c, "KEY"), "by b 2");
  c.Close();
}

TEST_F(CDatabaseTest, WriteTailFlushesOnlyWhenAskedAndReportsFailures) {
  ProbedDatabase holder, writer;
  ASSERT_EQ(holder.Open(path.c_str()), 1);
  ASSERT_EQ(writer.Open(path.c_str()), 1);
  holder.Lock(); // the writer cannot get its record lock (waited for a second)
  // The blocked write still returns 1. With flushing on, its failure shows at once as a
  // "CDatabase::Replace" box.
  EXPECT_EQ(writer.Replace("NAME", "x"), 1);
  EXPECT_EQ(boxes.Take(), Boxes({"CDatabase::Replace"}));
  writer.SetFlush(0);
  EXPECT_EQ(writer.Replace("NAME", "y"), 1);
  // With flushing off, the failed Replace and Delete are held back. The next Flush reports them as
  // one "CDatabase::Flush" box, and a second Flush has nothing left to report.
  writer.Delete();
  EXPECT_EQ(boxes.Take(), Boxes()); // not flushed, so nothing reported yet
  holder.Unlock();
  writer.Flush(); // the failed writes are reported by the flush
  EXPECT_EQ(boxes.Take(), Boxes({"CDatabase::Flush"}));
  writer.Flush();
  EXPECT_EQ(boxes.Take(), Boxes());
  // Flush unlocks: a lock the writer took is gone afterwards.
  writer.Lock();
  writer.Flush();
  EXPECT_EQ(holder.Replace("NAME", "z"), 1);
  EXPECT_EQ(boxes.Take(), Boxes());
  EXPECT_EQ(ReadName(holder), "z");
  holder.Close();
  writer.Close();
}

TEST_F(CDatabaseTest, AppendReportsByItsInvertedResultWithoutBoxes) {
  ProbedDatabase holder, writer;
  ASSERT_EQ(holder.Open(path.c_str()), 1);
  ASSERT_EQ(writer.Open(path.c_str()), 1);
  holder.Lock();
  // While another object holds the table lock, Append returns 0, adds no record and raises no box.
  EXPECT_EQ(writer.Append(), 0);
  EXPECT_EQ(writer.RecCount(), 10u);
  holder.Unlock();
  EXPECT_EQ(writer.Append(), 1);
  EXPECT_EQ(writer.RecNo(), 11u);
  EXPECT_EQ(holder.RecCount(), 11u); // seen by the other object too
  EXPECT_EQ(boxes.Take(), Boxes());
  holder.Close();
  writer.Close();
}

TEST_F(CDatabaseTest, DeleteRecallBlankPackAndCopy) {
  ProbedDatabase table;
  ASSERT_EQ(table.Open(path.c_str()), 1);
  table.Go(2);
  // Delete sets the mark and Recall clears it, as IsDeleted on the underlying table shows.
  table.Delete();
  EXPECT_TRUE(zt::dbf::IsDeleted(table.Table()));
  table.Recall();
  EXPECT_FALSE(zt::dbf::IsDeleted(table.Table()));
  for (unsigned r : {2u, 4u, 10u}) {
    table.Go(r);
    table.Delete();
  }
  table.Go(6);
  // Blank empties every field of record 6, so the blank CNT reads as "".
  table.Blank();
  EXPECT_EQ(ReadName(table), "");
  EXPECT_EQ(ReadName(table, "CNT"), "");
  table.Replace("NAME", "six   ");
  // CopyRecord(1, 6) writes record 1's fields over record 6, dropping "six", and leaves the object
  // on record 6.
  table.CopyRecord(1, 6);
  EXPECT_EQ(table.RecNo(), 6u);
  EXPECT_EQ(ReadName(table), "name1");
  EXPECT_EQ(ReadName(table, "CNT"), "   10");
  // Pack removes the deleted records 2, 4 and 10, closes up the rest in order and goes to record
  // 1. Old record 6, now a copy of name1, lands at position 4.
  table.Pack();
  EXPECT_EQ(table.RecCount(), 7u);
  EXPECT_EQ(table.RecNo(), 1u);
  std::vector<std::string> names;
  for (unsigned r = 1; r <= 7; ++r) {
    table.Go(r);
    names.push_back(ReadName(table));
  }
  EXPECT_EQ(names, std::vector<std::string>(
                       {"name1", "name3", "name5", "name1", "name7", "name8", "name9"}));
  table.Close();
  // 225 + 7 * 37 + 1 = 485 bytes, so the file itself shrinks.
  EXPECT_EQ(ReadBytes(path.str()).size(), kHeaderLength + 7 * kRecordLength + 1);
  EXPECT_EQ(boxes.Take(), Boxes());
}

TEST_F(CDatabaseTest, CopiesShareTheOpenTable) {
  ProbedDatabase table;
  ASSERT_EQ(table.Open(path.c_str()), 1);
  // Copy construction and assignment share the one open table, so moving the copy moves the
  // original too.
  CDatabase copy(table);
  copy.Go(3);
  EXPECT_EQ(table.RecNo(), 3u);
  CDatabase assigned;
  assigned = table;
  EXPECT_EQ(ReadName(assigned), "name3");
  table.Close(); // only one of them closes
}

// Derived classes that replace a slot change the operations that call it.
TEST_F(CDatabaseTest, ReplacedSlotsChangeTheOperationsThatCallThem) {
  // Find reads the field through the virtual Read, so this override upper-cases "k7" before the
  // comparison and "K7" matches. The using-declaration keeps the other Read overloads visible.
  struct UpperReader : ProbedDatabase {
    using CDatabase::Read;
    int Read(const char* name, char* text) override {
      int result = CDatabase::Read(name, text);
      for (char* p = text; result && *p; ++p)
        *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
      return result;
    }
  } upper;
  ASSERT_EQ(upper.Open(path.c_str()), 1);
  EXPECT_EQ(upper.Find("KEY", "K7"), 7u);
  upper.Close();

  struct DoubleSkipper : ProbedDatabase {
    // Find steps with the virtual Skip, so each step here moves two records: from record 1 it
    // visits 1, 3 and 5, where it finds k5.
    unsigned Skip(int count) override { return CDatabase::Skip(2 * count); }
  } skipper;
  ASSERT_EQ(skipper.Open(path.c_str()), 1);
  EXPECT_EQ(skipper.Find("KEY", "k5"), 5u);
  skipper.Top();
  EXPECT_EQ(skipper.Find("KEY", "k4"), 0u); // steps 1, 3, 5, 7, 9, 10
  skipper.Close();

  struct GoRecorder : ProbedDatabase {
    std::vector<unsigned> targets;
    void Go(unsigned record) override {
      targets.push_back(record);
      CDatabase::Go(record);
    }
  } mover;
  ASSERT_EQ(mover.Open(path.c_str()), 1);
  // CopyRecord moves with the virtual Go, first to the source and then to the target, and stays on
  // the target.
  mover.CopyRecord(2, 5);
  EXPECT_EQ(mover.targets, std::vector<unsigned>({2, 5}));
  EXPECT_EQ(ReadName(mover), "name2");
  mover.Close();
  EXPECT_EQ(boxes.Take(), Boxes());
}

TEST_F(CDatabaseTest, ClosedObjectFailsWithoutCrashing) {
  ProbedDatabase table;
  int value = 5;
  // A closed object returns 0 from reads, field checks, the count and Append, without boxes. Top
  // alone raises a "CDatabase::Top" box, and Close returns 1 each time.
  EXPECT_EQ(table.Read("NAME", &value), 0);
  EXPECT_EQ(table.IsField("NAME"), 0);
  EXPECT_EQ(table.RecCount(), 0u);
  EXPECT_EQ(table.Append(), 0);
  table.Top();
  EXPECT_EQ(boxes.Take(), Boxes({"CDatabase::Top"}));
  EXPECT_EQ(table.Close(), 1);
  EXPECT_EQ(table.Close(), 1);
}

} // namespace
