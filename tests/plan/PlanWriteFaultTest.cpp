// PlanWriteFaultTest.cpp - writing and creating plans with each file call failing in turn:
// the plan on disk is always the old one or the new one whole, and only a write that put the
// new one there reports success.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "plan/PlanWriter.h"
#include "platform/File.h"
#include "platform/FileFaults.h"
#include "platform/TextTools.h"
#include "tests/plan/PlanFixture.h"

namespace {

const char* const kAbsent = "(no file)";

// A plan of each kind as it stands before the write; an empty text means no plan yet.
struct StartingPlan {
  const char* file;
  bool week;
  std::string text;
};

const StartingPlan kStartingPlans[] = {
    {"office.ztw", true,
     Lines({"rem  week shedule file:  office.ztw", "0 , 00:00 - 00:00 , Closed;",
            "1 , 08:00 - 12:00 , Office open;", "3 , 13:00 - 17:30 , Open, with lunch;"})},
    {"office.ztw", true, ""},
    {"office.zth", false,
     Lines({"rem  year shedule file:  office.zth",
            "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , Closed;",
            "24.12.2026 , 12:00 - 26.12.2026 , 23:59 , Christmas;"})},
    {"office.zth", false, ""},
    {"aa_desk.ztw", true,
     Lines({"0 , 00:00 - 00:00 , Closed (TXT);", "1 , 08:00 - 17:00 , Open (TXT);",
            "3 , 08:00 - 17:00 , Call (MBX) (TXT);"})},
    {"aa_desk.ztw", true, ""},
    {"aa_desk.zth", false,
     Lines({"00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 120 (MBX);",
            "24.12.2026 , 12:00 - 26.12.2026 , 23:59 , 130 (MBX);"})},
    {"aa_desk.zth", false, ""},
    {"zta_fire.ztw", true,
     Lines({"0 , 00:00 - 00:00 , 25 (GRP);", "2 , 08:00 - 12:00 , 25 (GRP);",
            "3 , 00:00 - 06:00 , NOP;"})},
    {"zta_fire.ztw", true, ""},
    {"zta_keys.zth", false,
     Lines({"00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0 (KEY);",
            "24.12.2026 , 00:00 - 26.12.2026 , 23:59 , (WUD);",
            "01.05.2027 , 00:00 - 01.05.2027 , 23:59 , 1234 (KEY);"})},
    {"zta_keys.zth", false, ""},
};

const zt::FileFault kFaults[] = {zt::FileFault::DiskFull, zt::FileFault::AccessDenied,
                                 zt::FileFault::SharingViolation, zt::FileFault::IoError};

std::string OnDisk(const char* file) {
  return std::filesystem::exists(file) ? ReadBytes(file) : kAbsent;
}

bool TemporaryLeft() {
  for (auto& entry : std::filesystem::directory_iterator("."))
    if (entry.path().extension() == ".tmp")
      return true;
  return false;
}

// The bytes a model would be written as, leaving the model itself alone.
std::string Formatted(const PlanModel& model) {
  auto copy = std::make_unique<PlanModel>(model);
  return FormatPlan(*copy, EnglishTexts());
}

// The model the window would hold after loading file.
std::unique_ptr<PlanModel> Loaded(const char* file, bool week) {
  auto model = std::make_unique<PlanModel>();
  RecordingSink sink;
  OpenPlan(*model, file, week, sink);
  return model;
}

// The plan as loaded, with one change the user made: the first entry starts half an hour
// earlier, or, in a plan without entries, the default action is another.
std::unique_ptr<PlanModel> Edited(const StartingPlan& plan) {
  auto model = Loaded(plan.file, plan.week);
  if (plan.week && model->weekEntries[1].day != -1)
    CopyText(model->weekEntries[1].begin, "07:30");
  else if (!plan.week && model->scheduleEntries[1].beginDate[0] != '\0')
    CopyText(model->scheduleEntries[1].beginTime, "07:30");
  else
    CopyText(plan.week ? model->weekEntries[0].action : model->scheduleEntries[0].action, "Away");
  return model;
}

struct Operation {
  const char* name;
  // Runs the operation on the model and gives the bytes it means to put on disk.
  std::function<PlanWriteResult(PlanModel& model, bool week)> run;
  std::function<std::string(const PlanModel& model, bool week)> newText;
  bool modelIsThePlan; // false: a new plan's template, which the window then loads
};

const Operation kOperations[] = {
    {"WritePlanFile", [](PlanModel& model, bool) { return WritePlanFile(model, EnglishTexts()); },
     [](const PlanModel& model, bool) { return Formatted(model); }, true},
    {"CreatePlanFile", [](PlanModel& model, bool week) { return CreatePlanFile(model, week); },
     [](const PlanModel& model, bool week) { return PlanTemplate(model.planPath, week); }, false},
};

void PrintTo(const Operation& op, std::ostream* out) {
  *out << op.name;
}

class PlanWriteFaultTest : public ::testing::TestWithParam<Operation> {
protected:
  void TearDown() override { zt::DisarmFileFault(); }
};

// What one run met: the failures made, and the first call that failed.
struct Met {
  unsigned long faults;
  std::string call;
};

// Runs the operation on a fresh copy of plan with call nth failing (and call second too, if
// not 0) and checks what it left.
Met RunOnce(const Operation& op, const StartingPlan& plan, zt::FileFault fault, unsigned long nth,
            unsigned long second) {
  ScratchFolder folder;
  const std::string old = plan.text.empty() ? kAbsent : plan.text;
  if (!plan.text.empty())
    WriteBytes(plan.file, plan.text);
  std::unique_ptr<PlanModel> model = Edited(plan);
  const std::string newText = op.newText(*model, plan.week);
  const std::string edits = Formatted(*model);
  EXPECT_NE(old, newText);

  zt::ArmFileFault(nth, fault);
  zt::AddFileFault(second);
  PlanWriteResult result = op.run(*model, plan.week);
  const Met met{zt::FileFaultsMet(), zt::FirstFailedFileCall()};
  const std::string lastCall = zt::LastFailedFileCall();
  zt::DisarmFileFault();

  SCOPED_TRACE(
      std::string(plan.file) + (plan.text.empty() ? " (none yet)" : "") + ", call " +
      std::to_string(nth) + " (" + met.call + ")" +
      (second ? " and call " + std::to_string(second) + " (" + lastCall + ")" : std::string()) +
      " failing with " + zt::ErrorText(zt::FileFaultCode(fault)));
  const std::string disk = OnDisk(plan.file);
  EXPECT_TRUE(disk == old || disk == newText) << "on disk:\n" << disk;
  // Only a refused deletion of the temporary file itself leaves it behind.
  if (!(second != 0 && lastCall == "delete")) {
    EXPECT_FALSE(TemporaryLeft());
  }
  if (result.Ok()) {
    EXPECT_EQ(newText, disk);
  } else {
    // The reason the warning names is the system's own.
    EXPECT_EQ(zt::FileFaultCode(fault), result.error);
    EXPECT_FALSE(zt::ErrorText(result.error).empty());
  }
  if (met.faults == 0) {
    EXPECT_TRUE(result.Ok());
  }
  // The user's edits stay in the model; a written plan loads as the model that was written, a
  // created one loads editable.
  EXPECT_EQ(edits, Formatted(*model));
  if (disk == newText) {
    std::unique_ptr<PlanModel> reloaded = Loaded(plan.file, plan.week);
    EXPECT_FALSE(reloaded->excess.Any());
    if (op.modelIsThePlan) {
      EXPECT_EQ(edits, Formatted(*reloaded));
    }
  }
  return met;
}

// Each call failing in turn; where the move over the plan fails (as it does while another
// program holds the plan open) and the plan is rewritten in place instead, each call of that
// rewrite failing in turn as well.
TEST_P(PlanWriteFaultTest, EveryFailurePointLeavesTheOldOrTheNewPlan) {
  const Operation& op = GetParam();
  unsigned long points = 0, secondPoints = 0;
  for (const StartingPlan& plan : kStartingPlans) {
    for (zt::FileFault fault : kFaults) {
      for (unsigned long nth = 1;; ++nth) {
        const Met met = RunOnce(op, plan, fault, nth, 0);
        if (met.faults == 0)
          break;
        ++points;
        if (met.call != "move")
          continue;
        for (unsigned long second = nth + 1;; ++second) {
          if (RunOnce(op, plan, fault, nth, second).faults < 2)
            break;
          ++secondPoints;
        }
      }
    }
  }
  std::printf("%s: %lu failure points, and %lu second failures after a refused move, over %zu "
              "starting plans and %zu faults\n",
              op.name, points, secondPoints, std::size(kStartingPlans), std::size(kFaults));
  EXPECT_GT(points, 0u);
}

INSTANTIATE_TEST_SUITE_P(Operations, PlanWriteFaultTest, ::testing::ValuesIn(kOperations),
                         [](const ::testing::TestParamInfo<Operation>& info) {
                           return std::string(info.param.name);
                         });

// A plan that is there but cannot be read (a read fails at any chunk) loads empty and
// read-only: a write must not put the empty model over it. A missing plan stays writable.
TEST(PlanReadFault, APlanThatCannotBeReadIsNotWrittenOver) {
  ScratchFolder folder;
  const std::string old = kStartingPlans[0].text;
  WriteBytes("office.ztw", old);
  for (unsigned long nth : {1ul, 2ul}) { // the open, the first read
    SCOPED_TRACE(nth);
    auto model = std::make_unique<PlanModel>();
    CopyText(model->planPath, "office.ztw");
    RecordingSink sink;
    zt::ArmFileFault(nth, zt::FileFault::IoError);
    EXPECT_FALSE(LoadPlanFile(*model, true, SettingsFor(-1), sink));
    zt::DisarmFileFault();
    EXPECT_EQ(1, model->excess.unreadable);
    EXPECT_EQ(-1, model->weekEntries[1].day); // nothing of the plan passes for all of it
    PlanWriteResult result = WritePlanFile(*model, EnglishTexts());
    EXPECT_EQ(PlanWriteResult::Failure::ReadOnlyPlan, result.failure);
    EXPECT_EQ(old, ReadBytes("office.ztw"));
  }
  std::unique_ptr<PlanModel> fresh = Loaded("absent.ztw", true);
  EXPECT_EQ(0, fresh->excess.unreadable);
  EXPECT_FALSE(fresh->excess.Any());
}

} // namespace
