// AppFixture.cpp - resetting and redirecting what the start-up and the main window read.
#include "tests/app/AppFixture.h"

#include "app/CSchedulerDlg.h"
#include "app/PlanListValues.h"
#include "app/ProgramBoxes.h"
#include "app/SchedulerValues.h"
#include "directory/Directories.h"
#include "lib/DatabaseErrors.h"
#include "plan/PlanModel.h"
#include "tests/testing/DialogScript.h"
#include "toolkit/Profile.h"
#include "toolkit/ResourceModule.h"
#include "tools/make-demo-tables/DemoTables.h"

#include <windows.h>

// The process-wide values are reset before the profile folder is set, so no earlier test's values
// carry over. The tables are written into the profile folder: an empty group table and an empty
// mailbox table with 1 as its second argument. The settings name them as Windows paths, because
// that is the form the opening reads.
void AppFixture::SetUp() {
  ResetSchedulerValues();
  SetUpProgramBoxes();
  ResetPlanModel();
  ResetPlanListValues();
  ResetDirectories();
  SetProfileDirectory(profiles.Path());
  inWork = std::make_unique<WorkingDirectory>(work.Path());
  ASSERT_TRUE(WriteGroupTable(profiles.File("ztgroups.dbf"), {}));
  ASSERT_TRUE(WriteMailboxTable(profiles.File("vm001.dbf"), 1, {}));
  UseTables(WindowsPath(profiles.File("ztgroups.dbf")), WindowsPath(profiles.File("vm001.dbf")));
}

// Clears the resource module and the database error reporter, which tests may have replaced, so
// the next test starts without them.
void AppFixture::TearDown() {
  ResetDirectories();
  inWork.reset();
  SetProfileDirectory("");
  SetResourceModule(nullptr);
  SetDatabaseErrorReporter(nullptr);
}

void AppFixture::WriteProfile(const char* file, const char* section, const char* key,
                              const char* value) {
  ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, profiles.File(file).c_str()));
}

// The opening steps are given ActiveDialog(), since the main window is not yet shown while they
// run. A gating step then waits for the window to be visible. Each lambda holds its own copy of
// its step.
INT_PTR AppFixture::RunWindow(CSchedulerDlg& window, std::vector<Step> opening,
                              std::vector<Step> inside) {
  DialogScript script(8000);
  for (Step& step : opening)
    script.Then([step] { return step(ActiveDialog()); });
  script.Then([&] { return window.GetSafeHwnd() && IsWindowVisible(window.GetSafeHwnd()); });
  for (Step& step : inside)
    script.Then([&window, step] { return step(window.GetSafeHwnd()); });
  // Posting IDCANCEL at the end is what lets DoModal return. If the window never got a handle,
  // nothing is posted.
  script.Do([&] {
    if (window.GetSafeHwnd())
      PostMessageA(window.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
  });
  script.Start();
  INT_PTR result = window.DoModal();
  EXPECT_FALSE(script.TimedOut()) << script.Failure();
  return result;
}

void AppFixture::UseTables(const std::string& groupTable, const std::string& mailboxTable) {
  WriteProfile("ztaconf.ini", "Config", "GroupDataBase", groupTable.c_str());
  WriteProfile("ztaconf.ini", "Config", "Vm001Path", mailboxTable.c_str());
}

// "/tmp/a/b.dbf" becomes "Z:\tmp\a\b.dbf". An empty path, or one not starting with '/', is
// returned unchanged.
std::string WindowsPath(const std::string& path) {
  if (path.empty() || path[0] != '/')
    return path;
  std::string windows = "Z:" + path;
  for (char& c : windows) {
    if (c == '/')
      c = '\\';
  }
  return windows;
}
