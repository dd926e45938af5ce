// PlanMessagesTest.cpp - a plan that cannot be written is named in a warning with the reason,
// in the language in use, and stays as it was.
#include <gtest/gtest.h>

#include "app/PlanListValues.h"
#include "app/PlanMessages.h"
#include "app/ProgramBoxes.h"
#include "platform/TextTools.h"
#include "tests/testing/ScriptedPresenter.h"
#include "tests/testing/TempFolder.h"

#include <filesystem>

namespace {

class PlanMessagesTest : public ::testing::Test {
protected:
  // Each test starts with office.ztw holding kPlan and with a model whose default action is "new",
  // so a write that goes through shows in the file.
  void SetUp() override {
    ResetPlanModel();
    ResetPlanListValues();
    SetUpProgramBoxes();
    folder.Write("office.ztw", kPlan);
    // planPath and weekPlanActive make office.ztw the current week plan without opening a window.
    CopyText(planPath, "office.ztw");
    weekPlanActive = 1;
    ClearWeekEntries(planModel);
    CopyText(weekEntries[0].action, "new");
  }

  static constexpr const char* kPlan = "0 , 00:00 - 00:00 , old;\r\n";
  TempFolder folder;
  // Member order matters: folder is made before inFolder moves into it, and inFolder, destroyed
  // first, leaves it before the folder goes.
  WorkingDirectory inFolder{folder.Path()};
  ScriptedPresenter boxes;
};

TEST_F(PlanMessagesTest, WrittenPlanShowsNothing) {
  WritePlan();
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ("0 , 00:00 - 00:00 , new;\r\n", folder.Read("office.ztw"));
}

TEST_F(PlanMessagesTest, ReadOnlyFileIsNamedWithTheReason) {
  std::filesystem::permissions(folder.File("office.ztw"), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  WritePlan();
  ASSERT_EQ(1u, boxes.Boxes().size());
  const MessageRequest& box = boxes.Boxes()[0];
  EXPECT_EQ("Error !", box.caption);
  EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), ScriptedPresenter::Icon(box));
  // Only the start of the text is compared; the system's own description follows the error number.
  EXPECT_EQ(0u, box.text.find("The plan office.ztw could not be written; the file stays as it "
                              "was.\nThe file is marked read-only.\nSystem error 5: "))
      << box.text;
  EXPECT_EQ(kPlan, folder.Read("office.ztw"));
  // Write permission is given back at the end of the test.
  std::filesystem::permissions(folder.File("office.ztw"), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

TEST_F(PlanMessagesTest, PlanInMissingFolderCannotBeCreated) {
  // The warning names the path lower-cased; the Missing folder does not exist in the temp folder.
  CopyText(planPath, "Missing\\ZTA_new.ZTW");
  EXPECT_FALSE(CreatePlan(1));
  ASSERT_EQ(1u, boxes.Boxes().size());
  EXPECT_EQ(0u, boxes.Boxes()[0].text.find("The plan missing\\zta_new.ztw could not be created.\n"
                                           "No new file could be made beside the plan.\n"
                                           "System error 3: "))
      << boxes.Boxes()[0].text;
}

TEST_F(PlanMessagesTest, PlanThatExceedsIsRefusedWithWhatExceeds) {
  planModel.excess.commentCount = 21;
  planModel.excess.entryCount = 73;
  planModel.excess.lineNotKept = 5;
  WarnIfReadOnly();
  WarnIfReadOnly(); // once per plan that becomes current
  WritePlan();      // every refused write warns
  // Two boxes: the repeated WarnIfReadOnly adds none, and the refused WritePlan adds one.
  ASSERT_EQ(2u, boxes.Boxes().size());
  const std::string expected = "The plan office.ztw holds more than this program can keep:\n"
                               "- more than 20 comment lines (from line 21)\n"
                               "- more than 49 entries (from line 73)\n"
                               "- a line that would not be written back as it stands (line 5)\n"
                               "It is shown as far as it fits and is not changed.";
  EXPECT_EQ(expected, boxes.Boxes()[0].text);
  EXPECT_EQ(expected, boxes.Boxes()[1].text);
  EXPECT_EQ(kPlan, folder.Read("office.ztw"));
  // Clearing the excess lets the next load count as a new plan, so a line-length excess warns
  // again, three boxes in all.
  planModel.excess = PlanExcess{};
  WarnIfReadOnly();
  planModel.excess.lineLength = 2;
  WarnIfReadOnly(); // the same plan loaded again after it fitted: warned again
  EXPECT_EQ(3u, boxes.Boxes().size());
}

TEST_F(PlanMessagesTest, TextsComeFromTheStringTable) {
  // The texts are loaded from the string table in the language in use, not written into the code.
  PlanTexts texts = LoadPlanTexts();
  EXPECT_EQ("Do NOT launch alarm", texts.doNotLaunch);
  EXPECT_EQ("Wait until day", texts.waitUntilDay);
  EXPECT_EQ("DAY", texts.day);
  EXPECT_EQ("NIGHT", texts.night);
  EXPECT_EQ("Holiday", texts.holiday);
  EXPECT_EQ("(No valid alarmkey !)", texts.noKeyEntry);
}

} // namespace
