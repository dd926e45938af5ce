// KilledTableWriterTest.cpp - a writer program killed at random moments while it appends
// records: the header never counts a record that is not all in the file, every record it
// reported is there whole, and the next writer appends after them.
#include "TableTestSupport.h"
#include "WriterRecords.h"

#include "tests/testing/KilledChild.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>

namespace {

using testsupport::HelperProgram;
using testsupport::LittleEndian;
using testsupport::ReadBytes;
using testsupport::ScratchPath;

struct Seen {
  unsigned count;   // records the header counts
  bool lastPartial; // the last of them was appended but not all its fields written
};

// Every record the header counts is in the file; each field of each holds either nothing yet
// or what its writer wrote, never part of it. Fields may be missing only from the last record
// and from those an earlier killed writer left so (`abandoned`).
Seen CheckTable(const ScratchPath& path, const char* when, const std::set<unsigned>& abandoned) {
  const std::string bytes = ReadBytes(path.str());
  Seen seen = {0, false};
  if (bytes.size() < 32) {
    ADD_FAILURE() << when << ": the header is gone";
    return seen;
  }
  const std::uint32_t count = LittleEndian(bytes, 4, 4), headerLength = LittleEndian(bytes, 8, 2),
                      recordLength = LittleEndian(bytes, 10, 2);
  seen.count = count;
  EXPECT_GE(bytes.size(), headerLength + std::size_t(count) * recordLength)
      << when << ": the header counts " << count << " records, the file holds fewer";
  CDatabase table;
  if (!table.Open(path.c_str())) {
    ADD_FAILURE() << when << ": the table does not open";
    return seen;
  }
  EXPECT_EQ(table.RecCount(), count) << when;
  for (unsigned r = 1; r <= table.RecCount(); ++r) {
    table.Go(r);
    char who[2] = "", num[9] = "", text[121] = "";
    table.ReadText("WHO", who);
    table.ReadText("NUM", num);
    table.ReadText("TEXT", text);
    const long n = std::strtol(num, nullptr, 10);
    const bool whole =
        who[0] != '\0' && n > 0 && std::string(text) == writers::RecordText(who[0], n);
    if (whole)
      continue;
    // Appended blank, and then filled in field by field, in the writer's order.
    const bool filling = (who[0] == '\0' && num[0] == '\0' && text[0] == '\0') ||
                         (who[0] != '\0' && num[0] == '\0' && text[0] == '\0') ||
                         (who[0] != '\0' && n > 0 && text[0] == '\0');
    EXPECT_TRUE(filling) << when << ": record " << r << " is damaged: \"" << who << "\" \"" << num
                         << "\" \"" << text << "\"";
    EXPECT_TRUE(r == count || abandoned.count(r) == 1)
        << when << ": record " << r << " was complete and is no longer";
    seen.lastPartial = r == count;
  }
  table.Close();
  return seen;
}

// The header's count, read first, against the file's size, taken after it.
bool CountedRecordsInFile(const ScratchPath& path) {
  char header[12];
  std::ifstream in(path.str(), std::ios::binary);
  if (!in.read(header, sizeof header))
    return false;
  const std::string bytes(header, sizeof header);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path.str(), error);
  return !error && size >= LittleEndian(bytes, 8, 2) + std::uintmax_t(LittleEndian(bytes, 4, 4)) *
                                                           LittleEndian(bytes, 10, 2);
}

TEST(KilledTableWriter, HeaderNeverCountsARecordThatIsNotWhole) {
  const std::uint32_t seed = killtest::Seed();
  std::cout << "kill seed " << seed << " (ZT_KILL_SEED=" << seed << " repeats it)\n";
  std::mt19937 random(seed);
  ScratchPath path("killed");
  {
    CDatabase creator;
    ASSERT_EQ(creator.Create(path.c_str(), writers::Fields()), 1);
    creator.Close();
  }

  const int kills = 40;
  unsigned before = 0; // records counted before this writer started
  std::set<unsigned> abandoned;
  long looks = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const std::string who(1, static_cast<char>('A' + kill % 26));
    killtest::Child writer;
    ASSERT_TRUE(writer.Start({HelperProgram("dbf_table_writer"), path.str(), who, "0"}));
    ASSERT_TRUE(writer.WaitForReports(std::uniform_int_distribution<long>(0, 3)(random)));
    // Until the moment of the kill the table is looked at as a reader opening it would: what
    // the header counts is in the file.
    const auto moment =
        std::chrono::steady_clock::now() +
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 10000)(random));
    do {
      ASSERT_TRUE(CountedRecordsInFile(path)) << "kill " << kill << ": a look while writing";
      ++looks;
    } while (std::chrono::steady_clock::now() < moment);
    writer.Kill();

    const std::string when = "kill " + std::to_string(kill);
    const Seen seen = CheckTable(path, when.c_str(), abandoned);
    // Nothing a writer reported is lost; at most the record it was writing is added.
    EXPECT_GE(seen.count, before + writer.Reports()) << when;
    EXPECT_LE(seen.count, before + writer.Reports() + 1) << when;
    if (seen.lastPartial)
      abandoned.insert(seen.count);
    before = seen.count;
    if (::testing::Test::HasFailure())
      break;
  }
  std::cout << kills << " kills, " << before << " records counted, " << abandoned.size()
            << " kills left a record appended but not yet filled in, " << looks
            << " looks while writing; no record torn\n";

  // The next writer, let finish, appends after what is there.
  killtest::Child last;
  ASSERT_TRUE(last.Start({HelperProgram("dbf_table_writer"), path.str(), "Z", "5"}));
  EXPECT_EQ(last.Finish(), 0);
  EXPECT_EQ(CheckTable(path, "after the last writer", abandoned).count, before + 5);
}

} // namespace
