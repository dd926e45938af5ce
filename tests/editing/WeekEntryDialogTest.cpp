// WeekEntryDialogTest.cpp - the week entry dialog on its real layout under Wine: opening per
// plan kind and start kind, the checks, storing in Add and Edit, Save & Next, the mailbox
// number, the action text's limit and the full plan.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/SchedulerValues.h"
#include "editing/CWeekEntryDlg.h"
#include "editing/EditingState.h"
#include "plan/PlanModel.h"
#include "resources/resource.h"
#include "tests/editing/EditingFixture.h"
#include "tests/testing/DialogScript.h"
#include "tests/testing/ScriptedPresenter.h"
#include "toolkit/ResourceModule.h"
#include "toolkit/UpDown.h"

namespace {

using Rows = std::vector<std::string>;
using Step = std::function<bool(HWND)>;

// "00" up to `count` - 1.
Rows TwoDigitRows(int count) {
  // Values below 10 get a leading "0" to match the hour and minute lists, so TwoDigitRows(24)
  // gives "00" to "23" and TwoDigitRows(60) ends with "59".
  Rows rows;
  for (int i = 0; i < count; ++i)
    rows.push_back((i < 10 ? "0" : "") + std::to_string(i));
  return rows;
}

// The English weekday list in its shown order. A stored row carries the day as its position here,
// so "Wednesday" becomes 3 and "Sunday" becomes 7 in WeekItems.
const Rows kWeekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                        "Friday", "Saturday", "Sunday"};

// The dialog works on shared values rather than on arguments. Each test sets alarmPlan,
// actionKind, addMode, alarmChoice and currentSlot before DoModal, then reads entryStored,
// currentSlot and WeekItems afterwards, so every case resets them itself.
class WeekDialog : public EditingFixture {
protected:
  // The base SetUp runs first, so these defaults override its state: a text plan, and the caption
  // that ExpectOneWarning checks. Cases then change alarmPlan and actionKind as they need.
  void SetUp() override {
    EditingFixture::SetUp();
    errorCaption = "Error !";
    weekPlanActive = 1;
    actionKind = kActionText;
    FillDirectories();
  }

  // Runs `dialog` with `steps` inside it, each a tick apart, and cancels it if the steps leave
  // it open. Returns DoModal's result.
  static INT_PTR Run(CWeekEntryDlg& dialog, const std::vector<Step>& steps) {
    // The steps are queued before DoModal and run from inside its modal loop. TimedOut afterwards
    // reports whether they all ran within the script's bound.
    DialogScript script(8000);
    // This first wait holds the steps back until the dialog's window exists and is visible, so no
    // step sees a null handle or a form that is not yet filled.
    script.Then([&] { return dialog.GetSafeHwnd() && IsWindowVisible(dialog.GetSafeHwnd()); });
    // Each step is copied into its lambda, while the dialog is captured by reference. Each step
    // receives the handle at the moment it runs, which is null once the dialog has closed.
    for (const Step& step : steps)
      script.Then([&dialog, step] { return step(dialog.GetSafeHwnd()); });
    // Cancels a dialog that a failed check left open, so DoModal returns. When OK has already
    // closed it, GetSafeHwnd is null and nothing is posted.
    script.Do([&] {
      if (dialog.GetSafeHwnd())
        PostMessageA(dialog.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    });
    script.Start();
    // Blocks until the dialog ends by OK, by Cancel or by the cancel posted above. The result is
    // the button id that the tests compare with IDOK or IDCANCEL.
    INT_PTR result = dialog.DoModal();
    EXPECT_FALSE(script.TimedOut()) << script.Failure();
    return result;
  }

  // Add as the command starts it: addMode 1, the number field at 10.
  static void StartAdd(CWeekEntryDlg& dialog, int choice = -1) {
    // entryStored is cleared so each case sees only its own store. The number 10 is the mailbox
    // spin's lower bound and reads back as "10" in every opening case.
    addMode = 1;
    // -1 means no start kind. On an alarm plan it leaves the list and the label both hidden, while
    // a plan without alarms shows its input whatever the choice.
    alarmChoice = choice;
    entryStored = 0;
    dialog.m_mailbox = 10;
  }

  // Chooses a weekday and the four times.
  static void ChooseWhen(HWND w, const char* day, const char* bh, const char* bm, const char* eh,
                         const char* em) {
    EXPECT_TRUE(Choose(w, IDC_WEEKDAY_COMBO, day)) << day;
    EXPECT_TRUE(Choose(w, IDC_BEGIN_HOUR_COMBO, bh)) << bh;
    EXPECT_TRUE(Choose(w, IDC_BEGIN_MINUTE_COMBO, bm)) << bm;
    EXPECT_TRUE(Choose(w, IDC_END_HOUR_COMBO, eh)) << eh;
    EXPECT_TRUE(Choose(w, IDC_END_MINUTE_COMBO, em)) << em;
  }

  static bool Visible(HWND w, int id) { return IsWindowVisible(GetDlgItem(w, id)) != FALSE; }

  // A step that notes whether the dialog is still open.
  static Step NoteOpen(bool& open) {
    // open is written only if this step runs and sees a visible dialog. After a successful store
    // it keeps the false the test gave it, which the mailbox test compares with !stored.
    return [&open](HWND w) {
      open = w && IsWindowVisible(w);
      return true;
    };
  }

  // Exactly one box was shown: a warning with `text` and the caption "Error !".
  static void ExpectOneWarning(const ScriptedPresenter& boxes, const std::string& text) {
    // Exactly one box, even when several checks fail, because only the last failing check is
    // shown.
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(text, boxes.Boxes()[0].text);
    EXPECT_EQ("Error !", boxes.Boxes()[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), ScriptedPresenter::Icon(boxes.Boxes()[0]));
  }
};

// Each case sets the plan and action kind, opens Add and checks which action input shows. The
// number field, its 10 to 9999 range, the weekday rows and the two-digit time rows are the same in
// every case, whether hidden or not.
TEST_F(WeekDialog, OpeningShowsTheActionInputOfThePlanAndStartKind) {
  struct Case {
    const char* name;
    int alarmPlan;
    int actionKind;
    int choice;
    bool text, list, mailbox, label;
    const char* labelText;
    Rows listRows;
  } cases[] = {
      {"text plan", 0, kActionText, 0, true, false, false, true, "Action", {}},
      {"plan without tag", 0, kActionUnknown, 1, true, false, false, true, "Action", {}},
      {"mailbox plan", 0, kActionMailbox, -1, false, false, true, true, "Mailbox:", {}},
      // Both lists: sorted, "Do NOT launch alarm" by name, never "Wait until day"; keys of 9
      // and below left out.
      {"alarm groups",
       1,
       kActionGroup,
       0,
       false,
       true,
       false,
       true,
       "Alarmgroup:",
       {"25  Fire brigade", "7  Night desk", "Do NOT launch alarm"}},
      {"alarm keys",
       1,
       kActionKey,
       1,
       false,
       true,
       false,
       true,
       "Alarmkey:",
       {"10  Entrance", "1234  Boiler room", "Do NOT launch alarm"}},
      {"alarm offset", 1, kActionOffset, 2, false, false, false, false, nullptr, {}},
      {"alarm plan, no start kind", 1, kActionKey, -1, false, false, false, false, nullptr, {}},
  };
  // SCOPED_TRACE names the failing case, since all cases share one set of expectations inside the
  // step.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    alarmPlan = c.alarmPlan;
    actionKind = c.actionKind;
    CWeekEntryDlg dialog;
    StartAdd(dialog, c.choice);
    // The single step checks the form and returns true at once, and Run's trailing cancel then
    // closes the dialog.
    Run(dialog, {[&](HWND w) {
          EXPECT_EQ("Add new entry", WindowText(w));
          EXPECT_EQ("Add new weekplan entry", ItemText(w, IDC_WEEK_ENTRY_GROUP));
          EXPECT_EQ(c.text, Visible(w, IDC_ACTION_TEXT_EDIT));
          EXPECT_EQ(c.list, Visible(w, IDC_ACTION_COMBO));
          EXPECT_EQ(c.mailbox, Visible(w, IDC_MAILBOX_EDIT));
          EXPECT_EQ(c.mailbox, Visible(w, IDC_MAILBOX_SPIN));
          EXPECT_EQ(c.label, Visible(w, IDC_ACTION_LABEL));
          if (c.labelText) {
            EXPECT_EQ(c.labelText, ItemText(w, IDC_ACTION_LABEL));
          }
          if (c.list) {
            EXPECT_EQ(c.listRows, ComboRows(w, IDC_ACTION_COMBO));
          }
          EXPECT_EQ("10", ItemText(w, IDC_MAILBOX_EDIT));
          // The spin is attached only to read its range. A mailbox number typed above 9999 is
          // still stored, as the mailbox test shows.
          UpDown spin;
          spin.Attach(GetDlgItem(w, IDC_MAILBOX_SPIN));
          int lower = 0, upper = 0;
          spin.GetRange32(lower, upper);
          EXPECT_EQ(10, lower);
          EXPECT_EQ(9999, upper);
          EXPECT_EQ(kWeekdays, ComboRows(w, IDC_WEEKDAY_COMBO));
          for (int id : {IDC_BEGIN_HOUR_COMBO, IDC_END_HOUR_COMBO}) {
            EXPECT_EQ(TwoDigitRows(24), ComboRows(w, id));
          }
          for (int id : {IDC_BEGIN_MINUTE_COMBO, IDC_END_MINUTE_COMBO}) {
            EXPECT_EQ(TwoDigitRows(60), ComboRows(w, id));
          }
          // Add starts with nothing chosen.
          for (int id : {IDC_WEEKDAY_COMBO, IDC_BEGIN_HOUR_COMBO, IDC_BEGIN_MINUTE_COMBO,
                         IDC_END_HOUR_COMBO, IDC_END_MINUTE_COMBO, IDC_ACTION_COMBO})
            EXPECT_EQ("", ComboChoice(w, id)) << id;
          return true;
        }});
  }
}

// Edit opens on the row chosen by currentSlot and shows the preset members. OK then rewrites that
// row rather than adding a new one.
TEST_F(WeekDialog, EditShowsTheEntryAndItsTitles) {
  SetWeekTable({"1 08:00-12:00 Hello", "3 07:30-18:05 25  Fire brigade"});
  alarmPlan = 1;
  actionKind = kActionGroup;
  CWeekEntryDlg dialog;
  addMode = 0;
  alarmChoice = 0;
  // Opening in Edit raises currentSlot by one, so 1 reads back as 2 inside the dialog. The Save &
  // Next test shows the same, with 2 becoming 3.
  currentSlot = 1; // the row the command found
  // These members fill the combos when the dialog opens. Each text must match a combo row exactly,
  // for example "07" rather than "7".
  dialog.m_weekday = "Wednesday";
  dialog.m_beginHour = "07";
  dialog.m_beginMinute = "30";
  dialog.m_endHour = "18";
  dialog.m_endMinute = "05";
  dialog.m_actionChoice = "25  Fire brigade";
  Run(dialog, {[&](HWND w) {
        EXPECT_EQ(2, currentSlot);
        EXPECT_EQ("Edit entry", WindowText(w));
        EXPECT_EQ("Edit selected weekplan entry", ItemText(w, IDC_WEEK_ENTRY_GROUP));
        EXPECT_EQ("Wednesday", ComboChoice(w, IDC_WEEKDAY_COMBO));
        EXPECT_EQ("07", ComboChoice(w, IDC_BEGIN_HOUR_COMBO));
        EXPECT_EQ("30", ComboChoice(w, IDC_BEGIN_MINUTE_COMBO));
        EXPECT_EQ("18", ComboChoice(w, IDC_END_HOUR_COMBO));
        EXPECT_EQ("05", ComboChoice(w, IDC_END_MINUTE_COMBO));
        EXPECT_EQ("25  Fire brigade", ComboChoice(w, IDC_ACTION_COMBO));
        // Choose's results are not checked here; both rows exist in the lists built for this plan.
        Choose(w, IDC_ACTION_COMBO, "Do NOT launch alarm");
        Choose(w, IDC_WEEKDAY_COMBO, "Sunday");
        Click(w, IDOK);
        return true;
      }});
  // entryStored becomes 1 on a successful store. The row keeps its place in the table, now with
  // Sunday stored as 7.
  EXPECT_EQ(1, entryStored);
  // Changed in its place, out of weekday order.
  EXPECT_EQ((Rows{"1 08:00-12:00 Hello", "7 07:30-18:05 Do NOT launch alarm"}), WeekItems());
}

// An action missing from the key list, such as "Wait until day" or an invalid key text, shows as
// no choice in the list. It survives a save that leaves the list untouched, and choosing a row
// replaces it.
TEST_F(WeekDialog, EditKeepsAnAlarmActionItsListDoesNotOffer) {
  struct Case {
    const char* action; // stored, and shown by the row
    const char* chosen; // chosen in the list before saving, "" nothing
    const char* after;
  } cases[] = {
      {"Wait until day", "", "Wait until day"},
      {"25  (No valid alarmkey !)", "", "25  (No valid alarmkey !)"},
      {"Wait until day", "10  Entrance", "10  Entrance"},
  };
  alarmPlan = 1;
  actionKind = kActionKey;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    SetWeekTable({std::string("6 09:00-12:00 ") + c.action});
    CWeekEntryDlg dialog;
    addMode = 0;
    alarmChoice = 1;
    currentSlot = 0;
    dialog.m_weekday = "Saturday";
    dialog.m_beginHour = "09";
    dialog.m_beginMinute = "00";
    dialog.m_endHour = "12";
    dialog.m_endMinute = "00";
    dialog.m_actionChoice = c.action;
    Run(dialog, {[&](HWND w) {
          EXPECT_EQ("", ComboChoice(w, IDC_ACTION_COMBO));
          // Changing the end hour proves the row was rewritten: it reads 13:00 afterwards, while
          // the action stays or changes per case.
          EXPECT_TRUE(Choose(w, IDC_END_HOUR_COMBO, "13"));
          if (*c.chosen) {
            EXPECT_TRUE(Choose(w, IDC_ACTION_COMBO, c.chosen));
          }
          Click(w, IDOK);
          return true;
        }});
    EXPECT_EQ((Rows{std::string("6 09:00-13:00 ") + c.after}), WeekItems());
  }
}

// The expected messages pin the order of the checks, with the last failure winning. With begin
// minute and end hour both missing, the begin-minute message shows. With end minute and action
// missing, the end-minute message shows. With nothing chosen, the weekday message shows, so the
// weekday is checked last.
TEST_F(WeekDialog, OnlyTheLastFailingCheckIsShownAndNothingIsStored) {
  struct Case {
    const char* name;
    int alarmPlan;
    int actionKind;
    int choice;
    const char* when[5]; // weekday, begin hour, begin minute, end hour, end minute; "" unset
    const char* action;  // typed text or the list's row; "" none
    const char* message;
  } cases[] = {
      {"nothing chosen",
       0,
       kActionText,
       -1,
       {"", "", "", "", ""},
       "",
       "Please select a weekday first."},
      {"no begin minute, no end hour",
       0,
       kActionText,
       -1,
       {"Monday", "08", "", "", "30"},
       "Hi",
       "Please select the minute when to begin."},
      {"no begin hour",
       0,
       kActionText,
       -1,
       {"Monday", "", "00", "09", "30"},
       "Hi",
       "Please select the hour when to begin."},
      {"no end minute, no action",
       0,
       kActionText,
       -1,
       {"Friday", "08", "00", "09", ""},
       "",
       "Please select an endminute."},
      {"no end hour",
       0,
       kActionText,
       -1,
       {"Friday", "08", "00", "", "15"},
       "Hi",
       "Please select an endhour."},
      {"no action text",
       0,
       kActionText,
       -1,
       {"Friday", "08", "00", "09", "15"},
       "",
       "Please enter an action for this entry."},
      {"no alarm group",
       1,
       kActionGroup,
       0,
       {"Sunday", "08", "00", "09", "15"},
       "",
       "Please select an alarmgroup."},
      {"no alarm key",
       1,
       kActionKey,
       1,
       {"Sunday", "08", "00", "09", "15"},
       "",
       "Please select an alarmkey."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    alarmPlan = c.alarmPlan;
    actionKind = c.actionKind;
    SetWeekTable({"2 10:00-11:00 Kept"});
    ScriptedPresenter boxes;
    CWeekEntryDlg dialog;
    StartAdd(dialog, c.choice);
    bool open = false;
    Run(dialog, {[&](HWND w) {
                   // The ids are in the same order as when[], so index i pairs a combo with its
                   // text; "" leaves that combo unchosen.
                   int ids[5] = {IDC_WEEKDAY_COMBO, IDC_BEGIN_HOUR_COMBO, IDC_BEGIN_MINUTE_COMBO,
                                 IDC_END_HOUR_COMBO, IDC_END_MINUTE_COMBO};
                   for (int i = 0; i < 5; ++i) {
                     if (*c.when[i]) {
                       EXPECT_TRUE(Choose(w, ids[i], c.when[i])) << c.when[i];
                     }
                   }
                   // Alarm plans take the action from the list, and text plans from the typed
                   // field. Setting "" clears the field so that the action check fails.
                   if (c.alarmPlan && *c.action)
                     Choose(w, IDC_ACTION_COMBO, c.action);
                   else
                     SetItemText(w, IDC_ACTION_TEXT_EDIT, c.action);
                   Click(w, IDOK);
                   return true;
                 },
                 NoteOpen(open)});
    // A failed check keeps the dialog open, and Run's final cancel then closes it.
    EXPECT_TRUE(open);
    ExpectOneWarning(boxes, c.message);
    EXPECT_EQ(0, entryStored);
    // The preset row is unchanged, so a failed check stores nothing at all.
    EXPECT_EQ((Rows{"2 10:00-11:00 Kept"}), WeekItems());
  }
}

// New entries go in by weekday, then by begin time. An entry whose begin equals an existing one
// goes after it, so Monday 08:00 follows A and precedes B at 12:00.
TEST_F(WeekDialog, SaveAndCloseAddsInWeekdayAndTimeOrder) {
  struct Case {
    const char* name;
    int alarmPlan;
    int actionKind;
    int choice;
    const char* day;
    const char* begin[2];
    const char* action; // typed, or the list's row for an alarm plan
    Rows after;
  } cases[] = {
      {"Tuesday before Wednesday",
       0,
       kActionText,
       -1,
       "Tuesday",
       {"07", "00"},
       "Hi",
       {"1 08:00-12:00 A", "1 12:00-12:00 B", "2 07:00-23:59 Hi", "3 09:00-12:00 C"}},
      {"Monday 08:00 after the equal begin",
       0,
       kActionText,
       -1,
       "Monday",
       {"08", "00"},
       "Hi",
       {"1 08:00-12:00 A", "1 08:00-23:59 Hi", "1 12:00-12:00 B", "3 09:00-12:00 C"}},
      {"an alarm key",
       1,
       kActionKey,
       1,
       "Sunday",
       {"06", "00"},
       "1234  Boiler room",
       {"1 08:00-12:00 A", "1 12:00-12:00 B", "3 09:00-12:00 C",
        "7 06:00-23:59 1234  Boiler room"}},
      // The offset choice offers no action input; the entry has none.
      {"the offset choice",
       1,
       kActionOffset,
       2,
       "Sunday",
       {"06", "00"},
       "",
       {"1 08:00-12:00 A", "1 12:00-12:00 B", "3 09:00-12:00 C", "7 06:00-23:59 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    alarmPlan = c.alarmPlan;
    actionKind = c.actionKind;
    SetWeekTable({"1 08:00-12:00 A", "1 12:00-12:00 B", "3 09:00-12:00 C"});
    ScriptedPresenter boxes;
    CWeekEntryDlg dialog;
    StartAdd(dialog, c.choice);
    INT_PTR result = Run(dialog, {[&](HWND w) {
                           // The end time is always 23:59, so only the day and the begin time
                           // decide the place.
                           ChooseWhen(w, c.day, c.begin[0], c.begin[1], "23", "59");
                           // The offset case selects nothing. With choice 2 no action input is
                           // shown, and the row is stored with an empty action after the times.
                           if (c.alarmPlan && *c.action)
                             EXPECT_TRUE(Choose(w, IDC_ACTION_COMBO, c.action));
                           else if (!c.alarmPlan)
                             SetItemText(w, IDC_ACTION_TEXT_EDIT, c.action);
                           Click(w, IDOK);
                           return true;
                         }});
    // IDOK with no box and entryStored at 1 means the first OK both stored the entry and closed
    // the dialog.
    EXPECT_EQ(IDOK, result);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(1, entryStored);
    EXPECT_EQ(c.after, WeekItems());
  }
}

TEST_F(WeekDialog, WeekdaysAreTheLanguagesOwn) {
  // The dialog's resources are switched to this library. The stored row still carries the day's
  // position, Dienstag giving 2, rather than its name.
  HMODULE german = LoadLibraryA(ZT_SCHED_DT_DLL);
  ASSERT_NE(nullptr, german);
  SetResourceModule(german);
  SetWeekTable({});
  CWeekEntryDlg dialog;
  StartAdd(dialog);
  Run(dialog, {[&](HWND w) {
        EXPECT_EQ("Montag", ComboRows(w, IDC_WEEKDAY_COMBO).front());
        ChooseWhen(w, "Dienstag", "07", "00", "08", "00");
        SetItemText(w, IDC_ACTION_TEXT_EDIT, "Hallo");
        Click(w, IDOK);
        return true;
      }});
  // The resource module is reset before the library is freed, so it never refers to an unloaded
  // module.
  SetResourceModule(nullptr);
  FreeLibrary(german);
  EXPECT_EQ((Rows{"2 07:00-08:00 Hallo"}), WeekItems());
}

// The typed text is stored as the action without being clamped to the spin's range, so "12345" is
// kept and the untouched field stores "10". An empty or non-numeric text gets one warning and
// nothing is stored.
TEST_F(WeekDialog, MailboxNumberIsStoredAsTypedAndANonNumberIsRefused) {
  struct Case {
    const char* typed; // nullptr: left as it opened
    bool stored;
    const char* action;
  } cases[] = {
      {nullptr, true, "10"},
      {"12345", true, "12345"},
      {"", false, nullptr},
      {"12a", false, nullptr},
  };
  actionKind = kActionMailbox;
  for (const Case& c : cases) {
    // SCOPED_TRACE needs a string, so the untouched case gets a name instead of nullptr.
    SCOPED_TRACE(c.typed ? c.typed : "as opened");
    SetWeekTable({});
    ScriptedPresenter boxes;
    CWeekEntryDlg dialog;
    StartAdd(dialog);
    bool open = false;
    Run(dialog, {[&](HWND w) {
                   ChooseWhen(w, "Monday", "08", "00", "17", "00");
                   if (c.typed)
                     SetItemText(w, IDC_MAILBOX_EDIT, c.typed);
                   Click(w, IDOK);
                   return true;
                 },
                 NoteOpen(open)});
    // open equals !stored. A refused number keeps the dialog open for Run's cancel, while a stored
    // one has already closed it.
    EXPECT_EQ(!c.stored, open);
    EXPECT_EQ(c.stored ? 1 : 0, entryStored);
    if (c.stored) {
      EXPECT_TRUE(boxes.Boxes().empty());
      EXPECT_EQ((Rows{std::string("1 08:00-17:00 ") + c.action}), WeekItems());
    } else {
      ExpectOneWarning(boxes, "Please enter an integer.");
      EXPECT_TRUE(WeekItems().empty());
    }
  }
}

TEST_F(WeekDialog, TypedActionStopsAt51CharactersALongerStoredOneStaysWhole) {
  const std::string typed(60, 'x');
  SetWeekTable({});
  CWeekEntryDlg dialog;
  StartAdd(dialog);
  Run(dialog, {[&](HWND w) {
        HWND field = GetDlgItem(w, IDC_ACTION_TEXT_EDIT);
        // The field's limit is 51 characters. Typing through WM_CHAR stops there, so the 60
        // characters sent are stored as 51.
        EXPECT_EQ(51, SendMessageA(field, EM_GETLIMITTEXT, 0, 0));
        SetFocus(field);
        for (char ch : typed)
          SendMessageA(field, WM_CHAR, static_cast<WPARAM>(ch), 0);
        ChooseWhen(w, "Monday", "08", "00", "17", "00");
        Click(w, IDOK);
        return true;
      }});
  ASSERT_EQ(1u, WeekItems().size());
  // The action is read straight from weekEntries, where the single stored entry sits at index 1.
  EXPECT_EQ(std::string(51, 'x'), weekEntries[1].action);

  // Edit of an entry whose action is longer keeps it whole when the action is not touched.
  const std::string longAction(70, 'y');
  // The limit binds typing only. A 70-character action set through m_actionText opens whole and is
  // saved whole, and the changed begin hour 09 shows that the preset form is what OK stores.
  SetWeekTable({"1 08:00-17:00 " + longAction});
  CWeekEntryDlg edit;
  addMode = 0;
  currentSlot = 0;
  edit.m_weekday = "Monday";
  edit.m_beginHour = "09";
  edit.m_beginMinute = "00";
  edit.m_endHour = "17";
  edit.m_endMinute = "00";
  edit.m_actionText = longAction;
  Run(edit, {[&](HWND w) {
        EXPECT_EQ(longAction, ItemText(w, IDC_ACTION_TEXT_EDIT));
        Click(w, IDOK);
        return true;
      }});
  EXPECT_EQ((Rows{"1 09:00-17:00 " + longAction}), WeekItems());
}

// Save & Next stores the form and leaves it filled, so the second click stores the same entry
// again; both copies go before Friday's row.
TEST_F(WeekDialog, SaveAndNextInAddKeepsTheFormAndStoresEachTime) {
  SetWeekTable({"5 09:00-10:00 Late"});
  CWeekEntryDlg dialog;
  StartAdd(dialog);
  INT_PTR result = Run(dialog, {[&](HWND w) {
                                  ChooseWhen(w, "Monday", "08", "00", "09", "00");
                                  SetItemText(w, IDC_ACTION_TEXT_EDIT, "Twice");
                                  Click(w, IDC_SAVE_NEXT_BUTTON);
                                  return true;
                                },
                                [&](HWND w) {
                                  EXPECT_EQ("Monday", ComboChoice(w, IDC_WEEKDAY_COMBO));
                                  EXPECT_EQ("Twice", ItemText(w, IDC_ACTION_TEXT_EDIT));
                                  Click(w, IDC_SAVE_NEXT_BUTTON);
                                  return true;
                                },
                                [&](HWND w) {
                                  // The dialog is still open after two stores. Cancel then ends it
                                  // with IDCANCEL, while entryStored stays 1 from the earlier
                                  // stores.
                                  EXPECT_TRUE(IsWindowVisible(w));
                                  EXPECT_EQ("09", ComboChoice(w, IDC_END_HOUR_COMBO));
                                  Click(w, IDCANCEL);
                                  return true;
                                }});
  EXPECT_EQ(IDCANCEL, result);
  EXPECT_EQ(1, entryStored);
  EXPECT_EQ((Rows{"1 08:00-09:00 Twice", "1 08:00-09:00 Twice", "5 09:00-10:00 Late"}),
            WeekItems());
}

// In Edit, Save & Next stores the shown row, then loads the next stored one, and after the last
// row it wraps to the first.
TEST_F(WeekDialog, SaveAndNextInEditMovesOnAndWrapsToTheFirstEntry) {
  SetWeekTable({"1 08:00-12:00 A", "3 09:30-10:00 B", "7 23:00-23:59 C"});
  CWeekEntryDlg dialog;
  addMode = 0;
  currentSlot = 2; // row 2: the last entry
  dialog.m_weekday = "Sunday";
  dialog.m_beginHour = "23";
  dialog.m_beginMinute = "00";
  dialog.m_endHour = "23";
  dialog.m_endMinute = "59";
  dialog.m_actionText = "C";
  struct Shown {
    int slot;
    const char* weekday;
    const char* beginHour;
    const char* beginMinute;
    const char* action;
  };
  auto expectShown = [](HWND w, const Shown& s) {
    EXPECT_EQ(s.slot, currentSlot);
    EXPECT_EQ(s.weekday, ComboChoice(w, IDC_WEEKDAY_COMBO));
    EXPECT_EQ(s.beginHour, ComboChoice(w, IDC_BEGIN_HOUR_COMBO));
    EXPECT_EQ(s.beginMinute, ComboChoice(w, IDC_BEGIN_MINUTE_COMBO));
    EXPECT_EQ(s.action, ItemText(w, IDC_ACTION_TEXT_EDIT));
  };
  Run(dialog, {[&](HWND w) {
                 // Slot 3 here because opening raised the preset 2 by one.
                 expectShown(w, {3, "Sunday", "23", "00", "C"});
                 SetItemText(w, IDC_ACTION_TEXT_EDIT, "C2");
                 Click(w, IDC_SAVE_NEXT_BUTTON);
                 return true;
               },
               [&](HWND w) {
                 // After the last entry the first; the free slot 4 is never shown.
                 expectShown(w, {1, "Monday", "08", "00", "A"});
                 Click(w, IDC_SAVE_NEXT_BUTTON);
                 return true;
               },
               [&](HWND w) {
                 expectShown(w, {2, "Wednesday", "09", "30", "B"});
                 // Only B's weekday changes, so the row keeps its times and becomes "4 09:30-10:00
                 // B" in its place.
                 Choose(w, IDC_WEEKDAY_COMBO, "Thursday");
                 Click(w, IDOK);
                 return true;
               }});
  EXPECT_EQ(1, entryStored);
  EXPECT_EQ((Rows{"1 08:00-12:00 A", "4 09:30-10:00 B", "7 23:00-23:59 C2"}), WeekItems());
}

TEST_F(WeekDialog, AStoreIntoAFullPlanWarnsAndKeepsTheDialogOpen) {
  std::vector<std::string> items;
  // All 48 rows share Wednesday and one time, so e0 to e47 keep their order. They leave room for
  // exactly one more entry before the limit of 49.
  for (int i = 0; i < 48; ++i)
    items.push_back("3 10:00-11:00 e" + std::to_string(i));
  SetWeekTable(items);
  ScriptedPresenter boxes;
  CWeekEntryDlg dialog;
  StartAdd(dialog);
  bool open = false;
  Run(dialog, {[&](HWND w) {
                 ChooseWhen(w, "Monday", "08", "00", "09", "00");
                 SetItemText(w, IDC_ACTION_TEXT_EDIT, "Last");
                 Click(w, IDC_SAVE_NEXT_BUTTON); // the 49th entry fills the plan
                 return true;
               },
               [&](HWND w) {
                 // No box after the 49th store; the refusal comes only with the OK that would add
                 // a 50th entry.
                 EXPECT_TRUE(boxes.Boxes().empty());
                 Click(w, IDOK);
                 return true;
               },
               NoteOpen(open)});
  EXPECT_TRUE(open);
  ExpectOneWarning(boxes, "The plan is full: it holds at most 49 entries.");
  std::vector<std::string> after = WeekItems();
  ASSERT_EQ(49u, after.size());
  // The new Monday row sorts before all 48 Wednesday rows, so it comes first and e47 stays last.
  EXPECT_EQ("1 08:00-09:00 Last", after.front());
  EXPECT_EQ("3 10:00-11:00 e47", after.back());
}

} // namespace
