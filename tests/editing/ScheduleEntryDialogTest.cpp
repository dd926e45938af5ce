// ScheduleEntryDialogTest.cpp - the schedule entry dialog on its real layout under Wine: its
// lists in every language, the action input per plan, Edit, Add in date order, Save & Next,
// the checks of a new entry, and the plan file's bytes after each change.
#include "app/PlanMessages.h"
#include "app/SchedulerValues.h"
#include "directory/Directories.h"
#include "editing/CScheduleEntryDlg.h"
#include "editing/EditingState.h"
#include "plan/PlanModel.h"
#include "plan/ScheduleOrder.h"
#include "platform/TextTools.h"
#include "resources/resource.h"
#include "tests/editing/EditingFixture.h"
#include "tests/testing/DialogScript.h"
#include "tests/testing/ScriptedPresenter.h"
#include "toolkit/ComboBox.h"
#include "toolkit/ResourceModule.h"
#include "toolkit/Text.h"
#include "toolkit/UpDown.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// The year of the machine's clock in local time, read through the C library rather than the
// way the dialog reads it.
int ThisYear() {
  std::time_t now = std::time(nullptr);
  return std::localtime(&now)->tm_year + 1900;
}
// Returns the clock's year plus `offset` as text. Tests build their dates from it so that the
// years stay inside the thirty that the lists start with.
std::string Year(int offset) {
  return std::to_string(ThisYear() + offset);
}

// IsWindowVisible gives a BOOL. Comparing it with FALSE turns any nonzero result into true.
bool Visible(HWND dialog, int id) {
  return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE;
}

// The two rows of the dialog as the user sees them: day, month, year, hour, minute each.
struct DateRow {
  std::string day, month, year, hour, minute;
  // Compares all five texts, so EXPECT_EQ can compare whole rows.
  bool operator==(const DateRow& o) const {
    return day == o.day && month == o.month && year == o.year && hour == o.hour &&
           minute == o.minute;
  }
};
// Lets gtest print a row that fails a check, for example "5.|March|<year>|08|30".
std::ostream& operator<<(std::ostream& out, const DateRow& r) {
  return out << r.day << "|" << r.month << "|" << r.year << "|" << r.hour << "|" << r.minute;
}
// Both arrays list their ids in the order of DateRow's fields: day, month, year, hour, minute.
// Shown and ChooseRow pair them by position.
const int kBeginIds[] = {IDC_BEGIN_DAY_COMBO, IDC_BEGIN_MONTH_COMBO, IDC_BEGIN_YEAR_COMBO,
                         IDC_BEGIN_HOUR_COMBO, IDC_BEGIN_MINUTE_COMBO};
const int kEndIds[] = {IDC_END_DAY_COMBO, IDC_END_MONTH_COMBO, IDC_END_YEAR_COMBO,
                       IDC_END_HOUR_COMBO, IDC_END_MINUTE_COMBO};
DateRow Shown(HWND w, const int (&ids)[5]) {
  return {ComboChoice(w, ids[0]), ComboChoice(w, ids[1]), ComboChoice(w, ids[2]),
          ComboChoice(w, ids[3]), ComboChoice(w, ids[4])};
}
// An empty text leaves its list unchosen. So {"5.", "", "", "08", ""} chooses only the day and the
// hour, which is how the input checks leave exactly the fields they expect to be named. A choice
// that fails is reported with its text.
void ChooseRow(HWND w, const int (&ids)[5], const DateRow& row) {
  const std::string* texts[] = {&row.day, &row.month, &row.year, &row.hour, &row.minute};
  for (int i = 0; i < 5; ++i)
    if (!texts[i]->empty()) {
      EXPECT_TRUE(Choose(w, ids[i], *texts[i])) << *texts[i];
    }
}

// Gives every test the same plan in global state. Run drives the modal dialog with a script of
// steps.
class ScheduleDialog : public EditingFixture {
protected:
  void SetUp() override {
    EditingFixture::SetUp();
    // Runs after the base SetUp, so the plan is built on top of whatever the base fixture
    // prepares.
    Reset();
  }
  // A fresh plan office.zth with its default line, both directories, no file yet.
  void Reset() {
    ResetPlanModel();
    ResetEditingState();
    ResetDirectories();
    // Deleting the file means File() reads "" unless a run of the dialog stored an entry and wrote
    // the plan.
    DeleteFileA(work.File("office.zth").c_str());
    // Read through the current resource module.
    errorCaption = LoadText(IDS_ERROR_CAPTION);
    CopyText(planPath, "office.zth");
    // Slot 0 holds the default "regular hours" line and tests fill from slot 1. Every expected
    // file therefore starts with Header() and this line.
    ClearScheduleEntries(planModel);
    CopyText(commentLines[0], "rem  year shedule file:  office.zth");
    SetEntry(0, "00.00.  00", "00:00", "00.00.  00", "00:00", "regular hours");
    actionKind = kActionText;
    // Groups up to the first without a number; keys all that the count holds.
    const DirectoryEntry groups[] = {
        {25, "Fire brigade"},       {12, "Sales"}, {2, "Wait until day"},
        {1, "Do NOT launch alarm"}, {0, ""},       {7, "Behind the end"}};
    std::copy(std::begin(groups), std::end(groups), alarmGroups);
    const DirectoryEntry keys[] = {{1234, "Boiler room"},
                                   {9, "System key"},
                                   {10, "Lobby"},
                                   {2, "Wait until day"},
                                   {1, "Do NOT launch alarm"}};
    std::copy(std::begin(keys), std::end(keys), alarmKeys);
    // The count bounds the keys that are read, here all five.
    directories.alarmKeyCount = 5;
  }
  void TearDown() override {
    // Cleared before the base teardown, so no editing state carries into the next test.
    ResetEditingState();
    EditingFixture::TearDown();
  }

  // Writes straight into the global table. Slot 0 is the default line.
  static void SetEntry(int slot, const char* beginDate, const char* beginTime, const char* endDate,
                       const char* endTime, const char* action) {
    scheduleEntries[slot] = MakeScheduleEntry(beginDate, beginTime, endDate, endTime, action);
  }

  // Runs `dialog` as a command does, each step a tick apart; every step must find it open.
  // Then writes the plan when an entry was stored, as the command does after the dialog.
  // Returns whether the dialog was still open after the last step (it is cancelled then).
  bool Run(CScheduleEntryDlg& dialog, std::vector<std::function<void(HWND)>> steps) {
    // Cleared so that only stores made during this run count.
    entryStored = 0;
    size_t ran = 0;
    bool open = false;
    DialogScript script(10000);
    // Waits until the dialog is shown before the first step runs.
    script.Then([&] { return dialog.GetSafeHwnd() && IsWindowVisible(dialog.GetSafeHwnd()); });
    for (auto& step : steps)
      script.Do([&dialog, &ran, step] {
        step(dialog.GetSafeHwnd());
        ++ran;
      });
    // The last action records whether the dialog is still open. If it is, it posts IDCANCEL so
    // that DoModal can return. The cancel is posted rather than sent so the dialog's own loop
    // handles it.
    script.Do([&] {
      open = dialog.GetSafeHwnd() != nullptr;
      if (open)
        PostMessageA(dialog.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    });
    // Started before DoModal, because DoModal blocks until the dialog ends and the script has to
    // act while it runs.
    script.Start();
    dialog.DoModal();
    EXPECT_FALSE(script.TimedOut()) << script.Failure();
    // A dialog that closed too early leaves steps unrun.
    EXPECT_EQ(steps.size(), ran);
    // The plan is written only after a store, so a refused entry leaves no file.
    if (entryStored)
      WritePlan();
    return open;
  }

  // Matches commentLines[0] from Reset. Every line of the file ends in "\r\n".
  static std::string Header() { return "rem  year shedule file:  office.zth\r\n"; }
  std::string File() const { return work.Read("office.zth"); }

  // Collects the message boxes shown. Tests compare its count before and after a run.
  ScriptedPresenter boxes;
};

TEST_F(ScheduleDialog, ListsTitlesAndNumberRangeInEveryLanguage) {
  // English reads the built-in texts. The other two are checked only when both library paths are
  // defined at build time.
  struct Language {
    const char* name;
    const char* library; // nullptr: the built-in texts
  } languages[] = {
    {"English", nullptr},
#if defined(ZT_SCHED_DT_DLL) && defined(ZT_SCHED_FR_DLL)
    {"German", ZT_SCHED_DT_DLL},
    {"French", ZT_SCHED_FR_DLL}
#endif
  };
  // The expected rows: days "1." to "31.", thirty years counted from the current one, and hours
  // and minutes as two digits.
  Rows days, years, hours, minutes;
  for (int d = 1; d <= 31; ++d)
    days.push_back(std::to_string(d) + ".");
  for (int y = 0; y < 30; ++y)
    years.push_back(Year(y));
  char text[8];
  for (int h = 0; h < 24; ++h)
    hours.push_back((std::snprintf(text, sizeof text, "%02d", h), text));
  for (int m = 0; m < 60; ++m)
    minutes.push_back((std::snprintf(text, sizeof text, "%02d", m), text));
  for (const Language& language : languages) {
    SCOPED_TRACE(language.name);
    HMODULE module =
        language.library ? LoadLibraryA(WindowsPath(language.library).c_str()) : nullptr;
    // Both LoadText and the dialog read their texts from this module.
    SetResourceModule(module);
    Rows months;
    for (unsigned id = IDS_JANUARY; id <= IDS_DECEMBER; ++id)
      months.push_back(LoadText(id));
    // A loaded library must give a January other than the English word, which shows the texts
    // really come from it.
    if (module) {
      EXPECT_NE("January", months[0]);
    }
    for (int add : {1, 0}) {
      addMode = add;
      // The step expects 0 in Add and 1 in Edit, one more than each value set here, so the dialog
      // raises currentSlot by one as it opens.
      currentSlot = add ? -1 : 0;
      CScheduleEntryDlg dialog;
      // Year(1) keeps the entry's year inside the listed thirty.
      std::string begin = "05.03." + Year(1), end = "06.03." + Year(1);
      if (!add)
        dialog.SetEntryTexts(begin.c_str(), "08:30", end.c_str(), "09:00", "x");
      Run(dialog, {[&](HWND w) {
            EXPECT_EQ(LoadText(add ? IDS_ADD_ENTRY_CAPTION : IDS_EDIT_ENTRY_CAPTION),
                      WindowText(w));
            EXPECT_EQ(LoadText(add ? IDS_ADD_SCHEDULE_ENTRY : IDS_EDIT_SCHEDULE_ENTRY),
                      ItemText(w, IDC_SCHEDULE_ENTRY_GROUP));
            EXPECT_EQ(add ? 0 : 1, currentSlot);
            for (const int* ids : {kBeginIds, kEndIds}) {
              EXPECT_EQ(days, ComboRows(w, ids[0]));
              EXPECT_EQ(months, ComboRows(w, ids[1]));
              EXPECT_EQ(years, ComboRows(w, ids[2]));
              EXPECT_EQ(hours, ComboRows(w, ids[3]));
              EXPECT_EQ(minutes, ComboRows(w, ids[4]));
            }
            // The mailbox spin must run from 10 to 9999 in every language and mode.
            UpDown spin;
            spin.Attach(GetDlgItem(w, IDC_MAILBOX_SPIN));
            int lower = 0, upper = 0;
            spin.GetRange32(lower, upper);
            EXPECT_EQ(10, lower);
            EXPECT_EQ(9999, upper);
          }});
      if (!add) {
        // After the dialog ends, its fields hold the begin as the lists show it: "05" becomes "5."
        // and month 03 becomes months[2], the third loaded name.
        EXPECT_EQ(DateRow({"5.", months[2], Year(1), "08", "30"}),
                  DateRow({dialog.m_beginDay, dialog.m_beginMonth, dialog.m_beginYear,
                           dialog.m_beginHour, dialog.m_beginMinute}));
      }
    }
    // Switched back to the built-in texts before the library is freed, so no text is read from a
    // freed module.
    SetResourceModule(nullptr);
    if (module)
      FreeLibrary(module);
  }
}

// Each case sets the plan (alarm 0 or 1), the action kind and the start choice. It then checks
// which single action input and which label the dialog shows.
TEST_F(ScheduleDialog, ActionInputByPlanAndStartKind) {
  struct Case {
    const char* what;
    int alarm, kind, choice;
    int shown;      // the action input shown, 0 for none
    unsigned label; // its label, 0 when the label is hidden
    Rows alarmRows; // the alarm list's rows, sorted as the list sorts them
  } cases[] = {
      {"plain", 0, kActionText, 0, IDC_ACTION_TEXT_EDIT, IDS_ACTION, {}},
      {"text", 0, kActionText, 1, IDC_ACTION_TEXT_EDIT, IDS_ACTION, {}},
      {"mailbox", 0, kActionMailbox, 0, IDC_MAILBOX_EDIT, IDS_MAILBOX_LABEL, {}},
      // Both special entries by name, groups up to the first without a number.
      {"groups",
       1,
       kActionGroup,
       0,
       IDC_ACTION_COMBO,
       IDS_ALARMGROUP_LABEL,
       {"12  Sales", "25  Fire brigade", "Do NOT launch alarm", "Wait until day"}},
      // Keys 9 and below are the system's own.
      {"keys",
       1,
       kActionKey,
       1,
       IDC_ACTION_COMBO,
       IDS_ALARMKEY_LABEL,
       {"10  Lobby", "1234  Boiler room", "Do NOT launch alarm", "Wait until day"}},
      {"offset", 1, kActionOffset, 2, 0, 0, {}},
      {"no start kind", 1, kActionKey, -1, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    alarmPlan = c.alarm;
    actionKind = c.kind;
    alarmChoice = c.choice;
    addMode = 1;
    CScheduleEntryDlg dialog;
    // 10 is the spin's lower bound, so the mailbox edit must show "10".
    dialog.m_mailbox = 10;
    Run(dialog, {[&](HWND w) {
          for (int id : {IDC_ACTION_TEXT_EDIT, IDC_ACTION_COMBO, IDC_MAILBOX_EDIT})
            EXPECT_EQ(id == c.shown, Visible(w, id)) << id;
          EXPECT_EQ(c.shown == IDC_MAILBOX_EDIT, Visible(w, IDC_MAILBOX_SPIN));
          EXPECT_EQ(c.label != 0, Visible(w, IDC_ACTION_LABEL));
          if (c.label) {
            EXPECT_EQ(LoadText(c.label), ItemText(w, IDC_ACTION_LABEL));
          }
          if (c.shown == IDC_ACTION_COMBO) {
            EXPECT_EQ(c.alarmRows, ComboRows(w, IDC_ACTION_COMBO));
          }
          if (c.shown == IDC_MAILBOX_EDIT) {
            EXPECT_EQ("10", ItemText(w, IDC_MAILBOX_EDIT));
          }
          // Longer actions than the plans were written with cannot be typed.
          EXPECT_EQ(51, SendDlgItemMessageA(w, IDC_ACTION_TEXT_EDIT, EM_GETLIMITTEXT, 0, 0));
        }});
  }
}

// Both cases use years that are not among the thirty listed, so each year list gains two rows.
TEST_F(ScheduleDialog, EditShowsTheEntryAndKeepsItsOwnYears) {
  struct Case {
    const char *beginDate, *beginTime, *endDate, *endTime;
    DateRow begin, end;
  } cases[] = {
      {"05.03.2005",
       "08:30",
       "15.11.2006",
       "17:45",
       {"5.", "March", "2005", "08", "30"},
       {"15.", "November", "2006", "17", "45"}},
      {"15.11.1999",
       "00:00",
       "31.12.2099",
       "23:59",
       {"15.", "November", "1999", "00", "00"},
       {"31.", "December", "2099", "23", "59"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beginDate);
    Reset();
    SetEntry(1, "01.01.2000", "00:00", "01.01.2000", "00:00", "first");
    SetEntry(2, c.beginDate, c.beginTime, c.endDate, c.endTime, "Holiday");
    addMode = 0;
    // The dialog turns the row into a slot by adding one, so row 1 is slot 2, the entry after
    // "first".
    currentSlot = 1; // the selected row
    CScheduleEntryDlg dialog;
    dialog.SetEntryTexts(c.beginDate, c.beginTime, c.endDate, c.endTime, "Holiday");
    Run(dialog, {[&](HWND w) {
                   EXPECT_EQ(2, currentSlot);
                   EXPECT_EQ(c.begin, Shown(w, kBeginIds));
                   EXPECT_EQ(c.end, Shown(w, kEndIds));
                   EXPECT_EQ("Holiday", ItemText(w, IDC_ACTION_TEXT_EDIT));
                   // The entry's years join both lists in order, around the thirty listed.
                   for (int id : {IDC_BEGIN_YEAR_COMBO, IDC_END_YEAR_COMBO}) {
                     Rows years = ComboRows(w, id);
                     // Thirty listed years plus the entry's begin and end years, for example 1999
                     // and 2099 in the second case.
                     EXPECT_EQ(32u, years.size());
                     EXPECT_TRUE(std::is_sorted(years.begin(), years.end()));
                   }
                   SetItemText(w, IDC_ACTION_TEXT_EDIT, "Changed");
                 },
                 [&](HWND w) { Click(w, IDOK); }});
    EXPECT_EQ(1, entryStored);
    // Only the action changes. The dates go back into the file exactly as they were given.
    EXPECT_EQ(Header() +
                  "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , regular hours;\r\n"
                  "01.01.2000 , 00:00 - 01.01.2000 , 00:00 , first;\r\n" +
                  c.beginDate + " , " + c.beginTime + " - " + c.endDate + " , " + c.endTime +
                  " , Changed;\r\n",
              File());
  }
}

TEST_F(ScheduleDialog, AddStoresInTheOrderOfBeginDateAndTime) {
  const std::string y = Year(1);
  struct Case {
    DateRow begin;
    // Ties go after the existing entry: 24.12 at 00:00 equals Eve's begin and still lands at slot
    // 2. 1 January comes before both and 31 December after both.
    int slot; // where the new entry lands among 24.12 and 26.12
  } cases[] = {
      {{"25.", "December", y, "08", "00"}, 2},
      {{"24.", "December", y, "00", "00"}, 2},
      {{"1.", "January", y, "00", "00"}, 1},
      {{"31.", "December", y, "00", "00"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.begin.day);
    Reset();
    std::string eve = "24.12." + y, boxing = "26.12." + y;
    SetEntry(1, eve.c_str(), "00:00", eve.c_str(), "23:59", "Eve");
    SetEntry(2, boxing.c_str(), "00:00", boxing.c_str(), "23:59", "Boxing");
    addMode = 1;
    CScheduleEntryDlg dialog;
    dialog.m_mailbox = 10;
    Run(dialog, {[&](HWND w) {
                   ChooseRow(w, kBeginIds, c.begin);
                   // 31 February is stored as chosen; the end is not compared with the begin.
                   ChooseRow(w, kEndIds, {"31.", "February", y, "07", "15"});
                   SetItemText(w, IDC_ACTION_TEXT_EDIT, "New");
                 },
                 [&](HWND w) { Click(w, IDOK); }});
    // OK closed the dialog.
    EXPECT_FALSE(dialog.GetSafeHwnd());
    char day[3];
    // "5." gives atoi 5, which becomes "05". Three bytes hold two digits and the terminator.
    std::snprintf(day, sizeof day, "%02d", std::atoi(c.begin.day.c_str()));
    // The cases use only January and December.
    std::string month = c.begin.month == "January" ? "01" : "12";
    std::string added = std::string(day) + "." + month + "." + y + " , " + c.begin.hour + ":" +
                        c.begin.minute + " - 31.02." + y + " , 07:15 , New;\r\n";
    Rows lines = {eve + " , 00:00 - " + eve + " , 23:59 , Eve;\r\n",
                  boxing + " , 00:00 - " + boxing + " , 23:59 , Boxing;\r\n"};
    // `lines` holds slots 1 and 2 only, so slot n goes in at index n - 1.
    lines.insert(lines.begin() + (c.slot - 1), added);
    std::string expected =
        Header() + "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , regular hours;\r\n";
    for (const std::string& line : lines)
      expected += line;
    EXPECT_EQ(expected, File());
  }
}

TEST_F(ScheduleDialog, SaveAndNextInAddEmptiesOnlyTheActionText) {
  const std::string y = Year(0);
  const DateRow begin{"5.", "March", y, "08", "30"}, end{"6.", "March", y, "17", "00"};
  for (int kind : {kActionText, kActionMailbox}) {
    SCOPED_TRACE(kind);
    Reset();
    actionKind = kind;
    if (kind == kActionMailbox) {
      // In this family a mailbox entry is written as its number followed by the tag in brackets.
      // As the expected file shows, the default line also gains " (MBX)".
      planFamily = kFamilyTextOrMailbox;
      CopyText(actionTag, "MBX");
    }
    addMode = 1;
    CScheduleEntryDlg dialog;
    dialog.m_mailbox = 10;
    Run(dialog, {[&](HWND w) {
                   ChooseRow(w, kBeginIds, begin);
                   ChooseRow(w, kEndIds, end);
                   SetItemText(w, IDC_ACTION_TEXT_EDIT, "First");
                   SetItemText(w, IDC_MAILBOX_EDIT, "12345");
                 },
                 [&](HWND w) { Click(w, IDC_SAVE_NEXT_BUTTON); },
                 [&](HWND w) {
                   // The first entry is already stored while the dialog is still open.
                   EXPECT_EQ(1, entryStored);
                   EXPECT_EQ(begin, Shown(w, kBeginIds));
                   EXPECT_EQ(end, Shown(w, kEndIds));
                   // Only the action text is emptied. Both rows and the mailbox number stay for
                   // the next entry.
                   EXPECT_EQ("", ItemText(w, IDC_ACTION_TEXT_EDIT));
                   EXPECT_EQ("12345", ItemText(w, IDC_MAILBOX_EDIT));
                   SetItemText(w, IDC_ACTION_TEXT_EDIT, "Second");
                 },
                 [&](HWND w) { Click(w, IDOK); }});
    std::string date = "05.03." + y, endDate = "06.03." + y;
    std::string line = date + " , 08:30 - " + endDate + " , 17:00 , ";
    std::string expected = kind == kActionText
                               ? line + "First;\r\n" + line + "Second;\r\n"
                               : line + "12345 (MBX);\r\n" + line + "12345 (MBX);\r\n";
    std::string defaultLine = "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , regular hours";
    defaultLine += kind == kActionMailbox ? " (MBX);\r\n" : ";\r\n";
    EXPECT_EQ(Header() + defaultLine + expected, File());
  }
}

// Slots 1 to 3 are filled and slot 4 is free. Edit starts on row 1, which is slot 2.
TEST_F(ScheduleDialog, SaveAndNextInEditMovesOnAndWrapsToTheFirstEntry) {
  SetEntry(1, "24.12.2004", "00:00", "24.12.2004", "23:59", "Eve");
  SetEntry(2, "26.12.2004", "00:00", "26.12.2004", "23:59", "Boxing");
  SetEntry(3, "01.01.1999", "10:00", "02.01.1999", "11:00", "Old");
  addMode = 0;
  currentSlot = 1; // the row of slot 2
  CScheduleEntryDlg dialog;
  dialog.SetEntryTexts("26.12.2004", "00:00", "26.12.2004", "23:59", "Boxing");
  Run(dialog, {[&](HWND w) { SetItemText(w, IDC_ACTION_TEXT_EDIT, "Boxing day"); },
               [&](HWND w) { Click(w, IDC_SAVE_NEXT_BUTTON); },
               [&](HWND w) {
                 EXPECT_EQ(3, currentSlot);
                 EXPECT_EQ(DateRow({"1.", "January", "1999", "10", "00"}), Shown(w, kBeginIds));
                 EXPECT_EQ(DateRow({"2.", "January", "1999", "11", "00"}), Shown(w, kEndIds));
                 EXPECT_EQ("Old", ItemText(w, IDC_ACTION_TEXT_EDIT));
                 // Save & Next from slot 3, the last filled one, must go back to slot 1 and not to
                 // slot 0.
                 Click(w, IDC_SAVE_NEXT_BUTTON);
               },
               [&](HWND w) {
                 // Past the last entry: back to the first, never a free slot.
                 EXPECT_EQ(1, currentSlot);
                 EXPECT_EQ(DateRow({"24.", "December", "2004", "00", "00"}), Shown(w, kBeginIds));
                 EXPECT_EQ("Eve", ItemText(w, IDC_ACTION_TEXT_EDIT));
                 // Changing the hour checks that the entry reached by wrapping is stored on OK.
                 EXPECT_TRUE(Choose(w, IDC_BEGIN_HOUR_COMBO, "06"));
               },
               [&](HWND w) { Click(w, IDOK); }});
  // Edit does not sort: "Old" from 1999 stays last. Each Save & Next stores its entry, and "Old"
  // is stored unchanged.
  EXPECT_EQ(Header() + "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , regular hours;\r\n"
                       "24.12.2004 , 06:00 - 24.12.2004 , 23:59 , Eve;\r\n"
                       "26.12.2004 , 00:00 - 26.12.2004 , 23:59 , Boxing day;\r\n"
                       "01.01.1999 , 10:00 - 02.01.1999 , 11:00 , Old;\r\n",
            File());
}

// Only the first missing input is named. For example, "begin month" also leaves the year and
// minute unset, and "end year" also leaves the end hour, yet each case expects only the first.
TEST_F(ScheduleDialog, AddChecksItsInputsAndNamesTheFirstMissingOne) {
  const std::string y = Year(2);
  const DateRow full{"5.", "March", y, "08", "30"};
  struct Case {
    const char* what;
    int alarm, kind, choice;
    DateRow begin, end;
    const char* text;    // typed action
    const char* listRow; // alarm row chosen, "" for none
    unsigned message;    // 0: stored
  } cases[] = {
      {"nothing", 0, kActionText, 0, {}, {}, "", "", IDS_SELECT_BEGIN_DAY},
      {"begin month",
       0,
       kActionText,
       0,
       {"5.", "", "", "08", ""},
       full,
       "x",
       "",
       IDS_SELECT_BEGIN_MONTH},
      {"begin year",
       0,
       kActionText,
       0,
       {"5.", "March", "", "08", "30"},
       {},
       "x",
       "",
       IDS_SELECT_BEGIN_YEAR},
      {"begin hour",
       0,
       kActionText,
       0,
       {"5.", "March", y, "", "30"},
       full,
       "",
       "",
       IDS_SELECT_BEGIN_HOUR},
      {"begin minute",
       0,
       kActionText,
       0,
       {"5.", "March", y, "08", ""},
       full,
       "x",
       "",
       IDS_SELECT_BEGIN_MINUTE},
      {"end day",
       0,
       kActionText,
       0,
       full,
       {"", "March", y, "08", "30"},
       "x",
       "",
       IDS_SELECT_END_DAY},
      {"end month",
       0,
       kActionText,
       0,
       full,
       {"5.", "", y, "08", "30"},
       "x",
       "",
       IDS_SELECT_END_MONTH},
      {"end year",
       0,
       kActionText,
       0,
       full,
       {"5.", "March", "", "", "30"},
       "x",
       "",
       IDS_SELECT_END_YEAR},
      {"end hour",
       0,
       kActionText,
       0,
       full,
       {"5.", "March", y, "", ""},
       "x",
       "",
       IDS_SELECT_END_HOUR},
      {"end minute",
       0,
       kActionText,
       0,
       full,
       {"5.", "March", y, "08", ""},
       "",
       "",
       IDS_SELECT_END_MINUTE},
      {"text", 0, kActionText, 0, full, full, "", "", IDS_ENTER_ACTION},
      {"group", 1, kActionGroup, 0, full, full, "", "", IDS_SELECT_ALARMGROUP},
      {"key", 1, kActionKey, 1, full, full, "", "", IDS_SELECT_ALARMKEY},
      {"group chosen", 1, kActionGroup, 0, full, full, "", "Wait until day", 0},
      {"offset asks no action", 1, kActionOffset, 2, full, full, "", "", 0},
      {"mailbox asks no action", 0, kActionMailbox, 0, full, full, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    alarmPlan = c.alarm;
    actionKind = c.kind;
    alarmChoice = c.choice;
    addMode = 1;
    // Counts the boxes already shown, so each case checks only its own.
    size_t before = boxes.Boxes().size();
    CScheduleEntryDlg dialog;
    dialog.m_mailbox = 10;
    bool stayedOpen = Run(dialog, {[&](HWND w) {
                                     ChooseRow(w, kBeginIds, c.begin);
                                     ChooseRow(w, kEndIds, c.end);
                                     SetItemText(w, IDC_ACTION_TEXT_EDIT, c.text);
                                     // "" means no alarm row is chosen.
                                     if (*c.listRow) {
                                       EXPECT_TRUE(Choose(w, IDC_ACTION_COMBO, c.listRow));
                                     }
                                   },
                                   [&](HWND w) { Click(w, IDOK); }});
    // A refused entry keeps the dialog open until Run cancels it.
    EXPECT_EQ(c.message != 0, stayedOpen);
    if (c.message == 0) {
      EXPECT_EQ(before, boxes.Boxes().size());
      EXPECT_EQ(1, entryStored);
      // Add stores into slot 1, the first slot after the default line.
      EXPECT_FALSE(ScheduleSlotRules::IsFree(scheduleEntries[1]));
      continue;
    }
    ASSERT_EQ(before + 1, boxes.Boxes().size());
    const MessageRequest& box = boxes.Boxes().back();
    EXPECT_EQ(LoadText(c.message), box.text);
    // Compared as a literal, not through errorCaption.
    EXPECT_EQ("Error !", box.caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), ScriptedPresenter::Icon(box));
    EXPECT_EQ(0, entryStored);
    EXPECT_TRUE(ScheduleSlotRules::IsFree(scheduleEntries[1]));
    // Nothing was stored, so Run never wrote the file.
    EXPECT_EQ("", File());
  }
}

// Add in a full plan is refused. A mailbox number that is empty or not numeric is refused in both
// Add and Edit.
TEST_F(ScheduleDialog, AFullPlanAndAMailboxWithoutANumberStoreNothing) {
  const std::string y = Year(0);
  struct Case {
    const char* what;
    int kind;
    int entries;         // entries in the table before
    const char* mailbox; // typed into the number field
    std::string message;
  } cases[] = {
      {"full", kActionText, ScheduleSlots::kCapacity, "10",
       "The plan is full: it holds at most 99 entries."},
      {"full mailbox plan", kActionMailbox, ScheduleSlots::kCapacity, "10",
       "The plan is full: it holds at most 99 entries."},
      {"mailbox empty", kActionMailbox, 0, "", "Please enter an integer."},
      {"mailbox not a number", kActionMailbox, 0, "12a", "Please enter an integer."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    actionKind = c.kind;
    for (int i = 1; i <= c.entries; ++i)
      SetEntry(i, ("01.01." + y).c_str(), "00:00", ("01.01." + y).c_str(), "00:00", "x");
    for (int mode : {1, 0}) {
      addMode = mode;
      // With currentSlot 0, Edit targets slot 1.
      currentSlot = 0;
      size_t before = boxes.Boxes().size();
      CScheduleEntryDlg dialog;
      dialog.m_mailbox = 10;
      if (!mode)
        dialog.SetEntryTexts(("01.01." + y).c_str(), "00:00", ("01.01." + y).c_str(), "00:00", "x");
      // Edit of a full plan stores: only Add needs a free slot.
      bool refused = mode == 1 || c.entries == 0;
      bool stayedOpen = Run(dialog, {[&](HWND w) {
                                       ChooseRow(w, kBeginIds, {"2.", "January", y, "00", "00"});
                                       ChooseRow(w, kEndIds, {"2.", "January", y, "00", "00"});
                                       SetItemText(w, IDC_ACTION_TEXT_EDIT, "new");
                                       SetItemText(w, IDC_MAILBOX_EDIT, c.mailbox);
                                     },
                                     [&](HWND w) { Click(w, IDOK); }});
      EXPECT_EQ(refused, stayedOpen) << mode;
      EXPECT_EQ(refused ? 0 : 1, entryStored) << mode;
      if (refused) {
        ASSERT_EQ(before + 1, boxes.Boxes().size()) << mode;
        EXPECT_EQ(c.message, boxes.Boxes().back().text) << mode;
        // The table is as it was.
        EXPECT_EQ(c.entries ? "01.01." + y : "", std::string(scheduleEntries[1].beginDate)) << mode;
      }
    }
    if (c.entries == ScheduleSlots::kCapacity) {
      // Edit changed slot 1 only, so the last slot keeps its "x".
      EXPECT_STREQ("x", scheduleEntries[ScheduleSlots::kCapacity].action);
    }
  }
}

TEST_F(ScheduleDialog, AnActionLongerThanTheInputTakesIsKeptWhenNotChanged) {
  // 60 characters, more than the 51 the action edit takes.
  const std::string longAction(60, 'a');
  SetEntry(1, "05.03.2005", "08:30", "05.03.2005", "09:00", longAction.c_str());
  addMode = 0;
  currentSlot = 0;
  CScheduleEntryDlg dialog;
  dialog.SetEntryTexts("05.03.2005", "08:30", "05.03.2005", "09:00", longAction.c_str());
  Run(dialog, {[&](HWND w) { Click(w, IDOK); }});
  // OK without touching the action must keep all 60 characters.
  EXPECT_EQ(longAction, scheduleEntries[1].action);
}

} // namespace

namespace {

TEST_F(ScheduleDialog, EditKeepsAnAlarmActionTheListDoesNotOffer) {
  alarmPlan = 1;
  actionKind = kActionKey;
  alarmChoice = 1;
  // Key 4321 is not among the listed keys, so the list cannot offer this action.
  SetEntry(1, "05.03.2005", "08:30", "05.03.2005", "09:00", "4321  Gone");
  addMode = 0;
  currentSlot = 0;
  CScheduleEntryDlg dialog;
  dialog.SetEntryTexts("05.03.2005", "08:30", "05.03.2005", "09:00", "4321  Gone");
  Run(dialog, {[&](HWND w) {
                 // The list shows no choice for an action it does not hold.
                 EXPECT_EQ("", ComboChoice(w, IDC_ACTION_COMBO));
                 EXPECT_TRUE(Choose(w, IDC_BEGIN_HOUR_COMBO, "07"));
               },
               [&](HWND w) { Click(w, IDOK); }});
  // Only the hour changed. The minutes "30" are kept and the unlisted action is stored unchanged.
  EXPECT_STREQ("07:30", scheduleEntries[1].beginTime);
  EXPECT_STREQ("4321  Gone", scheduleEntries[1].action);
}

} // namespace
