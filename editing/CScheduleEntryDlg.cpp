// CScheduleEntryDlg.cpp - adding and changing entries of the current schedule plan.
#include "editing/CScheduleEntryDlg.h"

#include "app/SchedulerValues.h"
#include "editing/EditingState.h"
#include "editing/EntryInputs.h"
#include "plan/ScheduleOrder.h"
#include "resources/resource.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Text.h"

#include <cstdlib>
#include <vector>

namespace {
// With the current year Y, the year lists run from Y to Y + 29.
constexpr int kYearsListed = 30;

// MonthNumber reads a choice back by its row position, so the rows must stay in this order.
std::vector<std::string> MonthNames() {
  return LoadTexts(IDS_JANUARY, IDS_DECEMBER);
}

// None maps to 0, which StoreEntry reads as no problem. A value outside the switch also ends at
// the final return 0.
unsigned ProblemMessage(ScheduleEntryProblem problem) {
  switch (problem) {
  case ScheduleEntryProblem::None:
    return 0;
  case ScheduleEntryProblem::SelectAlarmGroup:
    return IDS_SELECT_ALARMGROUP;
  case ScheduleEntryProblem::SelectAlarmKey:
    return IDS_SELECT_ALARMKEY;
  case ScheduleEntryProblem::EnterAction:
    return IDS_ENTER_ACTION;
  case ScheduleEntryProblem::SelectEndMinute:
    return IDS_SELECT_END_MINUTE;
  case ScheduleEntryProblem::SelectEndHour:
    return IDS_SELECT_END_HOUR;
  case ScheduleEntryProblem::SelectEndYear:
    return IDS_SELECT_END_YEAR;
  case ScheduleEntryProblem::SelectEndMonth:
    return IDS_SELECT_END_MONTH;
  case ScheduleEntryProblem::SelectEndDay:
    return IDS_SELECT_END_DAY;
  case ScheduleEntryProblem::SelectBeginMinute:
    return IDS_SELECT_BEGIN_MINUTE;
  case ScheduleEntryProblem::SelectBeginHour:
    return IDS_SELECT_BEGIN_HOUR;
  case ScheduleEntryProblem::SelectBeginYear:
    return IDS_SELECT_BEGIN_YEAR;
  case ScheduleEntryProblem::SelectBeginMonth:
    return IDS_SELECT_BEGIN_MONTH;
  case ScheduleEntryProblem::SelectBeginDay:
    return IDS_SELECT_BEGIN_DAY;
  }
  return 0;
}

// The chosen month's number, January 1; 0 when none is chosen. By position, so it does not
// depend on the language of the names.
int MonthNumber(const ComboBox& months) {
  // GetCurSel gives CB_ERR (-1) when nothing is chosen, so the result is 0; the third row gives 3.
  return months.GetCurSel() + 1;
}

// Adds `year` to `years` in numeric order unless a row holds it already.
void KeepYear(const ComboBox& years, const std::string& year) {
  // An empty year means none was chosen. FindStringExact from -1 searches the whole list, so an
  // existing row is never doubled.
  if (year.empty() || years.FindStringExact(-1, year) != CB_ERR)
    return;
  long value = std::strtol(year.c_str(), nullptr, 10);
  int row = 0;
  int count = years.GetCount();
  // The scan stops at the first row whose number is larger. With rows Y to Y + 29, a year Y - 2
  // stops at row 0, and Y + 40 runs to row 30, the end.
  while (row < count && std::strtol(years.GetLBText(row).c_str(), nullptr, 10) <= value)
    ++row;
  years.InsertString(row, year);
}
} // namespace

CScheduleEntryDlg::CScheduleEntryDlg(HWND parent) : EntryDialog(IDD_SCHEDULE_ENTRY, parent) {}

// Int refuses a mailbox text that is not a number, which makes UpdateData(true) fail in
// StoreEntry.
void CScheduleEntryDlg::DoDataExchange(DataExchange& dx) {
  dx.ControlBinding(IDC_ACTION_COMBO, m_actionCombo);
  dx.ControlBinding(IDC_END_YEAR_COMBO, m_endYearCombo);
  dx.ControlBinding(IDC_END_MONTH_COMBO, m_endMonthCombo);
  dx.ControlBinding(IDC_END_MINUTE_COMBO, m_endMinuteCombo);
  dx.ControlBinding(IDC_END_HOUR_COMBO, m_endHourCombo);
  dx.ControlBinding(IDC_END_DAY_COMBO, m_endDayCombo);
  dx.ControlBinding(IDC_BEGIN_YEAR_COMBO, m_beginYearCombo);
  dx.ControlBinding(IDC_BEGIN_MONTH_COMBO, m_beginMonthCombo);
  dx.ControlBinding(IDC_BEGIN_MINUTE_COMBO, m_beginMinuteCombo);
  dx.ControlBinding(IDC_BEGIN_HOUR_COMBO, m_beginHourCombo);
  dx.ControlBinding(IDC_BEGIN_DAY_COMBO, m_beginDayCombo);
  dx.Text(IDC_ACTION_TEXT_EDIT, m_actionText);
  dx.ListChoice(IDC_BEGIN_DAY_COMBO, m_beginDay);
  dx.ListChoice(IDC_BEGIN_HOUR_COMBO, m_beginHour);
  dx.ListChoice(IDC_BEGIN_MINUTE_COMBO, m_beginMinute);
  dx.ListChoice(IDC_BEGIN_MONTH_COMBO, m_beginMonth);
  dx.ListChoice(IDC_BEGIN_YEAR_COMBO, m_beginYear);
  dx.ListChoice(IDC_END_DAY_COMBO, m_endDay);
  dx.ListChoice(IDC_END_HOUR_COMBO, m_endHour);
  dx.ListChoice(IDC_END_MINUTE_COMBO, m_endMinute);
  dx.ListChoice(IDC_END_MONTH_COMBO, m_endMonth);
  dx.ListChoice(IDC_END_YEAR_COMBO, m_endYear);
  dx.ListChoice(IDC_ACTION_COMBO, m_actionChoice);
  dx.Int(IDC_MAILBOX_EDIT, m_mailbox);
}

BOOL CScheduleEntryDlg::OnInitDialog() {
  Dialog::OnInitDialog();
  OpenAs(IDC_SCHEDULE_ENTRY_GROUP, IDS_ADD_SCHEDULE_ENTRY, IDS_EDIT_SCHEDULE_ENTRY);
  // Day rows read "1." to "31.", the form SetEntryTexts gives a date's day.
  for (const ComboBox* days : {&m_beginDayCombo, &m_endDayCombo})
    AddNumberRows(*days, 1, 31, "%d.");
  std::vector<std::string> months = MonthNames();
  for (const ComboBox* list : {&m_beginMonthCombo, &m_endMonthCombo})
    for (const std::string& month : months)
      list->AddString(month);
  SYSTEMTIME now;
  GetLocalTime(&now);
  for (const ComboBox* years : {&m_beginYearCombo, &m_endYearCombo})
    AddNumberRows(*years, now.wYear, now.wYear + kYearsListed - 1, "%02d");
  FillTimeLists(m_beginHourCombo, m_beginMinuteCombo, m_endHourCombo, m_endMinuteCombo);
  // Passing true offers "Wait until day" in the action list; the week dialog passes false.
  ShowActionInput(m_hWnd, m_actionCombo, true);
  KeepEntryYears();
  UpdateData(false);
  return TRUE;
}

void CScheduleEntryDlg::SetEntryTexts(const char* beginDate, const char* beginTime,
                                      const char* endDate, const char* endTime,
                                      const char* action) {
  // The month names are passed so the entry's month number is shown as the name at that position.
  ScheduleEntry entry = MakeScheduleEntry(beginDate, beginTime, endDate, endTime, action);
  LoadScheduleEntry(*this, entry, ChooseActionInput(alarmPlan, actionKind, alarmChoice),
                    MonthNames());
}

void CScheduleEntryDlg::KeepEntryYears() {
  // Both years go into both lists, so the begin and end year lists stay alike.
  for (const ComboBox* years : {&m_beginYearCombo, &m_endYearCombo}) {
    KeepYear(*years, m_beginYear);
    KeepYear(*years, m_endYear);
  }
}

ScheduleEntry CScheduleEntryDlg::ComposeEntry() const {
  // The months go in as numbers from the rows' positions, not as the chosen texts.
  return ComposeScheduleEntry(*this, MonthNumber(m_beginMonthCombo), MonthNumber(m_endMonthCombo),
                              ChooseActionInput(alarmPlan, actionKind, alarmChoice));
}

int CScheduleEntryDlg::StoreEntry() {
  // A mailbox field without a number has shown the toolkit's message.
  if (!UpdateData(true))
    return 0;
  // The action input is computed once and serves both the Add check and the Edit flag.
  ActionInput input = ChooseActionInput(alarmPlan, actionKind, alarmChoice);
  if (addMode == 1) {
    // Only Add runs the field checks; Edit passes ChangeScheduleEntry a flag that is true when the
    // action needs a list choice and none is chosen.
    unsigned message = ProblemMessage(CheckNewScheduleEntry(*this, MonthNumber(m_beginMonthCombo),
                                                            MonthNumber(m_endMonthCombo), input));
    if (message != 0) {
      ShowWarning(LoadText(message), errorCaption);
      return 0;
    }
    // A full plan takes nothing rather than pushing its last entry out.
    if (AddScheduleEntry(planModel, ComposeEntry()) == StoreResult::PlanFull) {
      ShowWarning(FormatText(IDS_PLAN_FULL, std::to_string(ScheduleSlots::kCapacity)),
                  errorCaption);
      return 0;
    }
  } else if (ChangeScheduleEntry(planModel, currentSlot, ComposeEntry(),
                                 UsesActionChoice(input) && m_actionChoice.empty()) !=
             StoreResult::Stored) {
    // A failed change returns 0 without any message shown here.
    return 0;
  }
  // OnAddEntry and OnEditEntry read this after DoModal and write the plan file only when it is
  // set.
  entryStored = 1;
  return 1;
}

void CScheduleEntryDlg::InsertEntry(int slot) {
  ScheduleSlots(scheduleEntries).Insert(slot, ComposeEntry());
}

void CScheduleEntryDlg::OnSaveNext() {
  // After a refused store the dialog keeps everything the user chose or typed.
  if (!StoreEntry())
    return;
  if (addMode == 1) {
    // Empty members leave the lists as they are: only the action text is emptied, ready for
    // a similar entry; the mailbox number stays.
    int mailbox = m_mailbox;
    // Assigning a default form to the base part empties every form member at once.
    static_cast<ScheduleEntryForm&>(*this) = ScheduleEntryForm{};
    m_mailbox = mailbox;
    UpdateData(false);
    return;
  }
  // The slot is moved before the lists are cleared and refilled from scheduleEntries at that new
  // slot.
  currentSlot = NextScheduleSlot(planModel, currentSlot);
  // What the next entry lacks shows unchosen, not as the entry before had it.
  for (const ComboBox* list :
       {&m_actionCombo, &m_endYearCombo, &m_endMonthCombo, &m_endMinuteCombo, &m_endHourCombo,
        &m_endDayCombo, &m_beginYearCombo, &m_beginMonthCombo, &m_beginMinuteCombo,
        &m_beginHourCombo, &m_beginDayCombo})
    list->SetCurSel(-1);
  const ScheduleEntry& next = scheduleEntries[currentSlot];
  SetEntryTexts(next.beginDate, next.beginTime, next.endDate, next.endTime, next.action);
  // The next entry may have a year outside the listed ones, so its years are added again before
  // UpdateData(false).
  KeepEntryYears();
  UpdateData(false);
}
