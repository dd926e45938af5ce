// TableWriteFaultTest.cpp - creating, appending, writing and locking tables with each file call
// failing in turn: afterwards the table opens, dbfread reads it, the records no run touched
// are intact, and whatever did not reach the table was reported.
#include "tests/dbf/TableTestSupport.h"

#include "dbf/Context.h"
#include "dbf/Table.h"
#include "platform/File.h"
#include "platform/FileFaults.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::BoxRecorder;
using testsupport::ProbedDatabase;
using testsupport::ReadBytes;
using testsupport::WriteBytes;
using Records = std::vector<std::string>; // "NAME|CNT", "*" in front when deleted

const FIELD4INFO kFields[] = {{"NAME", 'C', 10, 0}, {"CNT", 'N', 5, 0}, {nullptr, 0, 0, 0}};
const Records kStart = {"name1|10", "name2|20", "name3|30"};

// What a script's operations said by their results (Open, Create and Append report so).
struct Outcome {
  bool refused = false;
  // Notes a result; true when the operation worked (callers go on only then).
  bool Expect(int result) {
    refused = refused || result == 0;
    return result != 0;
  }
};

struct Script {
  const char* name;
  std::function<void(CDatabase& table, const char* path, Outcome& outcome)> run;
  Records expected; // the table when nothing failed
  // For each record, the values it may have after a failure. A full disk may tear a record
  // being rewritten, so after one only the records with a single value are looked at.
  std::vector<Records> allowed;
  std::size_t minimum; // records there whatever failed
  bool replacesTable;  // Create: the table may be gone, or still the old one if it could not be
                       // deleted
  std::vector<std::string> boxes; // the boxes the script may show
  Records kept = {};              // records somewhere in the table whatever failed
};

const Script kScripts[] = {
    {"Create",
     [](CDatabase& t, const char* path, Outcome& o) {
       if (!o.Expect(t.Create(path, kFields)) || !o.Expect(t.Append()))
         return;
       t.Replace("NAME", "new");
       t.Close();
     },
     {"new|"},
     {{"|", "new|"}},
     0,
     true,
     {"CDatabase::Create", "CDatabase::Replace"}},
    // A failed pack may leave a record twice, but it is reported and loses no live record.
    {"Pack",
     [](CDatabase& t, const char* path, Outcome& o) {
       if (!o.Expect(t.Open(path)))
         return;
       t.Go(1);
       if (t.RecNo() == 1)
         t.Delete();
       t.Pack();
       t.Flush();
     },
     {"name2|20", "name3|30"},
     {{"name1|10", "*name1|10", "name2|20"}, {"name2|20", "name3|30"}, {"name3|30"}},
     2,
     false,
     {"CDatabase::Go", "CDatabase::Delete", "CDatabase::Flush"},
     {"name2|20", "name3|30"}},
    {"AppendOnly",
     [](CDatabase& t, const char* path, Outcome& o) {
       if (o.Expect(t.Open(path)))
         o.Expect(t.Append());
     },
     {"name1|10", "name2|20", "name3|30", "|"},
     {{"name1|10"}, {"name2|20"}, {"name3|30"}, {"|"}},
     3,
     false,
     {}},
    {"AppendAndWrite",
     [](CDatabase& t, const char* path, Outcome& o) {
       if (!o.Expect(t.Open(path)) || !o.Expect(t.Append()))
         return;
       t.Replace("NAME", "new");
       t.Replace("CNT", 40);
       t.Close();
     },
     {"name1|10", "name2|20", "name3|30", "new|40"},
     {{"name1|10"}, {"name2|20"}, {"name3|30"}, {"|", "new|", "|40", "new|40"}},
     3,
     false,
     {"CDatabase::Replace"}},
    {"FlushedLater",
     [](CDatabase& t, const char* path, Outcome& o) {
       if (!o.Expect(t.Open(path)))
         return;
       t.SetFlush(0);
       t.Go(2);
       t.Replace("NAME", "changed");
       if (o.Expect(t.Append())) {
         t.Replace("NAME", "new");
         t.Replace("CNT", 40);
       }
       t.Flush();
       t.Close();
     },
     {"name1|10", "changed|20", "name3|30", "new|40"},
     {{"name1|10"}, {"name2|20", "changed|20"}, {"name3|30"}, {"|", "new|", "|40", "new|40"}},
     3,
     false,
     {"CDatabase::Go", "CDatabase::Flush"}},
    {"LockedTable",
     [](CDatabase& t, const char* path, Outcome& o) {
       if (!o.Expect(t.Open(path)))
         return;
       t.Lock();
       // Go shows a box and stays where it was when it cannot read the record: a careful
       // caller looks before it writes.
       t.Go(3);
       if (t.RecNo() == 3)
         t.Replace("CNT", 33);
       t.Go(2);
       if (t.RecNo() == 2)
         t.Delete();
       t.Unlock();
       t.Go(1);
       if (t.RecNo() == 1)
         t.Replace("NAME", "first");
       t.Close();
     },
     {"first|10", "*name2|20", "name3|33"},
     {{"name1|10", "first|10"}, {"name2|20", "*name2|20"}, {"name3|30", "name3|33"}},
     3,
     false,
     {"CDatabase::Go", "CDatabase::Replace", "CDatabase::Delete"}},
};

void PrintTo(const Script& script, std::ostream* out) {
  *out << script.name;
}

const zt::FileFault kFaults[] = {zt::FileFault::DiskFull, zt::FileFault::AccessDenied,
                                 zt::FileFault::SharingViolation, zt::FileFault::IoError};

unsigned Le(const std::string& bytes, std::size_t at, int width) {
  unsigned value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The records as our reader sees them, and the same as lines for the dbfread comparison.
Records ReadRecords(ProbedDatabase& table, std::string* lines) {
  Records records;
  std::string deleted;
  for (unsigned r = 1; r <= table.RecCount(); ++r) {
    table.Go(r);
    char name[16] = "", count[16] = "";
    table.ReadText("NAME", name);
    table.ReadText("CNT", count);
    const bool gone = zt::dbf::IsDeleted(table.Table());
    const std::string number(count + std::strspn(count, " "));
    records.push_back(std::string(gone ? "*" : "") + name + "|" + number);
    (gone ? deleted : *lines) += std::string(gone ? "*" : " ") + "\t" + name + "\t" + count + "\n";
  }
  *lines += deleted;
  return records;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  for (const std::string& entry : list)
    if (entry == item)
      return true;
  return false;
}

// The table a run left: only whole records counted, readable, the records it did not touch
// intact, and no change lost without a report. Kept as stem.dbf with what we read in stem.txt
// for dbfread.
void CheckTable(const Script& script, const std::string& path, zt::FileFault fault, bool lasting,
                bool reported, const std::string& stem) {
  const std::string bytes = ReadBytes(path);
  ProbedDatabase table;
  if (table.Open(path.c_str()) != 1) {
    // Only a creation whose half-written file could not be deleted either leaves no table.
    EXPECT_TRUE(script.replacesTable && lasting && reported) << "the table does not open";
    return;
  }
  ASSERT_GE(bytes.size(), 12u);
  EXPECT_LE(std::uint64_t(Le(bytes, 8, 2)) + std::uint64_t(Le(bytes, 4, 4)) * Le(bytes, 10, 2),
            bytes.size())
      << "the header counts a record that is not whole";
  std::string lines;
  const Records records = ReadRecords(table, &lines);
  table.Close();
  std::filesystem::copy_file(path, stem + ".dbf");
  WriteBytes(stem + ".txt", lines);
  if (script.replacesTable && records == kStart) {
    EXPECT_TRUE(reported); // the old table could not be deleted
    return;
  }
  EXPECT_GE(records.size(), script.minimum);
  EXPECT_LE(records.size(), script.allowed.size());
  for (std::size_t i = 0; i < records.size() && i < script.allowed.size(); ++i) {
    const Records& may = script.allowed[i];
    if (fault != zt::FileFault::DiskFull || may.size() == 1) {
      EXPECT_TRUE(Contains(may, records[i])) << "record " << i + 1 << ": " << records[i];
    }
  }
  for (const std::string& record : script.kept) {
    EXPECT_TRUE(Contains(records, record)) << record << " is lost";
  }
  if (!reported) {
    EXPECT_EQ(script.expected, records);
  }
}

// Runs the table tests with a lock wait of nothing, so that a lock that fails is not simply
// tried again but fails the write that needed it.
class TableWriteFaultTest : public ::testing::TestWithParam<Script> {
protected:
  void SetUp() override {
    std::uint32_t& wait = zt::dbf::ContextValue(DatabaseLibraryContext(), zt::dbf::kLockSeconds);
    m_wait = wait;
    wait = 0;
    m_folder = "zt_table_faults_" + std::string(GetParam().name) + "_" +
               std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    std::filesystem::create_directories(m_folder + "/runs");
  }
  void TearDown() override {
    zt::DisarmFileFault();
    zt::dbf::ContextValue(DatabaseLibraryContext(), zt::dbf::kLockSeconds) = m_wait;
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }
  std::uint32_t m_wait = 0;
  std::string m_folder;
};

TEST_P(TableWriteFaultTest, EveryFailurePointLeavesAReadableTableAndIsReported) {
  const Script& script = GetParam();
  const std::string path = m_folder + "/table.dbf";
  unsigned long points = 0, kept = 0;
  for (bool lasting : {false, true}) {
    for (zt::FileFault fault : kFaults) {
      for (unsigned long nth = 1;; ++nth) {
        std::remove(path.c_str());
        {
          CDatabase start;
          ASSERT_EQ(1, start.Create(path.c_str(), kFields));
          for (const std::string& record : kStart) {
            ASSERT_EQ(1, start.Append());
            start.Replace("NAME", record.substr(0, record.find('|')).c_str());
            start.Replace("CNT", std::atoi(record.substr(record.find('|') + 1).c_str()));
          }
          start.Close();
        }
        BoxRecorder boxes; // also catches any box of the check's own open
        Outcome outcome;
        zt::ArmFileFault(nth, fault, lasting);
        {
          CDatabase table;
          script.run(table, path.c_str(), outcome);
          table.Close();
        }
        const unsigned long met = zt::FileFaultsMet();
        const std::string call = zt::FirstFailedFileCall();
        zt::DisarmFileFault();
        const std::vector<std::string> shown = boxes.Take();
        const auto noBoxes = [&boxes] { EXPECT_TRUE(boxes.Take().empty()); };

        SCOPED_TRACE(std::string(lasting ? "from call " : "call ") + std::to_string(nth) + " (" +
                     call + ") failing with " + zt::ErrorText(zt::FileFaultCode(fault)));
        const bool reported = outcome.refused || !shown.empty();
        for (const std::string& box : shown) {
          EXPECT_TRUE(Contains(script.boxes, box)) << box;
        }
        // A write or a flush that failed is always reported: at the next flush, or by the
        // result of the operation that made it.
        if (call == "write" || call == "flush" || call == "truncate") {
          EXPECT_TRUE(reported);
        }

        if (zt::FileExists(path.c_str()))
          CheckTable(script, path, fault, lasting, reported,
                     m_folder + (lasting ? "/runs/lasting-" : "/runs/once-") +
                         std::to_string(++kept));
        else
          EXPECT_TRUE(script.replacesTable && reported) << "the table is gone";
        noBoxes();
        if (met == 0) {
          EXPECT_FALSE(reported);
          break;
        }
        ++points;
      }
    }
  }
  std::printf("%s: %lu failure points (each of %zu faults, once and lasting)\n", script.name,
              points, std::size(kFaults));
  EXPECT_GT(points, 0u);
  const std::string dbfread = ZT_DBFREAD_CHECK; // empty where dbfread is not at hand
  if (!dbfread.empty()) {
    const std::string log = m_folder + "/dbfread.log";
    const int status = std::system((dbfread + " " + m_folder + "/runs > " + log + " 2>&1").c_str());
    std::printf("%s", ReadBytes(log).c_str());
    EXPECT_EQ(0, status);
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, TableWriteFaultTest, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<Script>& info) {
                           return std::string(info.param.name);
                         });

} // namespace
