// EntryCommandsTest.cpp - Add, Edit, Delete and the double-click on the real main window under
// Wine: what each asks and opens, the plan file's bytes after every change, and the list
// rebuilt from the file with no row selected.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/CSchedulerDlg.h"
#include "app/PlanListValues.h"
#include "app/SchedulerValues.h"
#include "editing/EditingState.h"
#include "plan/PlanModel.h"
#include "plan/ScheduleOrder.h"
#include "plan/WeekOrder.h"
#include "platform/TextTools.h"
#include "resources/resource.h"
#include "tests/editing/EditingFixture.h"
#include "tests/testing/DialogScript.h"
#include "tests/testing/ScriptedPresenter.h"

namespace {

// The year in local time. The add test below chooses the next year in the year combos.
int ThisYear() {
  std::time_t now = std::time(nullptr);
  return std::localtime(&now)->tm_year + 1900;
}

using Rows = std::vector<std::string>;
using Step = std::function<bool(HWND)>;

// A plain week plan in the writer's own form, so that a write changes only what was edited.
const std::string kDeskLines[] = {
    "0 , 00:00 - 00:00 , Closed;\r\n",
    "1 , 08:00 - 12:00 , Hello;\r\n",
    "1 , 13:00 - 17:00 , Afternoon;\r\n",
    "3 , 07:30 - 18:05 , Long day;\r\n",
};

// The lines `which` of a plan, in that order.
template <std::size_t N>
std::string Pick(const std::string (&lines)[N], std::initializer_list<int> which) {
  // Joins the chosen lines in the order given, so a test can skip or reorder lines.
  std::string text;
  for (int i : which)
    text += lines[i];
  return text;
}

std::string Lines(std::initializer_list<int> which) {
  return Pick(kDeskLines, which);
}

// Each test drives a real CSchedulerDlg through a DialogScript. m_window is set only while the
// window exists.
class EntryCommands : public EditingFixture {
protected:
  // Opens the main window with `plan` current (written from `bytes` first), runs `steps`
  // inside it, each a tick apart, and closes it.
  void Run(const char* plan, const std::string& bytes, const std::vector<Step>& steps) {
    // An empty plan name writes no file, and the window starts with planPath cleared, which gives
    // the no-plan case.
    if (*plan) {
      ASSERT_TRUE(work.Write(plan, bytes));
    }
    CSchedulerDlg window;
    DialogScript script(10000);
    // The script first waits for the window to be visible, then makes the plan current, then runs
    // each step until it returns true, and finally posts IDCANCEL. DoModal returns only after that
    // cancel, which is why the script is started before it.
    script.Then([&] { return window.GetSafeHwnd() && IsWindowVisible(window.GetSafeHwnd()); });
    script.Do([&] {
      if (*plan)
        MakeCurrent(window, plan);
      else
        planPath[0] = '\0';
    });
    for (const Step& step : steps)
      script.Then([&window, step] { return step(window.GetSafeHwnd()); });
    script.Do([&] { PostMessageA(window.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0); });
    script.Start();
    window.DoModal();
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(script.TimedOut()) << script.Failure();
    // The window is local and is destroyed when Run returns, so the pointer must not outlive it.
    m_window = nullptr;
  }

  // Makes `name` current as the window's chain does: tag, columns, entries.
  void MakeCurrent(CSchedulerDlg& w, const char* name) {
    m_window = &w;
    CopyText(planPath, name);
    weekPlanActive = ContainsText(name, ".ztw") ? 1 : 0;
    actionKind = kActionUnknown;
    w.ReadActionTag();
    alarmPlan = 0;
    w.SetupColumns(weekPlanActive);
    w.LoadPlan(weekPlanActive);
  }

  Rows Row(int row) const {
    Rows cells;
    for (int c = 0; c < columnCount; ++c)
      cells.push_back(m_window->m_entryList.GetItemText(row, c));
    return cells;
  }
  int RowCount() const { return m_window->m_entryList.GetItemCount(); }
  // Returns -1 when no row is selected.
  int Selected() const { return m_window->m_entryList.GetNextItem(-1, LVNI_SELECTED); }
  void Select(int row) const { m_window->m_entryList.SelectRow(row); }
  // After a change: the file holds `bytes`, the list shows `cells` in `row` and was rebuilt
  // from the file, so no row is selected.
  void ExpectRebuilt(const char* plan, const std::string& bytes, int row, const Rows& cells) {
    EXPECT_EQ(bytes, work.Read(plan));
    EXPECT_EQ(cells, Row(row));
    EXPECT_EQ(-1, Selected());
  }

  CSchedulerDlg* m_window = nullptr;
};

// Waits for the entry dialog captioned `caption`, then runs `body` on it.
Step InDialog(const char* caption, std::function<void(HWND)> body) {
  return [caption, body](HWND) {
    HWND dialog = FindDialog(caption);
    if (!dialog)
      return false;
    body(dialog);
    return true;
  };
}

// Waits until the main window is the active dialog again.
Step BackInWindow() {
  return [](HWND w) { return ActiveDialog() == w; };
}

// Add ignores the selected row: the dialog opens in add mode with an empty action. The new Monday
// 12:30 entry is written between the Monday 08:00 and 13:00 lines. The default line is not a list
// row, so the new entry lands in row 1 and there are 4 rows.
TEST_F(EntryCommands, AddWritesThePlanAndRebuildsTheList) {
  ScriptedPresenter boxes;
  Run("desk.ztw", Lines({0, 1, 2, 3}),
      {[&](HWND w) {
         Select(0);
         Click(w, IDC_ADD_BUTTON);
         return true;
       },
       InDialog("Add new entry",
                [&](HWND d) {
                  EXPECT_EQ(1, addMode);
                  EXPECT_EQ("", ItemText(d, IDC_ACTION_TEXT_EDIT));
                  EXPECT_TRUE(Choose(d, IDC_WEEKDAY_COMBO, "Monday"));
                  EXPECT_TRUE(Choose(d, IDC_BEGIN_HOUR_COMBO, "12"));
                  EXPECT_TRUE(Choose(d, IDC_BEGIN_MINUTE_COMBO, "30"));
                  EXPECT_TRUE(Choose(d, IDC_END_HOUR_COMBO, "13"));
                  EXPECT_TRUE(Choose(d, IDC_END_MINUTE_COMBO, "00"));
                  SetItemText(d, IDC_ACTION_TEXT_EDIT, "Lunch");
                  Click(d, IDOK);
                }),
       BackInWindow(),
       [&](HWND) {
         ExpectRebuilt("desk.ztw", Lines({0, 1}) + "1 , 12:30 - 13:00 , Lunch;\r\n" + Lines({2, 3}),
                       1, {"Monday", "12:30", "13:00", "Lunch"});
         EXPECT_EQ(4, RowCount());
         return true;
       }});
  EXPECT_TRUE(boxes.Boxes().empty());
}

// List row 2 is the Wednesday entry, which sits in slot 3 because slot 0 holds the default line.
// Changing only the begin hour rewrites only that line.
TEST_F(EntryCommands, EditFillsTheDialogFromTheRowWhicheverWayItStarts) {
  struct Case {
    const char* name;
    std::function<void(HWND)> start;
  } ways[] = {
      {"Edit button", [](HWND w) { Click(w, IDC_EDIT_BUTTON); }},
      // Enter presses the default button, Edit.
      {"Enter in the list",
       [](HWND w) { PostMessageA(GetDlgItem(w, IDC_ENTRY_LIST), WM_KEYDOWN, VK_RETURN, 0); }},
      {"double-click",
       [](HWND w) {
         // LVM_GETITEMRECT takes the rectangle kind in `left`. The clicks land 10 pixels into row
         // 2 at its vertical middle, in the down, up, double-click, up order of a real
         // double-click.
         HWND list = GetDlgItem(w, IDC_ENTRY_LIST);
         RECT row{LVIR_BOUNDS, 0, 0, 0};
         SendMessageA(list, LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row));
         LPARAM at = MAKELPARAM(row.left + 10, (row.top + row.bottom) / 2);
         PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
         PostMessageA(list, WM_LBUTTONUP, 0, at);
         PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
         PostMessageA(list, WM_LBUTTONUP, 0, at);
       }},
  };
  for (const Case& way : ways) {
    SCOPED_TRACE(way.name);
    ScriptedPresenter boxes;
    Run("desk.ztw", Lines({0, 1, 2, 3}),
        {[&](HWND w) {
           Select(2);
           // Focus is put on the list so that the posted Enter reaches it.
           SetFocus(GetDlgItem(w, IDC_ENTRY_LIST));
           way.start(w);
           return true;
         },
         InDialog("Edit entry",
                  [&](HWND d) {
                    EXPECT_EQ(0, addMode);
                    EXPECT_EQ(3, currentSlot);
                    EXPECT_EQ("Wednesday", ComboChoice(d, IDC_WEEKDAY_COMBO));
                    EXPECT_EQ("07", ComboChoice(d, IDC_BEGIN_HOUR_COMBO));
                    EXPECT_EQ("30", ComboChoice(d, IDC_BEGIN_MINUTE_COMBO));
                    EXPECT_EQ("18", ComboChoice(d, IDC_END_HOUR_COMBO));
                    EXPECT_EQ("05", ComboChoice(d, IDC_END_MINUTE_COMBO));
                    EXPECT_EQ("Long day", ItemText(d, IDC_ACTION_TEXT_EDIT));
                    EXPECT_TRUE(Choose(d, IDC_BEGIN_HOUR_COMBO, "06"));
                    SetItemText(d, IDC_ACTION_TEXT_EDIT, "Longer day");
                    Click(d, IDOK);
                  }),
         BackInWindow(),
         [&](HWND) {
           ExpectRebuilt("desk.ztw", Lines({0, 1, 2}) + "3 , 06:30 - 18:05 , Longer day;\r\n", 2,
                         {"Wednesday", "06:30", "18:05", "Longer day"});
           return true;
         }});
    EXPECT_TRUE(boxes.Boxes().empty());
  }
}

// Save & Next writes the edited entry and loads the next one, in this case Wednesday's "Long day".
// A later Cancel discards only the change made since then. Cancel alone writes nothing and does
// not rebuild the list.
TEST_F(EntryCommands, CancelWritesOnlyWhatSaveAndNextStored) {
  struct Case {
    const char* name;
    bool saveNext;
  } cases[] = {{"Cancel alone", false}, {"Save & Next, then Cancel", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Lines({0, 1, 2, 3});
    Run("desk.ztw", before,
        {[&](HWND w) {
           Select(1);
           Click(w, IDC_EDIT_BUTTON);
           return true;
         },
         InDialog("Edit entry",
                  [&](HWND d) {
                    SetItemText(d, IDC_ACTION_TEXT_EDIT, "Stored");
                    if (c.saveNext)
                      Click(d, IDC_SAVE_NEXT_BUTTON);
                  }),
         [&](HWND) {
           HWND d = FindDialog("Edit entry");
           if (c.saveNext) {
             EXPECT_EQ("Long day", ItemText(d, IDC_ACTION_TEXT_EDIT)); // the next entry
           }
           SetItemText(d, IDC_ACTION_TEXT_EDIT, "Dropped");
           Click(d, IDCANCEL);
           return true;
         },
         BackInWindow(),
         [&](HWND) {
           if (c.saveNext) {
             ExpectRebuilt("desk.ztw",
                           Lines({0, 1}) + "1 , 13:00 - 17:00 , Stored;\r\n" + Lines({3}), 1,
                           {"Monday", "13:00", "17:00", "Stored"});
           } else {
             // Neither written nor reloaded: the selection is still there.
             EXPECT_EQ(before, work.Read("desk.ztw"));
             EXPECT_EQ(1, Selected());
           }
           return true;
         }});
  }
}

// The question names the row's entry as day, times and action. Answering No changes neither the
// file nor the selection. Answering Yes removes the line and rebuilds the list with no row
// selected. The default line is not a row, so 3 rows drop to 2.
TEST_F(EntryCommands, DeleteAsksAndRemovesOnYesOnly) {
  struct Case {
    const char* name;
    int row;
    int answer;
    std::string question;
    std::string after;
    int rows;
  } cases[] = {
      {"No", 0, IDNO, "Do you want to delete the entry:\nMonday , 08:00 - 12:00 , Hello",
       Lines({0, 1, 2, 3}), 3},
      {"Yes", 0, IDYES, "Do you want to delete the entry:\nMonday , 08:00 - 12:00 , Hello",
       Lines({0, 2, 3}), 2},
      {"Yes, the last row", 2, IDYES,
       "Do you want to delete the entry:\nWednesday , 07:30 - 18:05 , Long day", Lines({0, 1, 2}),
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPresenter boxes;
    boxes.Answer(c.answer);
    Run("desk.ztw", Lines({0, 1, 2, 3}),
        {[&](HWND w) {
           Select(c.row);
           Click(w, IDC_DELETE_BUTTON);
           return true;
         },
         [&](HWND) {
           // The step waits until the confirmation box has been recorded.
           if (boxes.Boxes().empty())
             return false;
           EXPECT_EQ(c.after, work.Read("desk.ztw"));
           EXPECT_EQ(c.rows, RowCount());
           EXPECT_EQ(c.answer == IDNO ? c.row : -1, Selected());
           return true;
         }});
    ASSERT_EQ(1u, boxes.Boxes().size());
    const MessageRequest& box = boxes.Boxes()[0];
    EXPECT_EQ(c.question, box.text);
    EXPECT_EQ("Please confirm ...", box.caption);
    EXPECT_EQ(static_cast<UINT>(MB_YESNO), ScriptedPresenter::Buttons(box));
    EXPECT_EQ(static_cast<UINT>(MB_DEFBUTTON1), ScriptedPresenter::DefaultButton(box));
  }
}

// For a schedule row, the question quotes the entry's own date and time texts. List row 0 is the
// first line after the placeholder head.
TEST_F(EntryCommands, DeleteOfAScheduleRowNamesTheEntrysOwnTexts) {
  const std::string head = "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , Closed;\r\n";
  const std::string christmas = "24.12.2004 , 00:00 - 26.12.2004 , 23:59 , Holiday;\r\n";
  const std::string easter = "28.03.2005 , 08:00 - 28.03.2005 , 18:00 , Easter;\r\n";
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
    ScriptedPresenter boxes;
    boxes.Answer(answer);
    Run("holiday.zth", head + christmas + easter,
        {[&](HWND w) {
           Select(0);
           Click(w, IDC_DELETE_BUTTON);
           return true;
         },
         [&](HWND) {
           if (boxes.Boxes().empty())
             return false;
           EXPECT_EQ(head + (answer == IDYES ? "" : christmas) + easter, work.Read("holiday.zth"));
           EXPECT_EQ(answer == IDYES ? 1 : 2, RowCount());
           EXPECT_EQ(answer == IDYES ? "28.03.2005" : "24.12.2004", Row(0)[0]);
           return true;
         }});
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Do you want to delete the entry:\n24.12.2004 , 00:00 - 26.12.2004 , 23:59 , Holiday",
              boxes.Boxes()[0].text);
  }
}

// Removing the last entry leaves the file holding only the default line and leaves the list empty.
TEST_F(EntryCommands, DeletingTheOnlyEntryLeavesTheDefaultLine) {
  ScriptedPresenter boxes;
  boxes.Answer(IDYES);
  Run("desk.ztw", Lines({0, 1}),
      {[&](HWND w) {
         Select(0);
         Click(w, IDC_DELETE_BUTTON);
         return true;
       },
       [&](HWND) {
         if (boxes.Boxes().empty())
           return false;
         EXPECT_EQ(Lines({0}), work.Read("desk.ztw"));
         EXPECT_EQ(0, RowCount());
         return true;
       }});
}

// Each refused command records exactly one error box and opens no dialog. addMode and the plan
// file stay unchanged. The double-click case sends NM_DBLCLK straight to the window and checks
// that the notification result stays 0.
TEST_F(EntryCommands, CommandsWithoutASelectionOrAPlanOnlyWarn) {
  const char* editFirst = "Please select the entry you want to edit first.";
  const char* deleteFirst = "Please select the entry you want to delete first.";
  const char* noPlan = "No plan is chosen. Please create or choose a plan first.";
  struct Case {
    const char* name;
    const char* plan;
    int button; // 0: a double-click notification of the list
    const char* message;
  } cases[] = {
      {"Edit, no row", "desk.ztw", IDC_EDIT_BUTTON, editFirst},
      {"double-click, no row", "desk.ztw", 0, editFirst},
      {"Delete, no row", "desk.ztw", IDC_DELETE_BUTTON, deleteFirst},
      {"Add, no plan", "", IDC_ADD_BUTTON, noPlan},
      {"Edit, no plan", "", IDC_EDIT_BUTTON, noPlan},
      {"Delete, no plan", "", IDC_DELETE_BUTTON, noPlan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPresenter boxes;
    addMode = 7; // untouched by a refused command
    Run(c.plan, Lines({0, 1, 2, 3}),
        {[&](HWND w) {
           if (c.button) {
             Click(w, c.button);
           } else {
             NMHDR header{GetDlgItem(w, IDC_ENTRY_LIST), IDC_ENTRY_LIST,
                          static_cast<UINT>(NM_DBLCLK)};
             SendMessageA(w, WM_NOTIFY, IDC_ENTRY_LIST, reinterpret_cast<LPARAM>(&header));
             EXPECT_EQ(0, GetWindowLongPtrA(w, DWLP_MSGRESULT));
           }
           return true;
         },
         [&](HWND w) {
           if (boxes.Boxes().empty())
             return false;
           EXPECT_EQ(w, ActiveDialog()); // no dialog opened
           return true;
         }});
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(c.message, boxes.Boxes()[0].text);
    EXPECT_EQ("Error !", boxes.Boxes()[0].caption);
    EXPECT_EQ(7, addMode);
    // Only a case with a plan has a file to compare.
    if (*c.plan) {
      EXPECT_EQ(Lines({0, 1, 2, 3}), work.Read(c.plan));
    }
  }
}

// A plain schedule plan in the writer's own form.
const std::string kOfficeLines[] = {
    "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , Regular hours;\r\n",
    "05.03.2005 , 08:30 - 15.11.2006 , 17:45 , Holiday;\r\n",
    "24.12.2026 , 00:00 - 26.12.2026 , 23:59 , Christmas;\r\n",
};

std::string OfficeLines(std::initializer_list<int> which) {
  return Pick(kOfficeLines, which);
}

// Row 0 is slot 1. The day combos show texts such as "5.", and the month combos show names. The
// added entry is expected after the last line whatever the current year. Deleting row 1 then
// removes Christmas.
TEST_F(EntryCommands, ScheduleEditAddAndDeleteGoThroughTheScheduleDialog) {
  ScriptedPresenter boxes;
  boxes.Answer(IDYES);
  const std::string year = std::to_string(ThisYear() + 1);
  Run("office.zth", OfficeLines({0, 1, 2}),
      {[&](HWND w) {
         Select(0);
         Click(w, IDC_EDIT_BUTTON);
         return true;
       },
       InDialog("Edit entry",
                [&](HWND d) {
                  EXPECT_EQ(1, currentSlot);
                  EXPECT_EQ("5.", ComboChoice(d, IDC_BEGIN_DAY_COMBO));
                  EXPECT_EQ("March", ComboChoice(d, IDC_BEGIN_MONTH_COMBO));
                  EXPECT_EQ("2005", ComboChoice(d, IDC_BEGIN_YEAR_COMBO));
                  EXPECT_EQ("08", ComboChoice(d, IDC_BEGIN_HOUR_COMBO));
                  EXPECT_EQ("30", ComboChoice(d, IDC_BEGIN_MINUTE_COMBO));
                  EXPECT_EQ("15.", ComboChoice(d, IDC_END_DAY_COMBO));
                  EXPECT_EQ("November", ComboChoice(d, IDC_END_MONTH_COMBO));
                  EXPECT_EQ("2006", ComboChoice(d, IDC_END_YEAR_COMBO));
                  EXPECT_EQ("Holiday", ItemText(d, IDC_ACTION_TEXT_EDIT));
                  SetItemText(d, IDC_ACTION_TEXT_EDIT, "Closed");
                  Click(d, IDOK);
                }),
       BackInWindow(),
       [&](HWND w) {
         EXPECT_EQ(OfficeLines({0}) + "05.03.2005 , 08:30 - 15.11.2006 , 17:45 , Closed;\r\n" +
                       OfficeLines({2}),
                   work.Read("office.zth"));
         EXPECT_EQ(-1, Selected());
         Click(w, IDC_ADD_BUTTON);
         return true;
       },
       InDialog("Add new entry",
                [&](HWND d) {
                  EXPECT_TRUE(Choose(d, IDC_BEGIN_DAY_COMBO, "1."));
                  EXPECT_TRUE(Choose(d, IDC_BEGIN_MONTH_COMBO, "January"));
                  EXPECT_TRUE(Choose(d, IDC_BEGIN_YEAR_COMBO, year));
                  EXPECT_TRUE(Choose(d, IDC_BEGIN_HOUR_COMBO, "00"));
                  EXPECT_TRUE(Choose(d, IDC_BEGIN_MINUTE_COMBO, "00"));
                  EXPECT_TRUE(Choose(d, IDC_END_DAY_COMBO, "1."));
                  EXPECT_TRUE(Choose(d, IDC_END_MONTH_COMBO, "January"));
                  EXPECT_TRUE(Choose(d, IDC_END_YEAR_COMBO, year));
                  EXPECT_TRUE(Choose(d, IDC_END_HOUR_COMBO, "23"));
                  EXPECT_TRUE(Choose(d, IDC_END_MINUTE_COMBO, "59"));
                  SetItemText(d, IDC_ACTION_TEXT_EDIT, "New year");
                  Click(d, IDOK);
                }),
       BackInWindow(),
       [&](HWND w) {
         EXPECT_EQ(OfficeLines({0}) + "05.03.2005 , 08:30 - 15.11.2006 , 17:45 , Closed;\r\n" +
                       OfficeLines({2}) + "01.01." + year + " , 00:00 - 01.01." + year +
                       " , 23:59 , New year;\r\n",
                   work.Read("office.zth"));
         EXPECT_EQ(3, RowCount());
         Select(1);
         Click(w, IDC_DELETE_BUTTON);
         return true;
       },
       [&](HWND) {
         if (boxes.Boxes().empty())
           return false;
         EXPECT_EQ(OfficeLines({0}) + "05.03.2005 , 08:30 - 15.11.2006 , 17:45 , Closed;\r\n" +
                       "01.01." + year + " , 00:00 - 01.01." + year + " , 23:59 , New year;\r\n",
                   work.Read("office.zth"));
         EXPECT_EQ(2, RowCount());
         return true;
       }});
  ASSERT_EQ(1u, boxes.Boxes().size());
  EXPECT_EQ("Do you want to delete the entry:\n24.12.2026 , 00:00 - 26.12.2026 , 23:59 , Christmas",
            boxes.Boxes()[0].text);
}

// A plan already holding its capacity of entries after the head line refuses Add with one error
// box, opens no dialog, and leaves the file unchanged.
TEST_F(EntryCommands, AddToAFullPlanWarnsAndOpensNothing) {
  struct Case {
    const char* plan;
    std::string head, entry;
    int capacity;
  } cases[] = {
      {"desk.ztw", Lines({0}), "2 , 10:00 - 11:00 , e;\r\n", WeekSlots::kCapacity},
      {"office.zth", OfficeLines({0}), "01.01.2030 , 10:00 - 01.01.2030 , 11:00 , e;\r\n",
       ScheduleSlots::kCapacity},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plan);
    std::string full = c.head;
    for (int i = 0; i < c.capacity; ++i)
      full += c.entry;
    ScriptedPresenter boxes;
    Run(c.plan, full,
        {[&](HWND w) {
           Click(w, IDC_ADD_BUTTON);
           return true;
         },
         [&](HWND w) {
           if (boxes.Boxes().empty())
             return false;
           EXPECT_EQ(w, ActiveDialog());
           return true;
         }});
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("The plan is full: it holds at most " + std::to_string(c.capacity) + " entries.",
              boxes.Boxes()[0].text);
    EXPECT_EQ("Error !", boxes.Boxes()[0].caption);
    EXPECT_EQ(full, work.Read(c.plan));
  }
}

} // namespace
