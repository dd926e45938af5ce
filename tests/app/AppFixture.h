// AppFixture.h - start-up and main-window tests: fresh process-wide values, profile files in
// a folder of the test's own, and a working directory of its own. The settings name a group
// table and a mailbox table of the test's own, empty of groups and keys, so that the window's
// opening finds both; UseTables names others.
#pragma once
#include "tests/testing/TempFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CSchedulerDlg;

class AppFixture : public ::testing::Test {
public:
  // One step of a script inside the window; false runs it again on the next tick.
  using Step = std::function<bool(HWND)>;

protected:
  void SetUp() override;
  void TearDown() override;
  // Writes `key`=`value` into section `section` of profile file `file` of this test.
  void WriteProfile(const char* file, const char* section, const char* key, const char* value);
  // Names the group and mailbox tables the opening reads (Windows paths) in ztaconf.ini.
  void UseTables(const std::string& groupTable, const std::string& mailboxTable);

  // Opens `window` and runs `opening` (dialogs and boxes of the opening, before the window
  // shows), then `inside` once it shows, one step per tick; then cancels it. A step returns
  // false to be run again on the next tick.
  INT_PTR RunWindow(CSchedulerDlg& window, std::vector<Step> opening, std::vector<Step> inside);

  TempFolder profiles;
  TempFolder work;
  std::unique_ptr<WorkingDirectory> inWork;
};

// The Windows form of a path this build knows by its host name (Wine shows the host's root
// as drive Z:).
std::string WindowsPath(const std::string& path);
