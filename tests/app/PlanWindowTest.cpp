// PlanWindowTest.cpp - the plan operations of the main window on its real controls: the action
// tag, the columns, loading a plan into the entry list and the default-action fields, and the
// plan selectors.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/CSchedulerDlg.h"
#include "app/PlanListValues.h"
#include "app/PlanMessages.h"
#include "directory/Directories.h"
#include "platform/TextTools.h"
#include "resources/resource.h"
#include "tests/app/AppFixture.h"
#include "tests/testing/DialogScript.h"
#include "tests/testing/ScriptedPresenter.h"
#include "toolkit/ResourceModule.h"
#include "toolkit/Text.h"

namespace {

// Fixture for the plan window tests. It resets the plan list values and the directories before
// each test, and the directories again after it, because every test below sets these globals
// directly.
class PlanWindow : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    ResetPlanListValues();
    ResetDirectories();
  }
  void TearDown() override {
    ResetDirectories();
    AppFixture::TearDown();
  }

  // Opens the main window, runs `body` inside it once it shows, and closes it.
  void Run(const std::function<void(CSchedulerDlg&)>& body) {
    // The window and the script live only for this call. DialogScript is given 8000 and reports
    // TimedOut, so a body that never gets to run fails the test instead of hanging it.
    CSchedulerDlg window;
    DialogScript script(8000);
    // Waits for the window to have a handle and be visible, so that `body` works on created
    // controls.
    script.Then([&] { return window.GetSafeHwnd() && IsWindowVisible(window.GetSafeHwnd()); });
    script.Do([&] { body(window); });
    // Posted rather than called, so the modal loop handles the cancel after the body has returned,
    // and DoModal then ends.
    script.Do([&] { PostMessageA(window.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0); });
    // Started before DoModal, because DoModal blocks until the window closes and the script has to
    // run its steps during that modal loop.
    script.Start();
    window.DoModal();
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(script.TimedOut()) << script.Failure();
  }

  // Group 25 "Fire brigade" and key 1234 "Boiler room", each closed by the special entries,
  // in the directories and in their selectors.
  static void FillDirectories(CSchedulerDlg& w, bool withGroup25 = true) {
    // In place of what the opening read from the fixture's tables.
    ResetDirectories();
    // Cleared first so that whatever the opening put in the selectors does not stay ahead of the
    // rows added here.
    w.m_groupCombo.ResetContent();
    w.m_keyCombo.ResetContent();
    // Counts the groups written. With group 25, groups ends at 3 and the two special entries sit
    // at indices 1 and 2. Without it, groups ends at 2 and they sit at 0 and 1.
    int groups = 0;
    if (withGroup25)
      alarmGroups[groups++] = {25, "Fire brigade"};
    alarmGroups[groups++] = {2, "Wait until day"};
    alarmGroups[groups++] = {1, "Do NOT launch alarm"};
    // The last two entries are shown by name only. Any other entry is shown as number, two spaces,
    // name, for example "25  Fire brigade", which is the form the tests expect in the rows.
    for (int i = 0; i < groups; ++i)
      w.m_groupCombo.AddString(i == groups - 2 || i == groups - 1
                                   ? alarmGroups[i].name
                                   : std::to_string(alarmGroups[i].number) + "  " +
                                         alarmGroups[i].name);
    // The keys follow the same layout: one numbered key, then the two special entries in the same
    // order as the groups.
    alarmKeys[0] = {1234, "Boiler room"};
    alarmKeys[1] = {2, "Wait until day"};
    alarmKeys[2] = {1, "Do NOT launch alarm"};
    w.m_keyCombo.AddString("1234  Boiler room");
    w.m_keyCombo.AddString("Wait until day");
    w.m_keyCombo.AddString("Do NOT launch alarm");
  }

  // Makes `name` current as the window does: tag, start mode, columns, load.
  static void MakeCurrent(CSchedulerDlg& w, const char* name, int startMode) {
    CopyText(planPath, name);
    // Either case of the extension counts as a week plan, for example "ZTA_Fire.ZTW". Any other
    // name counts as a schedule plan.
    weekPlanActive = ContainsText(name, ".ztw") || ContainsText(name, ".ZTW") ? 1 : 0;
    // Set to unknown so that ReadActionTag works the tag out again for this plan and does not keep
    // the previous plan's tag.
    actionKind = kActionUnknown;
    w.ReadActionTag();
    // Read from planPath after ReadActionTag. AlarmWeekPlanShowsGroupRows expects planPath in
    // lower case by then, so the lower-case "zta_" check also matches a name given as
    // "ZTA_Fire.ZTW".
    alarmPlan = ContainsText(planPath, "zta_") ? 1 : 0;
    w.m_startMode = startMode;
    // Pushes m_startMode into the controls before the columns are set up and the plan is loaded.
    w.UpdateData(false);
    // Columns come before the load. Row and Headings read columnCount, which
    // MissingPlanLeavesTheListEmpty shows is 4 for a week plan and 6 for a schedule plan.
    w.SetupColumns(weekPlanActive);
    w.LoadPlan(weekPlanActive);
  }

  // Returns the text of each of the columnCount cells of one list row.
  static std::vector<std::string> Row(CSchedulerDlg& w, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < columnCount; ++c)
      cells.push_back(w.m_entryList.GetItemText(row, c));
    return cells;
  }

  static std::vector<std::string> Headings(CSchedulerDlg& w) {
    std::vector<std::string> headings;
    for (int c = 0; c < columnCount; ++c) {
      // Starts empty, so a column whose text cannot be read comes back as "".
      char text[64] = "";
      LVCOLUMNA column{};
      column.mask = LVCF_TEXT;
      column.pszText = text;
      column.cchTextMax = sizeof text;
      // Asks the list for each heading text into the 64-byte buffer.
      w.m_entryList.Send(LVM_GETCOLUMNA, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
      headings.push_back(text);
    }
    return headings;
  }

  static std::string ItemText(CSchedulerDlg& w, int id) { return WindowText(w.GetDlgItem(id)); }

  using Cells = std::vector<std::string>;
};

TEST_F(PlanWindow, AlarmWeekPlanShowsGroupRows) {
  // The day 0 line holds the default action and is not shown in the list. Day 2 is shown as
  // Tuesday and day 3 as Wednesday, and NOP is shown as the no-alarm entry.
  work.Write("zta_fire.ztw", "0 , 00:00 - 00:00 , 0 (GRP);\r\n2 , 08:00 - 12:00 , 25 (GRP);\r\n"
                             "3 , 00:00 - 06:00 , NOP;\r\n");
  Run([&](CSchedulerDlg& w) {
    FillDirectories(w);
    MakeCurrent(w, "ZTA_Fire.ZTW", 0);
    EXPECT_STREQ("zta_fire.ztw", planPath);
    EXPECT_EQ(kActionGroup, actionKind);
    EXPECT_EQ((Cells{"Day of week", "Begin", "End", "Alarmgroup:"}), Headings(w));
    EXPECT_EQ("Weekplan: zta_fire.ztw", ItemText(w, IDC_PLAN_GROUP));
    ASSERT_EQ(2, w.m_entryList.GetItemCount());
    EXPECT_EQ((Cells{"Tuesday", "08:00", "12:00", "25  Fire brigade"}), Row(w, 0));
    EXPECT_EQ((Cells{"Wednesday", "00:00", "06:00", "Do NOT launch alarm"}), Row(w, 1));
    // weekEntries[0] holds the default line, so the first row is entry 1, and it stores the text
    // shown in the list.
    EXPECT_STREQ("25  Fire brigade", weekEntries[1].action);
    // The default action 0 names no valid group.
    EXPECT_EQ("No valid group defined", w.m_defaultGroup);
    EXPECT_EQ("No valid group defined", ItemText(w, IDC_DEFAULT_GROUP_COMBO));
    // Start mode 0 leaves the group selector enabled.
    EXPECT_TRUE(w.m_groupCombo.IsEnabled());
  });
}

TEST_F(PlanWindow, UnlistedGroupIsMarked) {
  work.Write("zta_fire.ztw", "0 , 00:00 - 00:00 , 0 (GRP);\r\n2 , 08:00 - 12:00 , 25 (GRP);\r\n");
  Run([&](CSchedulerDlg& w) {
    FillDirectories(w, false);
    MakeCurrent(w, "zta_fire.ztw", 0);
    // Group 25 is left out of the directory, so the row keeps the number and marks the group as
    // invalid.
    EXPECT_EQ((Cells{"Tuesday", "08:00", "12:00", "25  (No valid alarmgroup !)"}), Row(w, 0));
  });
}

TEST_F(PlanWindow, OrdinaryPlansShowNumberOrText) {
  // The aa_ name gives the mailbox column, and the default "120 (MBX)" goes to the mailbox field
  // as 120.
  work.Write("aa_desk.ztw", "0 , 00:00 - 00:00 , 120 (MBX);\r\n2 , 08:00 - 12:00 , 25 (MBX);\r\n");
  // A plain week plan shows the action text as written. Day 9 names no weekday, so its day cell
  // stays empty in the test below.
  work.Write("desk.ztw", "0 , 00:00 - 00:00 , Closed;\r\n2 , 08:00 - 12:00 , 25 (GRP);\r\n"
                         "9 , 08:00 - 12:00 , odd day;\r\n");
  Run([&](CSchedulerDlg& w) {
    MakeCurrent(w, "aa_desk.ztw", -1);
    EXPECT_EQ((Cells{"Day of week", "Begin", "End", "Mailbox number"}), Headings(w));
    EXPECT_EQ((Cells{"Tuesday", "08:00", "12:00", "25"}), Row(w, 0));
    EXPECT_EQ(120, w.m_defaultMailbox);
    EXPECT_EQ("120", ItemText(w, IDC_DEFAULT_MAILBOX_EDIT));

    MakeCurrent(w, "desk.ztw", -1);
    EXPECT_EQ((Cells{"Day of week", "Begin", "End", "Action"}), Headings(w));
    EXPECT_EQ((Cells{"Tuesday", "08:00", "12:00", "25 (GRP)"}), Row(w, 0));
    EXPECT_EQ((Cells{"", "08:00", "12:00", "odd day"}), Row(w, 1));
    EXPECT_EQ("Closed", ItemText(w, IDC_DEFAULT_TEXT_EDIT));
    // Two lines other than the default become rows, including the row for day 9.
    EXPECT_EQ(2, w.m_entryList.GetItemCount());
  });
}

TEST_F(PlanWindow, AlarmScheduleDefaultZeroChecksTheWeekPlan) {
  // The line with zero dates is the default line, and 0 (KEY) is its action. The (WUD) action of
  // the next line is shown as "Wait until day".
  work.Write("zta_keys.zth", "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0 (KEY);\r\n"
                             "24.12.2026 , 00:00 - 26.12.2026 , 23:59 , (WUD);\r\n");
  Run([&](CSchedulerDlg& w) {
    FillDirectories(w);
    // Cleared first, so the check below shows that loading with a default of 0 turns the week plan
    // check on.
    w.m_checkWeekplan = 0;
    MakeCurrent(w, "zta_keys.zth", 1);
    EXPECT_EQ((Cells{"Begin date", "Time", " ", "End date", "Time", "Alarmkey:"}), Headings(w));
    EXPECT_EQ("Scheduleplan: zta_keys.zth", ItemText(w, IDC_PLAN_GROUP));
    EXPECT_EQ((Cells{"24.12.2026", "00:00", "-", "26.12.2026", "23:59", "Wait until day"}),
              Row(w, 0));
    EXPECT_EQ(1, w.m_checkWeekplan);
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(w.GetSafeHwnd(), IDC_CHECK_WEEKPLAN_RADIO));
    // With the week plan check on, the key selector is disabled.
    EXPECT_FALSE(w.m_keyCombo.IsEnabled());
  });
}

TEST_F(PlanWindow, BlankYearsShowAndAreWrittenAsThisYear) {
  work.Write("hol.zth", "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , ;\r\n"
                        "24.12.     , 12:00 - 26.12.    , 23:59 , Christmas;\r\n");
  // The current year is worked out the same way a blank year is expected to be filled: tm_year +
  // 1900.
  std::time_t now = std::time(nullptr);
  std::string year = std::to_string(std::localtime(&now)->tm_year + 1900);
  Run([&](CSchedulerDlg& w) {
    MakeCurrent(w, "hol.zth", -1);
    EXPECT_EQ((Cells{"24.12." + year, "12:00", "-", "26.12." + year, "23:59", "Christmas"}),
              Row(w, 0));
    WritePlan();
  });
  // The default line is written back unchanged, while the row's blank years are written as this
  // year.
  EXPECT_EQ("00.00.  00 , 00:00 - 00.00.  00 , 00:00 , ;\r\n24.12." + year + " , 12:00 - 26.12." +
                year + " , 23:59 , Christmas;\r\n",
            work.Read("hol.zth"));
}

TEST_F(PlanWindow, PlanThatExceedsIsShownWithOneWarningAndNotWritten) {
  std::string plan;
  // 21 comment lines are one more than the limit of 20 named in the warning.
  for (int i = 0; i < 21; ++i)
    plan += "rem  line\r\n";
  plan += "0 , 00:00 - 00:00 , ;\r\n1 , 08:00 - 09:00 , a;\r\n";
  work.Write("big.ztw", plan);
  ScriptedPresenter boxes;
  Run([&](CSchedulerDlg& w) {
    MakeCurrent(w, "big.ztw", -1);
    // Only the line after the default becomes a row, even though the file holds too much.
    EXPECT_EQ(1, w.m_entryList.GetItemCount());
    w.LoadPlan(1); // loading the same plan again does not repeat the warning
    CopyText(weekEntries[1].action, "changed");
    WritePlan();
  });
  // One box comes from the first load and one from WritePlan. The reload adds none, and the write
  // is refused with the same text.
  ASSERT_EQ(2u, boxes.Boxes().size());
  EXPECT_EQ("Error !", boxes.Boxes()[0].caption);
  EXPECT_EQ(0u, boxes.Boxes()[0].text.find("The plan big.ztw holds more than this program can "
                                           "keep:\n- more than 20 comment lines (from line 21)\n"));
  EXPECT_EQ(boxes.Boxes()[0].text, boxes.Boxes()[1].text);
  // The edited action is not written: the file still matches the text written above, byte for
  // byte.
  EXPECT_EQ(plan, work.Read("big.ztw"));
}

TEST_F(PlanWindow, MissingPlanLeavesTheListEmpty) {
  Run([&](CSchedulerDlg& w) {
    // Written inside the window, because the window is already open by the time the body runs.
    work.Write("a.ztw", "0 , 00:00 - 00:00 , x;\r\n1 , 08:00 - 09:00 , a;\r\n");
    MakeCurrent(w, "a.ztw", -1);
    EXPECT_EQ(1, w.m_entryList.GetItemCount());
    MakeCurrent(w, "gone.ztw", -1);
    // The missing plan empties the rows that the previous plan left, and empties its default text.
    EXPECT_EQ(0, w.m_entryList.GetItemCount());
    EXPECT_EQ("", ItemText(w, IDC_DEFAULT_TEXT_EDIT));
    EXPECT_EQ("Weekplan: gone.ztw", ItemText(w, IDC_PLAN_GROUP));
    EXPECT_EQ(4, columnCount);
    // The column count follows the extension even when the file does not exist: 4 columns above, 6
    // here.
    MakeCurrent(w, "gone.zth", -1);
    EXPECT_EQ(6, columnCount);
    EXPECT_EQ("Scheduleplan: gone.zth", ItemText(w, IDC_PLAN_GROUP));
  });
}

// Lists what combo `id` holds and which row is selected.
struct ComboState {
  std::vector<std::string> rows;
  int selected;
};
// `selected` is GetCurSel as returned; the tests expect -1 when nothing is selected.
ComboState StateOf(const ComboBox& combo) {
  ComboState state{{}, combo.GetCurSel()};
  for (int i = 0; i < combo.GetCount(); ++i)
    state.rows.push_back(combo.GetLBText(i));
  return state;
}

TEST_F(PlanWindow, FirstScanSelectsTheFirstWeekPlan) {
  // Only "a.ztw", "B.ZTW" and "night shift.ZTW" show as week plans, sorted without regard to case.
  // The name with a space shows only up to the space. "x.ztwx", the overlong name and the folder
  // are left out.
  for (const char* name : {"B.ZTW", "a.ztw", "night shift.ZTW", "h1.ZTH", "x.ztwx",
                           "a_name_much_longer_than_the_plan_fields_allow.ZTW"})
    work.Write(name, "0 , 00:00 - 00:00 , ;\r\n");
  // A folder with a week plan extension, which must not be listed.
  CreateDirectoryA(work.File("folder.ZTW").c_str(), nullptr);
  Run([&](CSchedulerDlg& w) {
    w.ScanPlans();
    ComboState week = StateOf(w.m_weekCombo);
    EXPECT_EQ((std::vector<std::string>{"a.ztw", "B.ZTW", "night"}), week.rows);
    EXPECT_EQ(0, week.selected);
    EXPECT_EQ(1, weekPlanActive);
    EXPECT_EQ(w.m_weekCombo.GetSafeHwnd(), GetFocus());
    ComboState schedule = StateOf(w.m_scheduleCombo);
    EXPECT_EQ((std::vector<std::string>{"h1.ZTH"}), schedule.rows);
    // A week plan was chosen, so no schedule plan is selected.
    EXPECT_EQ(-1, schedule.selected);
  });
}

TEST_F(PlanWindow, FirstScanWithScheduleOnlySelectsTheFirstSchedulePlan) {
  work.Write("y2.zth", "");
  work.Write("Y1.ZTH", "");
  Run([&](CSchedulerDlg& w) {
    // Set to 1 to show that the scan itself switches to schedule plans when there is no week plan.
    weekPlanActive = 1;
    w.ScanPlans();
    EXPECT_EQ(0, weekPlanActive);
    EXPECT_EQ(0, w.m_weekCombo.GetCount());
    ComboState schedule = StateOf(w.m_scheduleCombo);
    EXPECT_EQ((std::vector<std::string>{"Y1.ZTH", "y2.zth"}), schedule.rows);
    EXPECT_EQ(0, schedule.selected);
    EXPECT_EQ(w.m_scheduleCombo.GetSafeHwnd(), GetFocus());
  });
}

TEST_F(PlanWindow, LaterScansOnlyRefreshTheLists) {
  work.Write("a.ztw", "");
  work.Write("s.zth", "");
  Run([&](CSchedulerDlg& w) {
    w.ScanPlans();
    // Clearing firstScan makes the next scan only refresh the lists: it selects nothing and leaves
    // the focus where it was.
    firstScan = 0;
    work.Write("b.ztw", "");
    SetFocus(w.GetDlgItem(IDC_ADD_BUTTON));
    w.ScanPlans();
    ComboState week = StateOf(w.m_weekCombo);
    EXPECT_EQ((std::vector<std::string>{"a.ztw", "b.ztw"}), week.rows);
    EXPECT_EQ(-1, week.selected);
    EXPECT_EQ(-1, StateOf(w.m_scheduleCombo).selected);
    EXPECT_EQ(w.GetDlgItem(IDC_ADD_BUTTON), GetFocus());
    // The last week plan gone: the old names stay.
    DeleteFileA(work.File("a.ztw").c_str());
    DeleteFileA(work.File("b.ztw").c_str());
    // The refresh finds no week plan at all, and the selector keeps its earlier rows.
    w.ScanPlans();
    EXPECT_EQ((std::vector<std::string>{"a.ztw", "b.ztw"}), StateOf(w.m_weekCombo).rows);
  });
}

} // namespace

#if defined(ZT_SCHED_FR_DLL)
// The special actions are recognised and shown in the language in use; the file keeps its
// own forms.
TEST_F(PlanWindow, LanguageInUseShowsItsTextsAndTheFileKeepsItsForms) {
  // The default line uses (WUD), day 2 uses NOP, and day 3 uses key 1234.
  const std::string plan = "0 , 00:00 - 00:00 , (WUD);\r\n2 , 08:00 - 12:00 , NOP;\r\n"
                           "3 , 08:00 - 09:00 , 1234 (KEY);\r\n";
  work.Write("zta_keys.ztw", plan);
  HMODULE french = LoadLibraryA(WindowsPath(ZT_SCHED_FR_DLL).c_str());
  ASSERT_NE(nullptr, french);
  // From here on, the texts are loaded from the French resource module.
  SetResourceModule(french);
  Run([&](CSchedulerDlg& w) {
    FillDirectories(w);
    MakeCurrent(w, "zta_keys.ztw", 1);
    ASSERT_EQ(2, w.m_entryList.GetItemCount());
    // Shows that the module really gives another text, so that matching LoadText below proves the
    // translation is used.
    EXPECT_NE("Do NOT launch alarm", LoadText(IDS_NO_ALARM));
    EXPECT_EQ((Cells{LoadText(IDS_TUESDAY), "08:00", "12:00", LoadText(IDS_NO_ALARM)}), Row(w, 0));
    EXPECT_EQ(LoadText(IDS_ALARMKEY_LABEL), Headings(w)[3]);
    EXPECT_EQ(LoadText(IDS_WAIT_UNTIL_DAY), w.m_defaultKey);
    WritePlan();
  });
  // The resource module is reset before the library is freed, so that no text is loaded from an
  // unloaded module.
  SetResourceModule(nullptr);
  FreeLibrary(french);
  // The written file keeps the file's own forms, such as NOP and (WUD), and not the French texts
  // shown on screen.
  EXPECT_EQ(plan, work.Read("zta_keys.ztw"));
}
#endif
