// MainWindowTest.cpp - the main window's opening, system menu, About box, icon and leaving.
#include "app/CSchedulerDlg.h"
#include "app/SchedulerValues.h"
#include "plan/PlanModel.h"
#include "resources/resource.h"
#include "tests/app/AppFixture.h"
#include "tests/testing/DialogScript.h"
#include "tests/testing/ScriptedPresenter.h"
#include "toolkit/ListView.h"
#include "toolkit/UpDown.h"

#include <functional>

namespace {

// Fixture for tests that drive a live CSchedulerDlg. Run wraps the modal loop, so a test only
// supplies what to do once the window is ready and what to check while it is open.
class MainWindow : public AppFixture {
protected:
  // Opens `window`, runs `steps` inside it (each one tick apart) and then cancels it if it is
  // still open. Returns DoModal's result.
  INT_PTR Run(CSchedulerDlg& window, std::vector<std::function<bool(HWND)>> steps) {
    DialogScript script(5000);
    // Shown and active: activating the window puts the focus into a selector, which takes the
    // controls into the members; the steps come after that.
    script.Then([&] {
      HWND w = window.GetSafeHwnd();
      return w && IsWindowVisible(w) && IsChild(w, GetFocus());
    });
    // Each step is copied into its closure because the loop variable ends with each pass, while
    // the script only runs later, inside DoModal.
    for (auto& step : steps)
      script.Then([&window, step] { return step(window.GetSafeHwnd()); });
    // The final action runs after the last step. It checks the handle because a step may already
    // have closed the window; if it is still open, IDCANCEL ends DoModal.
    script.Do([&] {
      if (window.GetSafeHwnd())
        PostMessageA(window.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    });
    // Start must come before DoModal: DoModal blocks until the window closes, so the script has to
    // be running already to act inside the modal loop.
    script.Start();
    INT_PTR result = window.DoModal();
    // A timeout means some step never returned true; the script's failure text is attached to the
    // expectation.
    EXPECT_FALSE(script.TimedOut()) << script.Failure();
    return result;
  }
};

TEST_F(MainWindow, OpeningReadsTheAlarmSettingsAndSetsUpTheControls) {
  // Each case prepares the ztasched section of ztalarm.ini and states what the opening reads from
  // it. A key left out gives the defaults: 100 for the offset and "alarmkey" for both kinds.
  // "42abc" yields 42, a leading number. An empty WeekTyp that is present stays empty rather than
  // falling back to "alarmkey".
  struct Case {
    const char* offset;      // AddOffsetIfNight, nullptr: not in the file
    const char* weekTyp;     // WeekTyp, nullptr: not in the file
    const char* scheduleTyp; // ScheduleTyp, nullptr: not in the file
    int expectedOffset;
    const char* expectedWeek;
    const char* expectedSchedule;
  } cases[] = {
      {nullptr, nullptr, nullptr, 100, "alarmkey", "alarmkey"},
      {"250", "offset", "alarmgroup", 250, "offset", "alarmgroup"},
      {"42abc", "", "x", 42, "", "x"},
      // The kinds are read into 40-byte buffers.
      {"7", "0123456789012345678901234567890123456789xyz", nullptr, 7,
       "012345678901234567890123456789012345678", "alarmkey"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset ? c.offset : "(absent)");
    // Values from the previous case and its ini file are cleared first, so a key the case leaves
    // out is really absent.
    ResetSchedulerValues();
    DeleteFileA(profiles.File("ztalarm.ini").c_str());
    if (c.offset)
      WriteProfile("ztalarm.ini", "ztasched", "AddOffsetIfNight", c.offset);
    if (c.weekTyp)
      WriteProfile("ztalarm.ini", "ztasched", "WeekTyp", c.weekTyp);
    if (c.scheduleTyp)
      WriteProfile("ztalarm.ini", "ztasched", "ScheduleTyp", c.scheduleTyp);
    // A fresh window for each case, because the values are checked after the window has opened.
    CSchedulerDlg window;
    Run(window, {[&](HWND w) {
          EXPECT_EQ(addOffsetIfNight, c.expectedOffset);
          EXPECT_STREQ(weekTyp, c.expectedWeek);
          EXPECT_STREQ(scheduleTyp, c.expectedSchedule);
          EXPECT_EQ(errorCaption, "Error !");
          EXPECT_EQ(confirmCaption, "Please confirm ...");
          EXPECT_EQ(window.m_entryList.GetExtendedStyle(),
                    static_cast<DWORD>(LVS_EX_FULLROWSELECT));
          // The spin control is attached only to read its range. The mailbox default of 10 equals
          // the lower bound, and the edit field shows the same value as the member, so the first
          // exchange has run.
          UpDown spin;
          spin.Attach(GetDlgItem(w, IDC_DEFAULT_MAILBOX_SPIN));
          int lower = 0, upper = 0;
          spin.GetRange32(lower, upper);
          EXPECT_EQ(lower, 10);
          EXPECT_EQ(upper, 9999);
          EXPECT_EQ(window.m_defaultMailbox, 10);
          EXPECT_EQ(ItemText(w, IDC_DEFAULT_MAILBOX_EDIT), "10");
          // Without a plan no start kind and no hand-over is chosen; the panel of a plain
          // plan chooses "Text".
          for (int id : {IDC_START_GROUP_RADIO, IDC_START_KEY_RADIO, IDC_START_OFFSET_RADIO,
                         IDC_MAILBOX_RADIO, IDC_USE_DEFAULT_RADIO, IDC_CHECK_WEEKPLAN_RADIO})
            EXPECT_EQ(IsDlgButtonChecked(w, id), BST_UNCHECKED) << id;
          EXPECT_EQ(IsDlgButtonChecked(w, IDC_TEXT_RADIO), BST_CHECKED);
          return true;
        }});
  }
}

TEST_F(MainWindow, ExchangeFollowsTheGroupOrderOfTheLayout) {
  CSchedulerDlg window;
  Run(window, {[&](HWND w) {
                 window.m_startMode = 2;  // the offset radio, third in its group although its id
                 window.m_actionType = 1; // lies between the other two
                 window.m_checkWeekplan = 1;
                 window.m_defaultText = "Night service";
                 // UpdateData(false) pushes the members into the controls. With m_startMode 2, the
                 // offset radio must be the checked one; the key radio, whose id sorts later, must
                 // not.
                 EXPECT_TRUE(window.UpdateData(false));
                 EXPECT_EQ(IsDlgButtonChecked(w, IDC_START_OFFSET_RADIO), BST_CHECKED);
                 EXPECT_EQ(IsDlgButtonChecked(w, IDC_START_KEY_RADIO), BST_UNCHECKED);
                 EXPECT_EQ(IsDlgButtonChecked(w, IDC_MAILBOX_RADIO), BST_CHECKED);
                 EXPECT_EQ(IsDlgButtonChecked(w, IDC_CHECK_WEEKPLAN_RADIO), BST_CHECKED);
                 EXPECT_EQ(ItemText(w, IDC_DEFAULT_TEXT_EDIT), "Night service");
                 // Checked without a click, which would run the start kind's command.
                 CheckDlgButton(w, IDC_START_OFFSET_RADIO, BST_UNCHECKED);
                 CheckDlgButton(w, IDC_START_KEY_RADIO, BST_CHECKED);
                 // A number is typed as well, so the reverse exchange is checked for the numeric
                 // field too.
                 SetItemText(w, IDC_DEFAULT_MAILBOX_EDIT, "4711");
                 return true;
               },
               [&](HWND) {
                 // UpdateData(true) reads the controls back. The key radio, second in its group,
                 // gives m_startMode 1, and the typed "4711" gives 4711.
                 EXPECT_TRUE(window.UpdateData(true));
                 EXPECT_EQ(window.m_startMode, 1);
                 EXPECT_EQ(window.m_defaultMailbox, 4711);
                 return true;
               }});
}

TEST_F(MainWindow, SystemMenuEntryAndAboutButtonOpenTheAboutBox) {
  struct Case {
    const char* name;
    std::function<void(HWND)> open;
  } ways[] = {
      {"About button", [](HWND w) { Click(w, IDC_ABOUT_BUTTON); }},
      {"system menu entry", [](HWND w) { PostMessageA(w, WM_SYSCOMMAND, IDM_ABOUT, 0); }},
      // The low four bits of a system command are the system's own.
      {"entry with low bits", [](HWND w) { PostMessageA(w, WM_SYSCOMMAND, IDM_ABOUT | 0xF, 0); }},
  };
  for (const Case& way : ways) {
    SCOPED_TRACE(way.name);
    CSchedulerDlg window;
    HWND about = nullptr;
    std::string line;
    Run(window, {[&](HWND w) {
                   // With FALSE, GetSystemMenu returns the window's own copy of the menu, the one
                   // that holds the appended entries.
                   HMENU menu = GetSystemMenu(w, FALSE);
                   int count = GetMenuItemCount(menu);
                   // About, then the plan overview right below it.
                   EXPECT_EQ(GetMenuItemID(menu, count - 2), static_cast<UINT>(IDM_ABOUT));
                   EXPECT_EQ(GetMenuItemID(menu, count - 1), static_cast<UINT>(IDM_OVERVIEW));
                   char text[64] = "";
                   GetMenuStringA(menu, IDM_ABOUT, text, sizeof text, MF_BYCOMMAND);
                   // The literal is split because a hex escape consumes every following hex digit.
                   // Without the split, the "be" of the next word would become part of the escape.
                   EXPECT_STREQ(text, "Inf&o \xFC"
                                      "ber ztsched...");
                   // The entry just above About must be a separator. MIIM_FTYPE asks for the type
                   // only, and TRUE addresses the item by its position, count - 3.
                   MENUITEMINFOA separator = {};
                   separator.cbSize = sizeof separator;
                   separator.fMask = MIIM_FTYPE;
                   GetMenuItemInfoA(menu, count - 3, TRUE, &separator);
                   EXPECT_TRUE(separator.fType & MFT_SEPARATOR);
                   way.open(w);
                   return true;
                 },
                 [&](HWND) { return (about = FindDialog("About ztsched")) != nullptr; },
                 [&](HWND w) {
                   // The box must be the active dialog and be owned by the main window.
                   EXPECT_EQ(ActiveDialog(), about);
                   EXPECT_EQ(GetWindow(about, GW_OWNER), w);
                   Click(about, IDOK);
                   return true;
                 },
                 [&](HWND w) { return ActiveDialog() == w; }});
  }
}

TEST_F(MainWindow, EmptyEntryTextAddsNothingToTheSystemMenu) {
  CSchedulerDlg window;
  Run(window, {[&](HWND w) {
        HMENU menu = GetSystemMenu(w, FALSE);
        int before = GetMenuItemCount(menu);
        // An empty entry text appends nothing. A real text appends two items, a separator and the
        // entry, the same layout the About entry has.
        AppendSystemMenuEntry(w, IDM_ABOUT, "");
        EXPECT_EQ(GetMenuItemCount(menu), before);
        AppendSystemMenuEntry(w, IDM_ABOUT, "More");
        EXPECT_EQ(GetMenuItemCount(menu), before + 2);
        return true;
      }});
}

TEST_F(MainWindow, IconIsTheProgramIconLargeSmallAndWhenDragged) {
  CSchedulerDlg window;
  // m_hIcon is already set before DoModal creates the window.
  ASSERT_NE(window.m_hIcon, nullptr);
  Run(window, {[&](HWND w) {
        // The same handle must serve the big icon, the small icon and the icon shown while the
        // minimized window is dragged.
        EXPECT_EQ(SendMessageA(w, WM_GETICON, ICON_BIG, 0),
                  reinterpret_cast<LRESULT>(window.m_hIcon));
        EXPECT_EQ(SendMessageA(w, WM_GETICON, ICON_SMALL, 0),
                  reinterpret_cast<LRESULT>(window.m_hIcon));
        EXPECT_EQ(SendMessageA(w, WM_QUERYDRAGICON, 0, 0),
                  reinterpret_cast<LRESULT>(window.m_hIcon));
        return true;
      }});
}

TEST(CentredIconPlace, HalvesTheRoomLeftRoundingUp) {
  struct Case {
    int clientWidth, clientHeight, x, y;
  } cases[] = {{32, 32, 0, 0}, {100, 50, 34, 9}, {101, 51, 35, 10}, {33, 31, 1, 0}};
  for (const Case& c : cases) {
    POINT place = CentredIconPlace(c.clientWidth, c.clientHeight, 32, 32);
    EXPECT_EQ(place.x, c.x) << c.clientWidth;
    EXPECT_EQ(place.y, c.y) << c.clientHeight;
  }
}

// All bits set: a box count no run can reach, used to mean that the count is not checked.
constexpr size_t kAny = ~size_t{0};

TEST_F(MainWindow, ExitTakesTheControlsEscapeAndCloseBoxDoNot) {
  struct Case {
    const char* name;
    const char* mailbox; // typed into the mailbox field before leaving
    std::function<void(HWND)> leave;
    bool closes;
    INT_PTR result;
    size_t boxes; // message boxes shown; kAny where a later command decides
  } ways[] = {
      {"Exit", "123", [](HWND w) { Click(w, IDOK); }, true, IDOK, 0},
      // A field without a number keeps the window open with the integer message.
      {"Exit with a bad number", "", [](HWND w) { Click(w, IDOK); }, false, IDCANCEL, 1},
      {"Escape", "",
       [](HWND w) { PostMessageA(GetDlgItem(w, IDC_DEFAULT_TEXT_EDIT), WM_KEYDOWN, VK_ESCAPE, 0); },
       true, IDCANCEL, 0},
      {"close box", "55", [](HWND w) { PostMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0); }, true,
       IDCANCEL, 0},
      // Enter in a field presses the default button "Edit", not "Exit".
      {"Enter in a field", "10",
       [](HWND w) { PostMessageA(GetDlgItem(w, IDC_DEFAULT_TEXT_EDIT), WM_KEYDOWN, VK_RETURN, 0); },
       false, IDCANCEL, kAny},
  };
  for (const Case& way : ways) {
    SCOPED_TRACE(way.name);
    ScriptedPresenter boxes;
    CSchedulerDlg window;
    bool stillOpen = false;
    // The mailbox text is typed and the focus put in the default text field before leaving, so the
    // keyboard cases start from a field.
    INT_PTR result = Run(window, {[&](HWND w) {
                                    SetItemText(w, IDC_DEFAULT_MAILBOX_EDIT, way.mailbox);
                                    SetFocus(GetDlgItem(w, IDC_DEFAULT_TEXT_EDIT));
                                    way.leave(w);
                                    return true;
                                  },
                                  [&](HWND w) {
                                    // Sampled in the next step. Once the window has been
                                    // destroyed, GetSafeHwnd gives null and stillOpen stays false.
                                    stillOpen = w && IsWindowVisible(w);
                                    return true;
                                  }});
    // Windows left open are closed by Run's final IDCANCEL, which is why those cases expect
    // IDCANCEL too.
    EXPECT_EQ(stillOpen, !way.closes);
    EXPECT_EQ(result, way.result);
    if (way.boxes != kAny) {
      EXPECT_EQ(boxes.Boxes().size(), way.boxes);
    }
    // Only a successful Exit takes the typed 123. Every other way keeps the default 10, including
    // the "55" typed before the close box.
    EXPECT_EQ(window.m_defaultMailbox, way.result == IDOK ? 123 : 10);
  }
}

} // namespace
