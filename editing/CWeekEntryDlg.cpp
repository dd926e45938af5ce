// CWeekEntryDlg.cpp - the week entry dialog: opening, storing, Save & Close and Save & Next.
#include "editing/CWeekEntryDlg.h"

#include <string>
#include <vector>

#include "app/SchedulerValues.h"
#include "editing/EditingState.h"
#include "editing/EntryInputs.h"
#include "plan/PlanModel.h"
#include "plan/WeekOrder.h"
#include "resources/resource.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Text.h"

namespace {

// WeekdayNumber and the SetCurSel in OnSaveNext rely on this order: Monday is day 1, row 0.
std::vector<std::string> WeekdayNames() {
  return LoadTexts(IDS_MONDAY, IDS_SUNDAY);
}

// SelectWeekday and None both fall through to IDS_SELECT_WEEKDAY; StoreEntry calls this only when
// the problem is not None.
unsigned ProblemText(WeekEntryProblem problem) {
  switch (problem) {
  case WeekEntryProblem::SelectAlarmGroup:
    return IDS_SELECT_ALARMGROUP;
  case WeekEntryProblem::SelectAlarmKey:
    return IDS_SELECT_ALARMKEY;
  case WeekEntryProblem::EnterAction:
    return IDS_ENTER_ACTION;
  case WeekEntryProblem::SelectEndHour:
    return IDS_SELECT_END_HOUR;
  case WeekEntryProblem::SelectEndMinute:
    return IDS_SELECT_END_MINUTE;
  case WeekEntryProblem::SelectBeginHour:
    return IDS_SELECT_BEGIN_HOUR;
  case WeekEntryProblem::SelectBeginMinute:
    return IDS_SELECT_BEGIN_MINUTE;
  case WeekEntryProblem::SelectWeekday:
  case WeekEntryProblem::None:
    break;
  }
  return IDS_SELECT_WEEKDAY;
}

} // namespace

CWeekEntryDlg::CWeekEntryDlg(HWND parent) : EntryDialog(IDD_WEEK_ENTRY, parent) {}

void CWeekEntryDlg::DoDataExchange(DataExchange& dx) {
  dx.ControlBinding(IDC_ACTION_COMBO, m_actionCombo);
  dx.ControlBinding(IDC_END_MINUTE_COMBO, m_endMinuteCombo);
  dx.ControlBinding(IDC_END_HOUR_COMBO, m_endHourCombo);
  dx.ControlBinding(IDC_BEGIN_MINUTE_COMBO, m_beginMinuteCombo);
  dx.ControlBinding(IDC_BEGIN_HOUR_COMBO, m_beginHourCombo);
  dx.ControlBinding(IDC_WEEKDAY_COMBO, m_weekdayCombo);
  dx.Text(IDC_ACTION_TEXT_EDIT, m_actionText);
  dx.ListChoice(IDC_BEGIN_HOUR_COMBO, m_beginHour);
  dx.ListChoice(IDC_BEGIN_MINUTE_COMBO, m_beginMinute);
  dx.ListChoice(IDC_END_HOUR_COMBO, m_endHour);
  dx.ListChoice(IDC_END_MINUTE_COMBO, m_endMinute);
  dx.ListChoice(IDC_WEEKDAY_COMBO, m_weekday);
  dx.ListChoice(IDC_ACTION_COMBO, m_actionChoice);
  dx.Int(IDC_MAILBOX_EDIT, m_mailbox);
}

ActionInput CWeekEntryDlg::Input() const {
  // alarmChoice is what the main window set before the dialog opened, so the input stays the same
  // throughout the dialog.
  return ChooseActionInput(alarmPlan, actionKind, alarmChoice);
}

BOOL CWeekEntryDlg::OnInitDialog() {
  Dialog::OnInitDialog();
  OpenAs(IDC_WEEK_ENTRY_GROUP, IDS_ADD_WEEK_ENTRY, IDS_EDIT_WEEK_ENTRY);
  for (const std::string& name : WeekdayNames())
    m_weekdayCombo.AddString(name);
  FillTimeLists(m_beginHourCombo, m_beginMinuteCombo, m_endHourCombo, m_endMinuteCombo);
  // "Wait until day" (2) means nothing for a week entry.
  ShowActionInput(m_hWnd, m_actionCombo, false);
  UpdateData(false);
  return TRUE;
}

int CWeekEntryDlg::StoreEntry() {
  // A mailbox number that is not a number stops here with the toolkit's message.
  if (!UpdateData(true))
    return 0;
  // The weekday's number comes from the chosen name's position among WeekdayNames.
  int day = WeekdayNumber(m_weekday, WeekdayNames());
  ActionInput input = Input();
  // The entry is composed before the check, and the same entry goes to both Add and Edit.
  WeekEntry entry = ComposeWeekEntry(*this, day, input);
  if (addMode == 1) {
    WeekEntryProblem problem = CheckNewWeekEntry(*this, day, input);
    if (problem != WeekEntryProblem::None) {
      ShowWarning(LoadText(ProblemText(problem)), errorCaption);
      return 0;
    }
    // A full plan stores nothing and shows its capacity in the warning.
    if (AddWeekEntry(planModel, entry) == StoreResult::PlanFull) {
      ShowWarning(FormatText(IDS_PLAN_FULL, std::to_string(WeekSlots::kCapacity)), errorCaption);
      return 0;
    }
  } else if (ChangeWeekEntry(planModel, currentSlot, entry,
                             UsesActionChoice(input) && m_actionChoice.empty()) !=
             StoreResult::Stored) {
    return 0;
  }
  // The command that opened the dialog writes the plan file only when this is set.
  entryStored = 1;
  return 1;
}

void CWeekEntryDlg::OnSaveNext() {
  // After a refused store the values stay for the user to mend.
  if (!StoreEntry())
    return;
  if (addMode == 1) {
    // Add only advances currentSlot; the form keeps its values for a similar next entry.
    ++currentSlot;
    return;
  }
  // Edit moves on to the next entry, after the last one back to the first.
  currentSlot = NextWeekSlot(planModel, currentSlot);
  const WeekEntry& entry = weekEntries[currentSlot];
  LoadWeekEntry(*this, entry, Input());
  UpdateData(false);
  // The weekday row is selected by position after the exchange: day 3 selects row 2.
  m_weekdayCombo.SetCurSel(entry.day - 1);
}
