// HostileTablesTest.cpp - damaged headers and truncated files: each fails to open cleanly or,
// for records cut off at the end, counts only the whole records; nothing reads past anything.
#include "TableTestSupport.h"

#include "dbf/Context.h"
#include "dbf/Header.h"
#include "dbf/Table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using testsupport::BoxRecorder;
using testsupport::ProbedDatabase;
using testsupport::ScratchPath;
using testsupport::WriteBytes;
using namespace zt::dbf;

// A dBASE III table with fields NAME C5 and NUM N3 and three records "aaaaa 1" ...
std::string GoodTable() {
  // Starts with a zeroed prolog of kPrologSize bytes. Version 0x03 goes in byte 0, a record count
  // of 3, and the header length and record length each written into one low byte, with the high
  // bytes left zero.
  std::string t(kPrologSize, '\0');
  t[0] = 0x03;
  t[kPrologCount] = 3;
  // Header length = prolog + two descriptors + one terminator byte, so the first record starts
  // right after kHeaderEnd.
  t[kPrologHeaderLength] = static_cast<char>(kPrologSize + 2 * kDescriptorSize + 1);
  // 1 byte of deletion flag plus NAME's 5 bytes plus NUM's 3 bytes gives 9, the value of
  // kRecordLength.
  t[kPrologRecordLength] = 1 + 5 + 3;
  // Copies the name into a zeroed descriptor, so the name ends with NUL bytes, and sets the type
  // and width bytes at their offsets.
  auto descriptor = [](const char* name, char type, int width) {
    std::string d(kDescriptorSize, '\0');
    d.replace(0, std::strlen(name), name);
    d[kDescriptorType] = type;
    d[kDescriptorWidth] = static_cast<char>(width);
    return d;
  };
  t += descriptor("NAME", 'C', 5) + descriptor("NUM", 'N', 3) + static_cast<char>(kHeaderEnd);
  // Three 9-byte records: a flag byte, NAME, and NUM right-aligned. The third record's '*' flag
  // marks it deleted.
  t += " aaaaa  1 bbbbb  2*ccccc  3";
  return t + static_cast<char>(kFileEnd);
}

// Writes `value` little-endian over `bytes` bytes, low byte first. For example, 0x1234 with 2
// bytes gives 0x34 then 0x12.
void SetWord(std::string& t, std::size_t at, unsigned value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    t[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

struct HostileCase {
  const char* what;
  std::function<void(std::string&)> damage;
  Failure failure;
  // Only checked when failure is None, as the number of records RecCount must report.
  unsigned records; // when it opens
};

// Offsets into GoodTable: each descriptor, the terminator byte, and kData, where the first record
// begins.
const std::size_t kFirstDescriptor = kPrologSize, kSecondDescriptor = kPrologSize + kDescriptorSize,
                  kTerminator = kSecondDescriptor + kDescriptorSize, kData = kTerminator + 1;
const unsigned kRecordLength = 9;

// Each case damages a copy of GoodTable. Record counts follow the whole records actually in the
// file, not the header's count. A header count of 1000 or 0xFFFFFFFF still gives 3, while a header
// count of 2 gives 2. A record length of 10 makes the 27 data bytes hold 2 whole records, with 7
// left over. Cutting the file 4 bytes into the third record gives 2.
const HostileCase kCases[] = {
    {"intact", [](std::string&) {}, Failure::None, 3},
    {"empty file", [](std::string& t) { t.clear(); }, Failure::TooShort, 0},
    {"31 bytes", [](std::string& t) { t.resize(kPrologSize - 1); }, Failure::TooShort, 0},
    {"prolog only", [](std::string& t) { t.resize(kPrologSize); }, Failure::HeaderSize, 0},
    {"version 0x00", [](std::string& t) { t[0] = 0; }, Failure::NotATable, 0},
    {"version 0xFF", [](std::string& t) { t[0] = '\xFF'; }, Failure::NotATable, 0},
    {"version level 7", [](std::string& t) { t[0] = 0x04; }, Failure::Unsupported, 0},
    {"version dBASE II", [](std::string& t) { t[0] = 0x02; }, Failure::Unsupported, 0},
    {"header length 0", [](std::string& t) { SetWord(t, kPrologHeaderLength, 0, 2); },
     Failure::HeaderSize, 0},
    {"header length 32", [](std::string& t) { SetWord(t, kPrologHeaderLength, kPrologSize, 2); },
     Failure::HeaderSize, 0},
    {"header length past the file",
     [](std::string& t) { SetWord(t, kPrologHeaderLength, 0xFFFF, 2); }, Failure::HeaderSize, 0},
    {"header length cuts a descriptor",
     [](std::string& t) {
       // The header length now ends halfway through the second descriptor.
       SetWord(t, kPrologHeaderLength, kSecondDescriptor + kDescriptorSize / 2, 2);
     },
     Failure::HeaderSize, 0},
    {"header ends after the descriptors without terminator",
     [](std::string& t) {
       SetWord(t, kPrologHeaderLength, kTerminator, 2);
       // Erasing the terminator moves the data one byte earlier, so it begins exactly at the new
       // header length.
       t.erase(kTerminator, 1);
     },
     Failure::None, 3},
    {"terminator missing, header runs into the data", [](std::string& t) { t[kTerminator] = 'X'; },
     Failure::HeaderSize, 0},
    {"record length 0", [](std::string& t) { SetWord(t, kPrologRecordLength, 0, 2); },
     Failure::RecordSize, 0},
    {"record length shorter than the fields",
     [](std::string& t) { SetWord(t, kPrologRecordLength, kRecordLength - 1, 2); },
     Failure::BadField, 0},
    {"record length longer than the fields",
     [](std::string& t) { SetWord(t, kPrologRecordLength, kRecordLength + 1, 2); }, Failure::None,
     2},
    {"field width past the record",
     [](std::string& t) { t[kSecondDescriptor + kDescriptorWidth] = '\xFF'; }, Failure::BadField,
     0},
    {"unknown field type", [](std::string& t) { t[kFirstDescriptor + kDescriptorType] = 'X'; },
     Failure::BadField, 0},
    {"field type NUL", [](std::string& t) { t[kFirstDescriptor + kDescriptorType] = '\0'; },
     Failure::BadField, 0},
    {"zero-width field", [](std::string& t) { t[kSecondDescriptor + kDescriptorWidth] = 0; },
     Failure::None, 3},
    {"name without terminator",
     [](std::string& t) { t.replace(kFirstDescriptor, kDescriptorNameBytes, "ABCDEFGHIJK"); },
     Failure::None, 3},
    {"record count larger than the file", [](std::string& t) { SetWord(t, kPrologCount, 1000, 4); },
     Failure::None, 3},
    {"record count at the maximum", [](std::string& t) { SetWord(t, kPrologCount, 0xFFFFFFFF, 4); },
     Failure::None, 3},
    {"record count smaller than the file", [](std::string& t) { SetWord(t, kPrologCount, 2, 4); },
     Failure::None, 2},
    {"last record cut off", [](std::string& t) { t.resize(kData + 2 * kRecordLength + 4); },
     Failure::None, 2},
    {"only the header", [](std::string& t) { t.resize(kData); }, Failure::None, 0},
    {"no end mark", [](std::string& t) { t.pop_back(); }, Failure::None, 3},
    {"Visual FoxPro integer of width 3",
     [](std::string& t) {
       // Version 0x30 with type 'I' and the 3-byte width of NUM must be refused as a bad field.
       // The next case does the same for type 'T'.
       t[0] = 0x30;
       t[kSecondDescriptor + kDescriptorType] = 'I';
     },
     Failure::BadField, 0},
    {"Visual FoxPro date-time of width 3",
     [](std::string& t) {
       t[0] = 0x30;
       t[kSecondDescriptor + kDescriptorType] = 'T';
     },
     Failure::BadField, 0},
};

// For each case, a fresh intact table is damaged, written to a scratch file and opened. The
// failure code and the return value of Open must agree. After an open, every field of every
// counted record reads by name into a 16-byte buffer, which is wider than either field.
TEST(DbfHostileTables, EachFailsCleanlyOrCountsWholeRecords) {
  BoxRecorder boxes;
  for (const HostileCase& c : kCases) {
    std::string bytes = GoodTable();
    c.damage(bytes);
    ScratchPath path("hostile");
    WriteBytes(path.str(), bytes);
    ProbedDatabase table;
    const int opened = table.Open(path.c_str());
    EXPECT_EQ(zt::dbf::LastFailure(DatabaseLibraryContext()), c.failure) << c.what;
    EXPECT_EQ(opened, c.failure == Failure::None ? 1 : 0) << c.what;
    if (!opened)
      continue;
    EXPECT_EQ(table.RecCount(), c.records) << c.what;
    for (unsigned r = 1; r <= c.records; ++r) {
      table.Go(r);
      char text[16];
      for (unsigned f = 1; f <= table.FieldCount(); ++f)
        EXPECT_EQ(table.Read(table.Fieldname(f), text), 1) << c.what;
    }
    // Going one past the last record must report exactly one box naming CDatabase::Go. This shows
    // the record count also bounds navigation.
    table.Go(c.records + 1);
    EXPECT_EQ(boxes.Take(), std::vector<std::string>({"CDatabase::Go"})) << c.what;
    table.Close();
  }
}

// Records read ahead are kept until a new scan starts at the top; from then on the table
// has the length it has on the disk.
TEST(DbfHostileTables, ATableCutShortWhileOpenIsSeenFromTheNextScanOn) {
  BoxRecorder boxes;
  ScratchPath path("shrink");
  WriteBytes(path.str(), GoodTable());
  ProbedDatabase table;
  ASSERT_EQ(table.Open(path.c_str()), 1);
  // The file is overwritten with the header and only its first record while the table stays open.
  WriteBytes(path.str(), GoodTable().substr(0, kData + kRecordLength)); // another program cut it
  // Top starts a new scan, from which the shortened length on disk counts. Go(3) then fails with a
  // box, and the position stays at record 1.
  table.Top();
  table.Go(3);
  EXPECT_EQ(boxes.Take(), std::vector<std::string>({"CDatabase::Go"}));
  EXPECT_EQ(table.RecNo(), 1u);
  EXPECT_EQ(table.RecCount(), 1u);
  table.Close();
}

} // namespace
