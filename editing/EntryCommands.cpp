// EntryCommands.cpp - the main window's commands on the entries of the current plan: Add,
// Edit (also by a double-click or Enter) and Delete. Each change is written to the plan file
// and the list rebuilt from it.
#include <cstdio>
#include <string>

#include "app/CSchedulerDlg.h"
#include "app/PlanListValues.h"
#include "app/PlanMessages.h"
#include "app/SchedulerValues.h"
#include "editing/CWeekEntryDlg.h"
#include "editing/EditingState.h"
#include "plan/EntrySlots.h"
#include "plan/EntryTime.h"
#include "plan/PlanModel.h"
#include "plan/WeekOrder.h"
#include "resources/resource.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Text.h"

namespace {
constexpr int kDeleteCellSize = 512;

// What deleting needs of the schedule table: a slot without a begin date is free.
struct ScheduleDeleteRules {
  using Entry = ScheduleEntry;
  static constexpr int kSlots = kScheduleSlots;
  static bool IsFree(const ScheduleEntry& entry) { return entry.beginDate[0] == '\0'; }
  static void MakeFree(ScheduleEntry& entry) { entry = ScheduleEntry{}; }
};
} // namespace

void CSchedulerDlg::GetCellText(int row, int column, char* buffer, int size) {
  listItem.mask = LVIF_TEXT;
  listItem.iItem = row;
  listItem.iSubItem = column;
  listItem.pszText = buffer;
  listItem.cchTextMax = size;
  buffer[0] = '\0';
  m_entryList.Send(LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&listItem));
}

int CSchedulerDlg::FindSelectedRow() {
  currentSlot = -1;
  int rows = m_entryList.GetItemCount();
  for (int row = 0; row < rows; ++row) {
    if (m_entryList.Send(LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) &
        LVIS_SELECTED) {
      currentSlot = row;
      break;
    }
  }
  return currentSlot;
}

bool CSchedulerDlg::TakeStartKind() {
  if (!UpdateData(true))
    return false;
  alarmChoice = m_startMode;
  return true;
}

void CSchedulerDlg::SaveAndReload() {
  WritePlan();
  LoadPlan(weekPlanActive);
}

void CSchedulerDlg::OnAddEntry() {
  if (!RequireCurrentPlan())
    return;
  addMode = 1;
  if (!TakeStartKind())
    return;
  if (weekPlanActive) {
    // A full plan takes no more; the dialog is not even opened.
    if (WeekSlots(weekEntries).Full()) {
      ShowWarning(FormatText(IDS_PLAN_FULL, std::to_string(WeekSlots::kCapacity)), errorCaption);
      return;
    }
    CWeekEntryDlg dialog(m_hWnd);
    entryStored = 0;
    dialog.m_mailbox = 10;
    dialog.DoModal();
  } else {
    return;
  }
  if (entryStored)
    SaveAndReload();
}

void CSchedulerDlg::OnEditEntry() {
  if (!RequireCurrentPlan())
    return;
  if (!TakeStartKind())
    return;
  int row = FindSelectedRow();
  if (row < 0) {
    ShowWarning(LoadText(IDS_SELECT_EDIT_FIRST), errorCaption);
    return;
  }
  addMode = 0;
  if (weekPlanActive) {
    CWeekEntryDlg dialog(m_hWnd);
    GetCellText(row, 0, lineBuffer, kLineBufferSize);
    dialog.m_weekday = lineBuffer;
    GetCellText(row, 1, lineBuffer, kLineBufferSize);
    dialog.m_beginHour = HourOf(lineBuffer);
    dialog.m_beginMinute = MinuteOf(lineBuffer);
    GetCellText(row, 2, lineBuffer, kLineBufferSize);
    dialog.m_endHour = HourOf(lineBuffer);
    dialog.m_endMinute = MinuteOf(lineBuffer);
    GetCellText(row, 3, lineBuffer, kLineBufferSize);
    LoadAction(dialog, lineBuffer, ChooseActionInput(alarmPlan, actionKind, alarmChoice));
    entryStored = 0;
    dialog.DoModal();
  } else {
    return;
  }
  if (entryStored)
    SaveAndReload();
}

void CSchedulerDlg::OnEntryDoubleClick(NMHDR*, LRESULT* result) {
  OnEditEntry();
  *result = 0;
}

void CSchedulerDlg::OnDeleteEntry() {
  if (!RequireCurrentPlan())
    return;
  int row = FindSelectedRow();
  if (row < 0) {
    ShowWarning(LoadText(IDS_SELECT_DELETE_FIRST), errorCaption);
    return;
  }
  currentSlot = row + 1;
  if (weekPlanActive) {
    char weekday[kDeleteCellSize];
    GetCellText(row, 0, weekday, kDeleteCellSize);
    const WeekEntry& e = weekEntries[currentSlot];
    std::snprintf(lineBuffer, kLineBufferSize, "%s , %s - %s , %s", weekday, e.begin, e.end,
                  e.action);
  } else {
    const ScheduleEntry& e = scheduleEntries[currentSlot];
    std::snprintf(lineBuffer, kLineBufferSize, "%s , %s - %s , %s , %s", e.beginDate, e.beginTime,
                  e.endDate, e.endTime, e.action);
  }
  if (!AskYesNo(FormatText(IDS_CONFIRM_DELETE, lineBuffer), confirmCaption, false))
    return;
  if (weekPlanActive)
    WeekSlots(weekEntries).Delete(currentSlot);
  else
    EntrySlots<ScheduleDeleteRules>(scheduleEntries).Delete(currentSlot);
  SaveAndReload();
}
