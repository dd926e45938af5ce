// PlanWriteFaultWarningTest.cpp - the program's plan writes with each file call failing in
// turn: a plan left as it was is named in one warning with the system's reason, a plan written
// shows nothing, and no temporary file stays behind.
#include <gtest/gtest.h>

#include "app/PlanListValues.h"
#include "app/PlanMessages.h"
#include "app/ProgramBoxes.h"
#include "plan/PlanWriter.h"
#include "platform/File.h"
#include "platform/FileFaults.h"
#include "platform/TextTools.h"
#include "tests/testing/ScriptedPresenter.h"
#include "tests/testing/TempFolder.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// Stands for the contents when no file is on disk, so that a missing file can be compared like any
// other contents.
const char* const kAbsent = "(no file)";

struct Case {
  const char* name;
  const char* file;
  const char* old; // nullptr: no plan yet
  std::function<void()> run;
  std::string newText;
  const char* warning; // how the warning begins
};

// WritePlan is tested with and without an existing file, and CreatePlan(1) over nothing and over
// an old file. Each case expects either the old contents or the new text.
const Case kCases[] = {
    {"WritePlan", "office.ztw", "0 , 00:00 - 00:00 , old;\r\n", [] { WritePlan(); },
     "0 , 00:00 - 00:00 , new;\r\n",
     "The plan office.ztw could not be written; the file stays as it was.\n"},
    {"WritePlanWithoutFile", "office.ztw", nullptr, [] { WritePlan(); },
     "0 , 00:00 - 00:00 , new;\r\n",
     "The plan office.ztw could not be written; the file stays as it was.\n"},
    {"CreatePlan", "zta_new.ztw", nullptr, [] { CreatePlan(1); }, PlanTemplate("zta_new.ztw", true),
     "The plan zta_new.ztw could not be created.\n"},
    {"CreatePlanOverAFile", "zta_new.ztw", "0 , 00:00 - 00:00 , old;\r\n", [] { CreatePlan(1); },
     PlanTemplate("zta_new.ztw", true), "The plan zta_new.ztw could not be created.\n"},
};

// Each file call is failed with each of these four faults in turn.
const zt::FileFault kFaults[] = {zt::FileFault::DiskFull, zt::FileFault::AccessDenied,
                                 zt::FileFault::SharingViolation, zt::FileFault::IoError};

// True if any .tmp file is left in the folder.
bool TemporaryLeft(const std::string& folder) {
  for (auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".tmp")
      return true;
  return false;
}

TEST(PlanWriteFaultWarningTest, EveryFailurePointWarnsOnceWithTheSystemsReason) {
  SetUpProgramBoxes();
  for (const Case& c : kCases) {
    unsigned long points = 0;
    for (zt::FileFault fault : kFaults) {
      for (unsigned long nth = 1;; ++nth) {
        // Each attempt gets a new folder, working directory and model, so that one failed write
        // cannot affect the next attempt.
        TempFolder folder;
        WorkingDirectory inFolder(folder.Path());
        ResetPlanModel();
        ResetPlanListValues();
        if (c.old != nullptr) {
          ASSERT_TRUE(folder.Write(c.file, c.old));
        }
        CopyText(planPath, c.file);
        // With only weekEntries[0].action set to "new", WritePlan gives "0 , 00:00 - 00:00 ,
        // new;\r\n", which is the newText of both WritePlan cases.
        weekPlanActive = 1;
        ClearWeekEntries(planModel);
        CopyText(weekEntries[0].action, "new");
        ScriptedPresenter boxes;

        // Makes the nth file call of the run fail with `fault`.
        zt::ArmFileFault(nth, fault);
        c.run();
        // The count and the failed call are read before the fault is disarmed.
        const unsigned long met = zt::FileFaultsMet();
        const std::string call = zt::FirstFailedFileCall();
        zt::DisarmFileFault();

        const int code = zt::FileFaultCode(fault);
        SCOPED_TRACE(std::string(c.name) + ", call " + std::to_string(nth) + " (" + call +
                     ") failing with " + std::to_string(code));
        const std::string disk =
            zt::FileExists(folder.File(c.file).c_str()) ? folder.Read(c.file) : kAbsent;
        const std::string old = c.old ? c.old : kAbsent;
        // The plan on disk is either the old one or the whole new one, never a partial mix.
        EXPECT_TRUE(disk == old || disk == c.newText) << disk;
        EXPECT_FALSE(TemporaryLeft(folder.Path()));
        // A plan that was written shows no box. A plan left as it was gets exactly one warning
        // that starts with the case's text and names the system error code with its text.
        if (disk == c.newText) {
          EXPECT_TRUE(boxes.Boxes().empty());
        } else {
          ASSERT_EQ(1u, boxes.Boxes().size());
          const std::string& text = boxes.Boxes()[0].text;
          EXPECT_EQ(0u, text.find(c.warning)) << text;
          EXPECT_NE(std::string::npos,
                    text.find("System error " + std::to_string(code) + ": " + zt::ErrorText(code)))
              << text;
        }
        // If no fault was met, the nth call lies past the run's last file call, so the run must
        // have written the new text and the search for this fault ends.
        if (met == 0) {
          EXPECT_EQ(c.newText, disk);
          break;
        }
        ++points;
      }
    }
    std::printf("%s: %lu failure points over %zu faults\n", c.name, points, std::size(kFaults));
    // Each case must fail at least one file call, or the loop tested nothing.
    EXPECT_GT(points, 0u);
  }
}

} // namespace
