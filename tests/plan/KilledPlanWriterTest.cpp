// KilledPlanWriterTest.cpp - a writer program killed at random moments while it writes one
// plan after the other: the plan on the disk is always the whole version it wrote last or the
// whole one it was writing, and reads back as that plan.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>

#include "plan/PlanWriter.h"
#include "tests/plan/PlanFixture.h"
#include "tests/plan/PlanVersions.h"
#include "tests/testing/KilledChild.h"

namespace {

bool TemporaryLeft() {
  for (auto& entry : std::filesystem::directory_iterator("."))
    if (entry.path().extension() == ".tmp")
      return true;
  return false;
}

// The version the bytes are whole, or -1. The texts are kept, so that the plan can be read
// often while the writer runs.
long WholeVersion(const std::string& bytes) {
  static std::map<long, std::string> texts;
  const std::string mark = "default v";
  const std::size_t at = bytes.find(mark);
  if (at == std::string::npos)
    return -1;
  const long version = std::strtol(bytes.c_str() + at + mark.size(), nullptr, 10);
  auto text = texts.find(version);
  if (text == texts.end())
    text = texts.emplace(version, PlanVersionText(version)).first;
  return bytes == text->second ? version : -1;
}

TEST(KilledPlanWriter, PlanIsAlwaysAWholeOldOrNewVersion) {
  const std::uint32_t seed = killtest::Seed();
  std::cout << "kill seed " << seed << " (ZT_KILL_SEED=" << seed << " repeats it)\n";
  std::mt19937 random(seed);
  ScratchFolder folder;
  SetPlanVersion(planModel, 0);
  ASSERT_TRUE(WritePlanFile(planModel, EnglishTexts()).Ok());

  const int kills = 40;
  long onDisk = 0; // the version the plan holds
  int interrupted = 0, temporaries = 0;
  long reads = 0;
  for (int kill = 0; kill < kills; ++kill) {
    killtest::Child writer;
    ASSERT_TRUE(writer.Start({PLAN_WRITER_LOOP, std::to_string(onDisk + 1), "0"}));
    // After a few whole writes, or none, at a moment somewhere inside the next one. Until
    // then the plan is read again and again, as the telephone system reads it while the
    // editor saves: every read is a whole version, never an older one than before.
    ASSERT_TRUE(writer.WaitForReports(std::uniform_int_distribution<long>(0, 3)(random)));
    const auto moment =
        std::chrono::steady_clock::now() +
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 10000)(random));
    long seen = onDisk;
    do {
      const long version = WholeVersion(ReadBytes(kVersionedPlan));
      ASSERT_GE(version, seen) << "kill " << kill << ": a read while the writer ran";
      seen = version;
      ++reads;
    } while (std::chrono::steady_clock::now() < moment);
    writer.Kill();

    const long reported = writer.Reports() > 0 ? writer.LastReport() : onDisk;
    const std::string bytes = ReadBytes(kVersionedPlan);
    long found = -1;
    if (bytes == PlanVersionText(reported))
      found = reported;
    else if (bytes == PlanVersionText(reported + 1))
      found = reported + 1; // written whole, killed before it said so
    ASSERT_NE(found, -1) << "kill " << kill << ": the plan is neither version " << reported
                         << " nor " << reported + 1 << ":\n"
                         << bytes;
    interrupted += found != reported ? 1 : 0;
    temporaries += TemporaryLeft() ? 1 : 0;
    onDisk = found;

    // What the telephone system and the editor read is that version.
    RecordingSink sink;
    OpenPlan(planModel, kVersionedPlan, true, sink);
    EXPECT_FALSE(planModel.excess.Any()) << "kill " << kill;
    EXPECT_EQ(FormatPlan(planModel, EnglishTexts()), bytes) << "kill " << kill;
  }
  std::cout << kills << " kills: " << interrupted << " after a whole write not yet reported, "
            << temporaries << " with a temporary file beside the plan; " << reads
            << " reads while writing; the plan always whole\n";

  // A writer let finish replaces whatever temporary file a killed one left.
  killtest::Child last;
  ASSERT_TRUE(last.Start({PLAN_WRITER_LOOP, std::to_string(onDisk + 1), "1"}));
  EXPECT_EQ(last.Finish(), 0);
  EXPECT_EQ(ReadBytes(kVersionedPlan), PlanVersionText(onDisk + 1));
  EXPECT_FALSE(TemporaryLeft());
}

} // namespace
