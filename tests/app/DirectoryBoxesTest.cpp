// DirectoryBoxesTest.cpp - the main window's alarm-group and alarm-key boxes filled from real
// tables, with the settings in profile files of the test's own.
#include "app/CSchedulerDlg.h"
#include "directory/Directories.h"
#include "resources/resource.h"
#include "tests/app/AppFixture.h"
#include "tests/directory/DirectoryTestSupport.h"
#include "tests/testing/DialogScript.h"
#include "tests/testing/ScriptedPresenter.h"
#include "tools/make-demo-tables/DemoTables.h"

#include <functional>

namespace {

using Strings = std::vector<std::string>;

// The directories are process-wide and filled by the window's opening, so they are reset on both
// sides of every test.
class DirectoryBoxes : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    ResetDirectories();
  }
  void TearDown() override {
    ResetDirectories();
    AppFixture::TearDown();
  }

  // Opens the main window, whose opening loads both directories, and takes the rows of both
  // boxes as they show them (sorted).
  void Load() {
    // The window is read once it shows, then cancelled. Both combo boxes are copied out before the
    // cancel is posted, while they still exist.
    CSchedulerDlg window;
    DialogScript script(10000);
    script.Then([&] { return window.GetSafeHwnd() && IsWindowVisible(window.GetSafeHwnd()); });
    script.Do([&] {
      groupRows = Rows(window.m_groupCombo);
      keyRows = Rows(window.m_keyCombo);
      PostMessageA(window.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    });
    script.Start();
    window.DoModal();
    EXPECT_FALSE(script.TimedOut()) << script.Failure();
  }

  // Rows come back in the combo box's own order, which is sorted.
  static Strings Rows(const ComboBox& combo) {
    Strings rows;
    for (int i = 0; i < combo.GetCount(); ++i)
      rows.push_back(combo.GetLBText(i));
    return rows;
  }

  // The group table is always ztgroups.dbf in the work folder; only the mailbox path changes
  // between tests.
  void UseTables(const std::string& vm001Path) {
    AppFixture::UseTables(WindowsPath(work.File("ztgroups.dbf")), vm001Path);
  }

  ScriptedPresenter boxes;
  Strings groupRows, keyRows;
};

// Group 5 appears neither in the box nor in the directory, while 10 and 12 do. An empty group name
// reads "No name defined", but an empty key name stays blank. The 41-character key name shows in
// full in the box, yet the directory holds its first 39 characters. The two special entries come
// last, as 2 then 1.
TEST_F(DirectoryBoxes, BothBoxesShowTheirDirectoriesSortedWithTheSpecialEntries) {
  const std::string longName = "Freezer warehouse temperature alarm north"; // 41 characters
  ASSERT_TRUE(
      WriteGroupTable(work.File("ztgroups.dbf"), {{"5", "Any"}, {"12", ""}, {"10", "Sales"}}));
  ASSERT_TRUE(WriteMailboxTable(work.File("vm001.dbf"), 60,
                                {{15, 91, "Door"}, {20, 91, ""}, {50, 91, longName}}));
  UseTables(WindowsPath(work.File("vm001.dbf")));
  Load();
  EXPECT_EQ((Strings{"10  Sales", "12  No name defined", "Do NOT launch alarm", "Wait until day"}),
            groupRows);
  EXPECT_EQ(
      (Strings{"15  Door", "20  ", "50  " + longName, "Do NOT launch alarm", "Wait until day"}),
      keyRows);
  // The directories keep the order of adding and as many entries as the boxes have rows.
  EXPECT_EQ(
      (Strings{"12:No name defined", "10:Sales", "2:Wait until day", "1:Do NOT launch alarm"}),
      Entries(alarmGroups, directories.alarmGroupCount));
  EXPECT_EQ((Strings{"15:Door", "20:", "50:" + longName.substr(0, 39), "2:Wait until day",
                     "1:Do NOT launch alarm"}),
            Entries(alarmKeys, directories.alarmKeyCount));
  EXPECT_EQ(10, firstAlarmKey);
  EXPECT_EQ(9999, lastAlarmKey);
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Neither table exists, yet only one message box appears, for the mailbox table.
TEST_F(DirectoryBoxes, MissingTablesLeaveTheBoxesEmpty) {
  UseTables(WindowsPath(work.File("nothere")));
  Load();
  EXPECT_TRUE(groupRows.empty());
  EXPECT_TRUE(keyRows.empty());
  EXPECT_EQ(nullptr, mailboxTable);
  EXPECT_EQ(0, lastAlarmKey);          // the key range is not read without a table
  ASSERT_EQ(1u, boxes.Boxes().size()); // only the mailbox table is reported
}

// The cases show how the Vm001Path setting becomes a path. A value without a trailing backslash
// gets ".\vm001.dbf" added, and one with a trailing backslash gets ".\vm001.dbf" too. A value
// naming the file itself is used as it is, and the message shows it in lower case. "" and
// "VM001.DBF" find the table in the working directory, the work folder where it was written.
TEST_F(DirectoryBoxes, TheMailboxTablePathFollowsVm001Path) {
  ASSERT_TRUE(WriteMailboxTable(work.File("vm001.dbf"), 20, {{15, 91, "Door"}}));
  const std::string folder = WindowsPath(work.Path());
  const struct {
    const char* setting; // nullptr: no such key
    std::string message; // "" when the table opens
  } cases[] = {
      // The folder itself: "<folder>.\vm001.dbf", whose trailing dot the file system drops.
      {folder.c_str(), ""},
      {nullptr, "Unable to open the database \\db1.\\vm001.dbf !"},
      {"D:\\Tel", "Unable to open the database d:\\tel.\\vm001.dbf !"},
      {"D:\\Tel\\", "Unable to open the database d:\\tel\\.\\vm001.dbf !"},
      {"D:\\Tel\\VM001.DBF", "Unable to open the database d:\\tel\\vm001.dbf !"},
      {"", ""}, // .\vm001.dbf in the working directory
      {"VM001.DBF", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "(absent)");
    ResetDirectories();
    // Deleting ztaconf.ini lets the "absent" case truly have no Vm001Path key.
    DeleteFileA(profiles.File("ztaconf.ini").c_str());
    if (c.setting)
      WriteProfile("ztaconf.ini", "Config", "Vm001Path", c.setting);
    // Message boxes accumulate across cases, so each case compares against the count taken before
    // its own Load.
    const std::size_t before = boxes.Boxes().size();
    Load();
    if (c.message.empty()) {
      EXPECT_EQ(before, boxes.Boxes().size());
      EXPECT_EQ((Strings{"15  Door", "Do NOT launch alarm", "Wait until day"}), keyRows);
      continue;
    }
    ASSERT_EQ(before + 1, boxes.Boxes().size());
    const MessageRequest& box = boxes.Boxes().back();
    EXPECT_EQ(c.message, box.text);
    EXPECT_EQ("Error !", box.caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONEXCLAMATION), ScriptedPresenter::Icon(box));
    EXPECT_EQ(static_cast<UINT>(MB_OK), ScriptedPresenter::Buttons(box));
    EXPECT_TRUE(keyRows.empty());
  }
}

// Only keys inside FirstAlarmKey..LastAlarmKey are listed. 20..10 keeps none, 16..9999 drops 15,
// and 0..15 drops 30. The two special entries are added in every case.
TEST_F(DirectoryBoxes, TheKeyRangeComesFromTheAlarmSettings) {
  ASSERT_TRUE(WriteMailboxTable(work.File("vm001.dbf"), 40, {{15, 91, "Door"}, {30, 91, "Gate"}}));
  UseTables(WindowsPath(work.File("vm001.dbf")));
  const struct {
    const char* first;
    const char* last;
    Strings keys;
  } cases[] = {{"20", "10", {}}, {"16", "9999", {"30  Gate"}}, {"0", "15", {"15  Door"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + ".." + c.last);
    ResetDirectories();
    WriteProfile("ztalarm.ini", "config", "FirstAlarmKey", c.first);
    WriteProfile("ztalarm.ini", "config", "LastAlarmKey", c.last);
    Load();
    Strings expected = c.keys;
    expected.push_back("Do NOT launch alarm");
    expected.push_back("Wait until day");
    EXPECT_EQ(expected, keyRows);
  }
}

} // namespace
