// PlanSelectionTest.cpp - choosing a plan in a selector or moving the focus into one, and the
// two "New" buttons with their dialogs, on the real main window.
#include "app/COverviewWnd.h"
#include "app/CSchedulerDlg.h"
#include "app/PlanListValues.h"
#include "app/SchedulerValues.h"
#include "plan/PlanModel.h"
#include "plan/PlanWriter.h"
#include "platform/TextTools.h"
#include "resources/resource.h"
#include "tests/app/AppFixture.h"
#include "tests/testing/DialogScript.h"
#include "tests/testing/ScriptedPresenter.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

const char* const kWeekPlan = "0 , 00:00 - 00:00 , x;\r\n1 , 08:00 - 09:00 , a;\r\n"
                              "2 , 08:00 - 09:00 , b;\r\n";
const char* const kSchedulePlan = "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , y;\r\n"
                                  "24.12.2026 , 00:00 - 26.12.2026 , 23:59 , Christmas;\r\n";

class PlanSelection : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    ResetPlanListValues();
    work.Write("a.ztw", kWeekPlan);
    work.Write("b.zth", kSchedulePlan);
  }

  // Opens the main window, fills the selectors with nothing selected and the focus on "Add",
  // runs `steps` one tick apart and closes the window.
  void Run(std::vector<std::function<bool(CSchedulerDlg&)>> steps) {
    // Each window starts as the program does: no plan loaded.
    ResetPlanModel();
    ResetPlanListValues();
    CSchedulerDlg window;
    DialogScript script(8000);
    // Shown and active: activating the window puts the focus into a selector, which takes the
    // controls into the members; the steps come after that.
    script.Then([&] {
      HWND w = window.GetSafeHwnd();
      return w && IsWindowVisible(w) && IsChild(w, GetFocus());
    });
    script.Do([&] {
      firstScan = 0;
      SetFocus(window.GetDlgItem(IDC_ADD_BUTTON));
      window.ScanPlans();
    });
    for (auto& step : steps)
      script.Then([&window, step] { return step(window); });
    script.Do([&] { CancelAllDialogs(); });
    script.Start();
    window.DoModal();
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(script.TimedOut()) << script.Failure();
  }

  // The window shows `plan` as current: its kind, columns, rows, caption and default text.
  static void ExpectCurrent(CSchedulerDlg& w, const char* plan, int weekPlan, int rows,
                            const char* defaultText) {
    EXPECT_STREQ(planPath, plan);
    EXPECT_EQ(weekPlanActive, weekPlan);
    EXPECT_EQ(columnCount, weekPlan ? 4 : 6);
    EXPECT_EQ(w.m_entryList.GetItemCount(), rows);
    EXPECT_EQ(ItemText(w.GetSafeHwnd(), IDC_PLAN_GROUP),
              std::string(weekPlan ? "Weekplan: " : "Scheduleplan: ") + plan);
    EXPECT_EQ(ItemText(w.GetSafeHwnd(), IDC_DEFAULT_TEXT_EDIT), defaultText);
  }

  // Chooses the week plan a.ztw as a user does and checks that it is current.
  static bool ChooseWeekPlan(CSchedulerDlg& w) {
    ChooseComboRow(w.GetSafeHwnd(), IDC_WEEK_COMBO, w.m_weekCombo.FindPrefix("a.ztw"));
    ExpectCurrent(w, "a.ztw", 1, 2, "x");
    EXPECT_STREQ(loadedPlanPath, "a.ztw");
    return true;
  }

  // Presses the "New" button `button`, and once the dialog `caption` shows, types `name` into
  // its field and presses Create.
  static std::vector<std::function<bool(CSchedulerDlg&)>> New(int button, const char* caption,
                                                              std::string name) {
    return {[button](CSchedulerDlg& w) {
              Click(w.GetSafeHwnd(), button);
              return true;
            },
            [caption, name](CSchedulerDlg&) {
              HWND d = FindDialog(caption);
              if (!d)
                return false;
              EXPECT_EQ(ItemText(d, IDC_PLAN_NAME_EDIT), "");
              SetItemText(d, IDC_PLAN_NAME_EDIT, name);
              Click(d, IDOK);
              return true;
            }};
  }

  // The dialog has closed and the main window is the one to act on again.
  static bool BackInWindow(CSchedulerDlg& w) { return ActiveDialog() == w.GetSafeHwnd(); }

  bool Exists(const std::string& name) const {
    return GetFileAttributesA(work.File(name).c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  // How many files of the working directory bear `name`, letter case ignored.
  int FilesNamed(const char* name) const {
    int count = 0;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(work.File("*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
      return 0;
    do
      count += lstrcmpiA(found.cFileName, name) == 0 ? 1 : 0;
    while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
  }

  static std::string Shown(const ComboBox& combo) {
    int row = combo.GetCurSel();
    return row < 0 ? "" : combo.GetLBText(row);
  }
};

using Steps = std::vector<std::function<bool(CSchedulerDlg&)>>;

Steps operator+(Steps first, const Steps& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST_F(PlanSelection, FocusIntoSelectorLoadsItsPlanWithoutSelectionChange) {
  Run({ChooseWeekPlan, [](CSchedulerDlg& w) {
         w.m_scheduleCombo.SetCurSel(0); // shows b.zth; no selection change is sent
         EXPECT_STREQ(planPath, "a.ztw");
         SetFocus(w.m_scheduleCombo.GetSafeHwnd());
         ExpectCurrent(w, "b.zth", 0, 1, "y");
         EXPECT_STREQ(loadedPlanPath, "b.zth");
         // Back into the week selector, which still shows a.ztw: the week plan again.
         SetFocus(w.m_weekCombo.GetSafeHwnd());
         ExpectCurrent(w, "a.ztw", 1, 2, "x");
         return true;
       }});
}

TEST_F(PlanSelection, FocusIntoSelectorShowingNothingChangesNothing) {
  Run({ChooseWeekPlan, [](CSchedulerDlg& w) {
         EXPECT_EQ(w.m_scheduleCombo.GetCurSel(), -1);
         SetFocus(w.m_scheduleCombo.GetSafeHwnd());
         ExpectCurrent(w, "a.ztw", 1, 2, "x");
         EXPECT_STREQ(loadedPlanPath, "a.ztw");
         return true;
       }});
}

TEST_F(PlanSelection, ChoosingTheShownPlanAgainLoadsOnlyAfterACreation) {
  auto chooseAgain = [](int rows) {
    return [rows](CSchedulerDlg& w) {
      ChooseComboRow(w.GetSafeHwnd(), IDC_WEEK_COMBO, w.m_weekCombo.FindPrefix("a.ztw"));
      EXPECT_STREQ(planPath, "a.ztw");
      EXPECT_EQ(w.m_entryList.GetItemCount(), rows);
      return true;
    };
  };
  Run(Steps{ChooseWeekPlan,
            [this](CSchedulerDlg&) {
              // Changed behind the window's back: only a load would show the third entry.
              work.Write("a.ztw", std::string(kWeekPlan) + "3 , 10:00 - 11:00 , c;\r\n");
              return true;
            },
            chooseAgain(2)} +
      New(IDC_NEW_SCHEDULE_BUTTON, "New Schedule Plan", "spring") +
      Steps{BackInWindow,
            [](CSchedulerDlg&) {
              EXPECT_STREQ(planPath, "spring.zth");
              EXPECT_STREQ(loadedPlanPath, "");
              return true;
            },
            [](CSchedulerDlg& w) {
              // The week selector shows nothing after the creation; choosing a.ztw loads it.
              EXPECT_EQ(w.m_weekCombo.GetCurSel(), -1);
              return true;
            },
            chooseAgain(3)});
}

TEST_F(PlanSelection, NewSchedulePlanIsCreatedListedSelectedAndCurrent) {
  ScriptedPresenter boxes;
  Run(Steps{ChooseWeekPlan} + New(IDC_NEW_SCHEDULE_BUTTON, "New Schedule Plan", "Holidays") +
      Steps{BackInWindow, [&](CSchedulerDlg& w) {
              EXPECT_TRUE(boxes.Boxes().empty());
              EXPECT_EQ(work.Read("holidays.zth"), PlanTemplate("holidays.zth", false));
              ExpectCurrent(w, "holidays.zth", 0, 0, "");
              EXPECT_STREQ(loadedPlanPath, "");
              EXPECT_EQ(w.m_schedulePlan, "holidays.zth");
              EXPECT_EQ(Shown(w.m_scheduleCombo), "holidays.zth");
              EXPECT_EQ(w.m_scheduleCombo.FindPrefix("b.zth"), 0); // still listed beside it
              EXPECT_EQ(Shown(w.m_weekCombo), "");
              return true;
            }});
}

TEST_F(PlanSelection, NewWeekPlanNamesTheFileFromWhatWasEntered) {
  struct Case {
    const char* entered;
    const char* file;
    bool listed; // the selector lists only names ending in the plan extension
  } cases[] = {
      {"X.ZTW", "x.ztw", true},
      {"a.ztw.old", "a.ztw.old", false},
      {"Night", "night.ztw", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entered);
    ScriptedPresenter boxes;
    Run(Steps{ChooseWeekPlan} + New(IDC_NEW_WEEK_BUTTON, "New week plan", c.entered) +
        Steps{BackInWindow, [&](CSchedulerDlg& w) {
                EXPECT_TRUE(boxes.Boxes().empty());
                EXPECT_EQ(work.Read(c.file), PlanTemplate(c.file, true));
                EXPECT_FALSE(Exists(std::string(c.file) + ".ztw"));
                ExpectCurrent(w, c.file, 1, 0, "");
                EXPECT_EQ(Shown(w.m_weekCombo), c.listed ? c.file : "");
                EXPECT_EQ(w.m_weekCombo.FindPrefix(c.file) >= 0, c.listed);
                EXPECT_EQ(Shown(w.m_scheduleCombo), "");
                return true;
              }});
    DeleteFileA(work.File(c.file).c_str());
  }
}

TEST_F(PlanSelection, NewWeekPlanStartsWithAnEmptyDefaultLineInTheModelOnly) {
  Run(New(IDC_NEW_WEEK_BUTTON, "New week plan", "zta_Night") +
      Steps{BackInWindow, [this](CSchedulerDlg&) {
              EXPECT_STREQ(planPath, "zta_night.ztw");
              EXPECT_EQ(weekEntries[0].day, 0);
              EXPECT_STREQ(weekEntries[0].begin, "00:00");
              EXPECT_STREQ(weekEntries[0].end, "00:00");
              EXPECT_STREQ(weekEntries[0].action, "");
              // The file keeps the template's default line until the plan is next written.
              EXPECT_NE(work.Read("zta_night.ztw").find("\r\n0 , 00:00 - 00:00 , 0;"),
                        std::string::npos);
              return true;
            }});
}

// The "New" dialogs refuse, with a warning, what they cannot create; the dialog stays open
// with the name, and the current plan and the files stay as they were.
TEST_F(PlanSelection, NewDialogRefusesWhatItCannotCreate) {
  ASSERT_TRUE(CreateDirectoryA(work.File("folder.zth").c_str(), nullptr));
  struct Case {
    int button;
    const char* caption;
    const char* entered;
    const char* message; // the start of the warning
  } cases[] = {
      {IDC_NEW_WEEK_BUTTON, "New week plan", "", "Please enter a valid week plan name first."},
      {IDC_NEW_SCHEDULE_BUTTON, "New Schedule Plan", "",
       "Please enter a valid schedule plan name first."},
      // One character more than a plan name field holds with the extension.
      {IDC_NEW_WEEK_BUTTON, "New week plan", "abcdefghijklmnopqrstuvwxyz0123456789",
       "A plan's file name, with its extension, has at most 39 characters"},
      {IDC_NEW_WEEK_BUTTON, "New week plan", "..\\x", "A plan name is a plain file name"},
      {IDC_NEW_SCHEDULE_BUTTON, "New Schedule Plan", "c:\\temp\\x",
       "A plan name is a plain file name"},
      // A device: the system would open it instead of a file.
      {IDC_NEW_WEEK_BUTTON, "New week plan", "Con", "A plan name is a plain file name"},
      // A folder where the plan file should go: the reason comes from the plan files' warning.
      {IDC_NEW_SCHEDULE_BUTTON, "New Schedule Plan", "Folder",
       "The plan folder.zth could not be created."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entered);
    ScriptedPresenter boxes;
    bool stillOpen = false;
    std::string field;
    Run(Steps{ChooseWeekPlan} + New(c.button, c.caption, c.entered) +
        Steps{[&](CSchedulerDlg&) {
                HWND d = FindDialog(c.caption);
                stillOpen = d != nullptr;
                if (d) {
                  field = ItemText(d, IDC_PLAN_NAME_EDIT);
                  Click(d, IDCANCEL);
                }
                return true;
              },
              BackInWindow});
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(field, c.entered);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text.find(c.message), 0u) << boxes.Boxes()[0].text;
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error !");
    EXPECT_EQ(ScriptedPresenter::Icon(boxes.Boxes()[0]), static_cast<UINT>(MB_ICONWARNING));
    EXPECT_STREQ(planPath, "a.ztw");
    EXPECT_EQ(weekPlanActive, 1);
    EXPECT_FALSE(Exists("x.ztw"));
    EXPECT_FALSE(Exists("..\\x.ztw"));
    // Listed, not asked for by name: the system answers for a device name as for a file.
    EXPECT_EQ(FilesNamed((std::string(c.entered) + ".ztw").c_str()), 0);
  }
  RemoveDirectoryA(work.File("folder.zth").c_str());
}

TEST_F(PlanSelection, ExistingPlanIsReplacedOnlyWhenTheUserAgrees) {
  // Letter case is ignored: "KEEP" names the plan Keep.ztw.
  const std::string entries = "0 , 00:00 - 00:00 , x;\r\n1 , 08:00 - 09:00 , kept;\r\n";
  work.Write("Keep.ztw", entries);
  struct Case {
    int answer;
    bool replaced;
  } cases[] = {{IDNO, false}, {IDYES, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer == IDYES ? "Yes" : "No");
    ScriptedPresenter boxes;
    boxes.Answer(c.answer);
    bool stillOpen = false;
    std::string field;
    Run(Steps{ChooseWeekPlan} + New(IDC_NEW_WEEK_BUTTON, "New week plan", "KEEP") +
        Steps{[&](CSchedulerDlg&) {
                HWND d = FindDialog("New week plan");
                stillOpen = d != nullptr;
                if (d) {
                  field = ItemText(d, IDC_PLAN_NAME_EDIT);
                  Click(d, IDCANCEL);
                }
                return true;
              },
              BackInWindow});
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const MessageRequest& box = boxes.Boxes()[0];
    EXPECT_EQ(box.text,
              "The plan keep.ztw already exists.\nDo you want to replace it with an empty plan?");
    EXPECT_EQ(box.caption, "Please confirm ...");
    EXPECT_EQ(ScriptedPresenter::Buttons(box), static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(ScriptedPresenter::DefaultButton(box), static_cast<UINT>(MB_DEFBUTTON2));
    EXPECT_EQ(stillOpen, !c.replaced);
    if (!c.replaced) {
      EXPECT_EQ(field, "KEEP");
      EXPECT_EQ(work.Read("Keep.ztw"), entries);
      EXPECT_STREQ(planPath, "a.ztw");
    } else {
      EXPECT_EQ(work.Read("keep.ztw"), PlanTemplate("keep.ztw", true));
      EXPECT_EQ(FilesNamed("keep.ztw"), 1); // replaced, not written beside it
      EXPECT_STREQ(planPath, "keep.ztw");
      EXPECT_EQ(columnCount, 4);
    }
  }
}

// The texts of a scene, and the labels of its boxes that show entries.
std::vector<std::string> SceneTexts(const Scene& scene) {
  std::vector<std::string> texts;
  for (const SceneText& text : scene.texts)
    texts.push_back(text.text);
  return texts;
}

std::vector<std::string> EntryLabels(const Scene& scene) {
  std::vector<std::string> labels;
  for (const SceneBox& box : scene.boxes)
    if (!box.tip.empty() && box.paint != Paint::Default) // legend samples have no tip
      labels.push_back(box.label);
  return labels;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A folder without plans opens with no current plan, and the overview says so.
TEST_F(PlanSelection, OverviewWithoutAPlanSaysSo) {
  ASSERT_EQ(0, std::remove(work.File("a.ztw").c_str()));
  ASSERT_EQ(0, std::remove(work.File("b.zth").c_str()));
  HWND overview = nullptr;
  Run({[](CSchedulerDlg& w) {
         PostMessageA(w.GetSafeHwnd(), WM_SYSCOMMAND, IDM_OVERVIEW, 0);
         return true;
       },
       [&](CSchedulerDlg&) {
         overview = planOverview.GetSafeHwnd();
         if (!overview || !IsWindowVisible(overview))
           return false;
         EXPECT_EQ(WindowText(overview), "Plan overview");
         EXPECT_TRUE(Contains(SceneTexts(planOverview.CurrentScene()),
                              "No plan is chosen. Please create or choose a plan first."));
         SendMessageA(overview, WM_KEYDOWN, VK_ESCAPE, 0);
         return true;
       }});
}

TEST_F(PlanSelection, OverviewFromTheSystemMenuFollowsTheCurrentPlanAndClosesOnEscape) {
  HWND overview = nullptr;
  Run({[](CSchedulerDlg& w) {
         HMENU menu = GetSystemMenu(w.GetSafeHwnd(), FALSE);
         char text[64] = "";
         GetMenuStringA(menu, IDM_OVERVIEW, text, sizeof text, MF_BYCOMMAND);
         EXPECT_STREQ(text, "Plan overview...");
         PostMessageA(w.GetSafeHwnd(), WM_SYSCOMMAND, IDM_OVERVIEW, 0);
         return true;
       },
       [&](CSchedulerDlg& w) {
         overview = planOverview.GetSafeHwnd();
         if (!overview || !IsWindowVisible(overview))
           return false;
         EXPECT_EQ(GetWindow(overview, GW_OWNER), w.GetSafeHwnd());
         // The plan the opening made current.
         EXPECT_EQ(WindowText(overview), "Plan overview - a.ztw");
         const Scene& scene = planOverview.CurrentScene();
         EXPECT_EQ(EntryLabels(scene), (std::vector<std::string>{"a", "b"}));
         EXPECT_TRUE(Contains(SceneTexts(scene), "Monday"));
         EXPECT_TRUE(Contains(SceneTexts(scene), "Default action: x"));
         return true;
       },
       [](CSchedulerDlg& w) {
         ChooseComboRow(w.GetSafeHwnd(), IDC_SCHEDULE_COMBO, w.m_scheduleCombo.FindPrefix("b.zth"));
         return true;
       },
       [&](CSchedulerDlg&) {
         EXPECT_EQ(WindowText(overview), "Plan overview - b.zth");
         const std::vector<std::string> texts = SceneTexts(planOverview.CurrentScene());
         EXPECT_FALSE(Contains(texts, "Monday"));
         EXPECT_TRUE(Contains(texts, "Default action: y"));
         // Twelve months from this one: January is always among them.
         EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                 [](const std::string& t) { return t.rfind("January ", 0) == 0; }));
         SendMessageA(overview, WM_KEYDOWN, VK_ESCAPE, 0);
         EXPECT_EQ(planOverview.GetSafeHwnd(), nullptr);
         EXPECT_FALSE(IsWindow(overview));
         return true;
       },
       [](CSchedulerDlg& w) {
         // Closing the overview leaves the main window as it was.
         EXPECT_STREQ(planPath, "b.zth");
         EXPECT_TRUE(IsWindowVisible(w.GetSafeHwnd()));
         return true;
       }});
}

} // namespace
