// CreatePlanDialogTest.cpp - the Create plan dialog: its texts with the plan names, the boxes
// ticked alone, together or not at all, Cancel, and a plan that cannot be created.
#include "app/CCreatePlanDlg.h"
#include "app/SchedulerValues.h"
#include "plan/PlanModel.h"
#include "platform/TextTools.h"
#include "resources/resource.h"
#include "tests/app/AppFixture.h"
#include "tests/testing/DialogScript.h"
#include "tests/testing/ScriptedPresenter.h"

#include <windows.h>

namespace {

// Every test starts from the same global plan names and a planPath marker, so each test can see
// what the dialog changed.
class CreatePlanDialog : public AppFixture {
protected:
  // The names are mixed-case so the tests can show that the files are created in lower case.
  // "before.ztw" in planPath shows whether the dialog touched the current plan.
  void SetUp() override {
    AppFixture::SetUp();
    errorCaption = "Error !";
    CopyText(startWeekPlan, "Office.ZTW");
    CopyText(startSchedulePlan, "Office.ZTH");
    CopyText(planPath, "before.ztw");
  }

  // Any attributes count, so a folder at that name counts as existing too.
  bool Exists(const char* name) const {
    return GetFileAttributesA(work.File(name).c_str()) != INVALID_FILE_ATTRIBUTES;
  }
};

// Both creation flags start at 0 and both boxes start unticked. The texts of the boxes carry the
// names held in startWeekPlan and startSchedulePlan.
TEST_F(CreatePlanDialog, ShowsThePlanNamesInItsTexts) {
  CCreatePlanDlg dialog;
  EXPECT_EQ(dialog.createSchedule, 0);
  EXPECT_EQ(dialog.createWeek, 0);
  DialogScript script;
  script.Then([&] {
    HWND d = dialog.GetSafeHwnd();
    if (!d || !IsWindowVisible(d))
      return false;
    EXPECT_EQ(ItemText(d, IDC_CREATE_PLAN_GROUP), "Create week or/and scheduleplan");
    EXPECT_EQ(ItemText(d, IDC_CREATE_WEEK_CHECK), "Create weekplan Office.ZTW");
    EXPECT_EQ(ItemText(d, IDC_CREATE_SCHEDULE_CHECK), "Create scheduleplan Office.ZTH");
    EXPECT_EQ(IsDlgButtonChecked(d, IDC_CREATE_WEEK_CHECK), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(d, IDC_CREATE_SCHEDULE_CHECK), BST_UNCHECKED);
    Click(d, IDCANCEL);
    return true;
  });
  script.Start();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_FALSE(script.TimedOut()) << script.Failure();
}

// Each case ticks its boxes in one step, then presses Create or Cancel in a final action. It then
// checks the files on disk and both plan names.
TEST_F(CreatePlanDialog, CreatesTheTickedPlansAndSettlesWhichIsCurrent) {
  struct Case {
    const char* name;
    bool week, schedule;         // boxes ticked
    bool cancel;                 // Cancel instead of Create
    INT_PTR result;              // DoModal's result
    bool weekFile, scheduleFile; // files that exist afterwards
    const char* weekAfter;       // startWeekPlan afterwards
    const char* scheduleAfter;   // startSchedulePlan afterwards
  } cases[] = {
      // Without a week plan the window makes the schedule plan current.
      {"schedule only", false, true, false, IDOK, false, true, "", "office.zth"},
      {"week only", true, false, false, IDOK, true, false, "office.ztw", "Office.ZTH"},
      {"both", true, true, false, IDOK, true, true, "office.ztw", "office.zth"},
      // Cancel creates nothing; the week plan keeps its name although its file is missing.
      {"cancel", true, true, true, IDCANCEL, false, false, "Office.ZTW", "Office.ZTH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Deleting both files before each case keeps a plan made by the previous case from being
    // counted again.
    DeleteFileA(work.File("office.ztw").c_str());
    DeleteFileA(work.File("office.zth").c_str());
    CopyText(startWeekPlan, "Office.ZTW");
    CopyText(startSchedulePlan, "Office.ZTH");
    // boxes collects the message boxes the dialog asks for. That is why a successful creation
    // expects none.
    ScriptedPresenter boxes;
    CCreatePlanDlg dialog;
    DialogScript script;
    script.Then([&] {
      HWND d = dialog.GetSafeHwnd();
      if (!d || !IsWindowVisible(d))
        return false;
      if (c.week)
        Click(d, IDC_CREATE_WEEK_CHECK);
      if (c.schedule)
        Click(d, IDC_CREATE_SCHEDULE_CHECK);
      return true;
    });
    script.Do([&] { Click(dialog.GetSafeHwnd(), c.cancel ? IDCANCEL : IDOK); });
    script.Start();
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_FALSE(script.TimedOut()) << script.Failure();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Exists("office.ztw"), c.weekFile);
    EXPECT_EQ(Exists("office.zth"), c.scheduleFile);
    EXPECT_STREQ(startWeekPlan, c.weekAfter);
    EXPECT_STREQ(startSchedulePlan, c.scheduleAfter);
    EXPECT_STREQ(planPath, "before.ztw"); // the window chooses the current plan afterwards
    // The file name is in lower case, but its header line quotes the name in its original case.
    if (c.weekFile) {
      EXPECT_NE(work.Read("office.ztw").find("rem  Week shedule file:  Office.ZTW"),
                std::string::npos);
    }
    if (c.scheduleFile) {
      EXPECT_NE(work.Read("office.zth").find("rem  Year shedule file:  Office.ZTH"),
                std::string::npos);
    }
  }
}

// Create with nothing ticked raises one warning, and the dialog stays open. The second action
// records that it is still visible before cancelling.
TEST_F(CreatePlanDialog, NoBoxTickedWarnsAndStaysOpen) {
  ScriptedPresenter boxes;
  CCreatePlanDlg dialog;
  bool stillOpen = false;
  DialogScript script;
  script.Then([&] {
    HWND d = dialog.GetSafeHwnd();
    if (!d || !IsWindowVisible(d))
      return false;
    Click(d, IDOK);
    return true;
  });
  script.Do([&] {
    stillOpen = IsWindowVisible(dialog.GetSafeHwnd()) != FALSE;
    Click(dialog.GetSafeHwnd(), IDCANCEL);
  });
  script.Start();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_FALSE(script.TimedOut()) << script.Failure();
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Please select at least one plan to create !");
  EXPECT_EQ(boxes.Boxes()[0].caption, "Error !");
  EXPECT_EQ(ScriptedPresenter::Icon(boxes.Boxes()[0]), static_cast<UINT>(MB_ICONWARNING));
  EXPECT_FALSE(Exists("office.ztw"));
  EXPECT_FALSE(Exists("office.zth"));
}

// Creation fails here, yet DoModal still returns IDOK. Only the message box and the unchanged
// names show the failure.
TEST_F(CreatePlanDialog, PlanThatCannotBeCreatedKeepsItsNameAsCancelWould) {
  // A folder stands where the schedule plan should go.
  ASSERT_TRUE(CreateDirectoryA(work.File("office.zth").c_str(), nullptr));
  ScriptedPresenter boxes;
  CCreatePlanDlg dialog;
  DialogScript script;
  script.Then([&] {
    HWND d = dialog.GetSafeHwnd();
    if (!d || !IsWindowVisible(d))
      return false;
    Click(d, IDC_CREATE_SCHEDULE_CHECK);
    return true;
  });
  script.Do([&] { Click(dialog.GetSafeHwnd(), IDOK); });
  script.Start();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_FALSE(script.TimedOut()) << script.Failure();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text.find("The plan office.zth could not be created."), 0u)
      << boxes.Boxes()[0].text;
  EXPECT_STREQ(startWeekPlan, "Office.ZTW");
  EXPECT_STREQ(startSchedulePlan, "Office.ZTH");
  EXPECT_STREQ(planPath, "before.ztw");
  // Deleting files does not remove this folder, so it is removed here so it cannot disturb later
  // tests.
  RemoveDirectoryA(work.File("office.zth").c_str());
}

} // namespace
