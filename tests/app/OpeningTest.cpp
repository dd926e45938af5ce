// OpeningTest.cpp - the main window's opening for every plan mode: which plan becomes current,
// what is asked or offered, which files exist afterwards, what the selectors show and where
// the focus is.
#include "app/CSchedulerDlg.h"
#include "app/PlanListValues.h"
#include "app/SchedulerValues.h"
#include "plan/PlanModel.h"
#include "resources/resource.h"
#include "tests/app/AppFixture.h"
#include "tests/testing/DialogScript.h"
#include "tests/testing/ScriptedPresenter.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Two lines give one listed row: the first, all-zero line is not listed. The three schedule lines
// give two rows, as the row counts of the cases show.
const char kWeek[] = "0 , 00:00 - 00:00 , closed;\r\n1 , 08:00 - 12:00 , open;\r\n";
const char kSchedule[] = "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , normal;\r\n"
                         "24.12.2026 , 12:00 - 26.12.2026 , 23:59 , christmas;\r\n"
                         "31.12.2026 , 12:00 - 01.01.2027 , 23:59 , new year;\r\n";

// What the Create plan dialog is answered with.
enum class Create { NotShown, Cancel, Week, Schedule, Both };

// Before the opening: the plan files present (.ztw get kWeek, .zth kSchedule), the plan mode
// and the names start-up hands over.
struct Before {
  Strings files;
  // The value given to planMode before the opening.
  int mode;
  const char* weekPlan;
  const char* schedulePlan;
};

// What the opening asks: the answer to a yes/no question (0 when none is expected) with its
// text, and the Create plan dialog.
struct Asked {
  int answer;
  const char* question;
  Create create;
};

// Afterwards: planPath and weekPlanActive, the plan files, what the selectors show, the control
// with the focus (0 where nothing decides it) and the entries listed.
struct After {
  // Expected planPath; week is the expected weekPlanActive.
  const char* current;
  int week;
  Strings files;
  const char* weekShown;
  const char* scheduleShown;
  int focus;
  int rows;
};

struct Case {
  const char* name;
  Before before;
  Asked asked;
  After after;
};

// The plan files of the working directory, lower-cased and sorted.
Strings PlanFiles() {
  // The "*.zt?" pattern matches every extension starting with zt. Names are lower-cased because
  // cases start from names such as "AA_Desk.ZTW" but list the files in lower case. They are sorted
  // because the search order is not fixed.
  Strings names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA("*.zt?", &found);
  // An empty directory gives an empty list, which matches the cases with no files.
  if (search == INVALID_HANDLE_VALUE)
    return names;
  do {
    std::string name = found.cFileName;
    for (char& c : name)
      c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    names.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

// Returns "" when no row is selected; the cases use this for an empty or unused selector.
std::string Shown(HWND w, int id) {
  ComboBox combo;
  combo.Attach(GetDlgItem(w, id));
  int row = combo.GetCurSel();
  return row < 0 ? "" : combo.GetLBText(row);
}

class Opening : public AppFixture {};

TEST_F(Opening, EveryPlanModeEndsWithItsPlanCurrentAndListed) {
  // Worked example: with no names, "b.ztw" and "a.ztw" present, "a.ztw" becomes current, the first
  // in sorted order. In the pair case for mode 2 with no week file, only the schedule file is
  // created, so the schedule plan becomes current and weekPlanActive is 0.
  const Case cases[] = {
      {"no name: the first week plan",
       {{"b.ztw", "a.ztw", "x.zth"}, 0, "", ""},
       {0, "", Create::NotShown},
       {"a.ztw", 1, {"a.ztw", "b.ztw", "x.zth"}, "a.ztw", "", IDC_WEEK_COMBO, 1}},
      {"no name, schedule plans only",
       {{"b.zth", "a.zth"}, 0, "", ""},
       {0, "", Create::NotShown},
       {"a.zth", 0, {"a.zth", "b.zth"}, "", "a.zth", IDC_SCHEDULE_COMBO, 2}},
      {"no name, no plans", {{}, 0, "", ""}, {0, "", Create::NotShown}, {"", 0, {}, "", "", 0, 0}},
      {"pair, both present",
       {{"aa_desk.ztw", "aa_desk.zth", "other.ztw"}, 1, "AA_Desk.ZTW", "AA_Desk.ZTH"},
       {0, "", Create::NotShown},
       {"aa_desk.ztw",
        1,
        {"aa_desk.zth", "aa_desk.ztw", "other.ztw"},
        "aa_desk.ztw",
        "aa_desk.zth",
        IDC_WEEK_COMBO,
        1}},
      {"pair, both missing, both created",
       {{}, 1, "AA_Desk.ZTW", "AA_Desk.ZTH"},
       {0, "", Create::Both},
       {"aa_desk.ztw",
        1,
        {"aa_desk.zth", "aa_desk.ztw"},
        "aa_desk.ztw",
        "aa_desk.zth",
        IDC_WEEK_COMBO,
        0}},
      {"pair, both missing, schedule created",
       {{"z.ztw"}, 2, "ZTA_Desk.ZTW", "ZTA_Desk.ZTH"},
       {0, "", Create::Schedule},
       {"zta_desk.zth",
        0,
        {"z.ztw", "zta_desk.zth"},
        "z.ztw",
        "zta_desk.zth",
        IDC_SCHEDULE_COMBO,
        0}},
      {"pair, both missing, cancelled",
       {{}, 1, "AA_Desk.ZTW", "AA_Desk.ZTH"},
       {0, "", Create::Cancel},
       {"aa_desk.ztw", 1, {}, "", "", 0, 0}},
      {"pair, week missing",
       {{"zta_desk.zth"}, 2, "ZTA_Desk.ZTW", "ZTA_Desk.ZTH"},
       {0, "", Create::NotShown},
       {"zta_desk.zth", 0, {"zta_desk.zth"}, "", "zta_desk.zth", IDC_SCHEDULE_COMBO, 2}},
      {"pair, schedule missing",
       {{"aa_desk.ztw"}, 1, "AA_Desk.ZTW", "AA_Desk.ZTH"},
       {0, "", Create::NotShown},
       {"aa_desk.ztw", 1, {"aa_desk.ztw"}, "aa_desk.ztw", "", IDC_WEEK_COMBO, 1}},
      {"week file missing, created",
       {{"x.zth"}, 3, "desk.ztw", ""},
       {IDYES, "The weekplan desk.ztw does not exist !\nWould you like to create it ?",
        Create::NotShown},
       {"desk.ztw", 1, {"desk.ztw", "x.zth"}, "desk.ztw", "", IDC_WEEK_COMBO, 0}},
      {"week file missing, not created",
       {{}, 3, "desk.ztw", ""},
       {IDNO, "The weekplan desk.ztw does not exist !\nWould you like to create it ?",
        Create::NotShown},
       {"desk.ztw", 1, {}, "", "", 0, 0}},
      {"week file present",
       {{"desk.ztw"}, 3, "desk.ztw", ""},
       {0, "", Create::NotShown},
       {"desk.ztw", 1, {"desk.ztw"}, "desk.ztw", "", IDC_WEEK_COMBO, 1}},
      {"schedule file missing, created",
       {{"a.ztw"}, 4, "", "desk.zth"},
       {IDYES, "The scheduleplan desk.zth does not exist !\nWould you like to create it ?",
        Create::NotShown},
       {"desk.zth", 0, {"a.ztw", "desk.zth"}, "a.ztw", "desk.zth", IDC_SCHEDULE_COMBO, 0}},
      {"bare name, week missing",
       {{"desk.zth"}, 5, "desk.ZTW", "desk.ZTH"},
       {0, "", Create::NotShown},
       {"desk.ztw", 1, {"desk.zth"}, "", "desk.zth", IDC_SCHEDULE_COMBO, 0}},
      {"bare name, schedule missing, not created",
       {{"desk.ztw"}, 5, "desk.ZTW", "desk.ZTH"},
       {IDNO, "The scheduleplan desk.ZTH does not exist !\nWould you like to create it ?",
        Create::NotShown},
       {"desk.ztw", 1, {"desk.ztw"}, "desk.ztw", "", IDC_WEEK_COMBO, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one working directory, so the plan files of the previous case are removed
    // first.
    for (const std::string& file : PlanFiles())
      DeleteFileA(file.c_str());
    for (const std::string& file : c.before.files)
      ASSERT_TRUE(work.Write(file, file.back() == 'w' ? kWeek : kSchedule));
    ResetSchedulerValues();
    ResetPlanModel();
    ResetPlanListValues();
    planMode = c.before.mode;
    ScriptedPresenter boxes;
    // An answer is queued only when a question is expected.
    if (c.asked.answer)
      boxes.Answer(c.asked.answer);
    CSchedulerDlg window;
    // The plan names are set before DoModal, in place of those start-up hands over.
    window.m_weekPlan = c.before.weekPlan;
    window.m_schedulePlan = c.before.schedulePlan;
    std::vector<AppFixture::Step> opening;
    bool offered = false;
    if (c.asked.create != Create::NotShown) {
      // The step returns false unless the handle it receives is the Create plan dialog. offered
      // records that the dialog was shown and is compared after the run.
      opening.push_back([&](HWND dialog) {
        if (!dialog || dialog != FindDialog("Create plan"))
          return false;
        offered = true;
        if (c.asked.create == Create::Cancel) {
          Click(dialog, IDCANCEL);
          return true;
        }
        if (c.asked.create == Create::Week || c.asked.create == Create::Both)
          CheckDlgButton(dialog, IDC_CREATE_WEEK_CHECK, BST_CHECKED);
        if (c.asked.create == Create::Schedule || c.asked.create == Create::Both)
          CheckDlgButton(dialog, IDC_CREATE_SCHEDULE_CHECK, BST_CHECKED);
        Click(dialog, IDOK);
        return true;
      });
    }
    RunWindow(window, opening, {[&](HWND w) {
                EXPECT_STREQ(c.after.current, planPath);
                EXPECT_EQ(c.after.week, weekPlanActive);
                // loadedPlanPath must stay empty in every case.
                EXPECT_STREQ("", loadedPlanPath);
                EXPECT_EQ(c.after.weekShown, Shown(w, IDC_WEEK_COMBO));
                EXPECT_EQ(c.after.scheduleShown, Shown(w, IDC_SCHEDULE_COMBO));
                if (c.after.focus) {
                  EXPECT_EQ(GetDlgItem(w, c.after.focus), GetFocus());
                }
                EXPECT_EQ(c.after.rows, window.m_entryList.GetItemCount());
                // For example, a week plan "a.ztw" expects the group caption "Weekplan: a.ztw".
                std::string caption = c.after.week ? "Weekplan: " : "Scheduleplan: ";
                EXPECT_EQ(caption + c.after.current, WindowText(GetDlgItem(w, IDC_PLAN_GROUP)));
                return true;
              }});
    EXPECT_EQ(c.asked.create != Create::NotShown, offered);
    EXPECT_EQ(c.after.files, PlanFiles());
    std::string asked;
    // Only yes/no boxes count as questions. They must carry the confirm caption and make the first
    // button, Yes, the default.
    for (const MessageRequest& box : boxes.Boxes()) {
      if (ScriptedPresenter::Buttons(box) == MB_YESNO) {
        asked = box.text;
        EXPECT_EQ("Please confirm ...", box.caption);
        EXPECT_EQ(static_cast<UINT>(MB_DEFBUTTON1), ScriptedPresenter::DefaultButton(box));
      }
    }
    EXPECT_EQ(c.asked.question, asked);
    // Exactly one box when a question is expected, so an opening that asks nothing shows no box at
    // all.
    EXPECT_EQ(c.asked.answer ? 1u : 0u, boxes.Boxes().size());
  }
}

} // namespace
