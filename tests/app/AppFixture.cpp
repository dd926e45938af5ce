// AppFixture.cpp - resetting and redirecting what the start-up and the main window read.
#include "tests/app/AppFixture.h"

#include "app/ProgramBoxes.h"
#include "app/SchedulerValues.h"
#include "lib/DatabaseErrors.h"
#include "plan/PlanModel.h"
#include "toolkit/Profile.h"
#include "toolkit/ResourceModule.h"

#include <windows.h>

void AppFixture::SetUp() {
  ResetSchedulerValues();
  SetUpProgramBoxes();
  ResetPlanModel();
  SetProfileDirectory(profiles.Path());
  inWork = std::make_unique<WorkingDirectory>(work.Path());
}

void AppFixture::TearDown() {
  inWork.reset();
  SetProfileDirectory("");
  SetResourceModule(nullptr);
  SetDatabaseErrorReporter(nullptr);
}

void AppFixture::WriteProfile(const char* file, const char* section, const char* key,
                              const char* value) {
  ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, profiles.File(file).c_str()));
}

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
