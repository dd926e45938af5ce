// EntryCommands.cpp - the main window's commands on the entries of the current plan: Add,
// Edit (also by a double-click or Enter) and Delete. Each change is written to the plan file
// and the list rebuilt from it.
#include <cstdio>
#include <string>

#include "app/CSchedulerDlg.h"
#include "app/PlanListValues.h"
#include "app/PlanMessages.h"
#include "app/SchedulerValues.h"
#include "editing/CScheduleEntryDlg.h"
#include "editing/CWeekEntryDlg.h"
#include "editing/EditingState.h"
#include "plan/EntryTime.h"
#include "plan/PlanModel.h"
#include "plan/ScheduleOrder.h"
#include "plan/WeekOrder.h"
#include "resources/resource.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Text.h"

namespace {
// This buffer holds the weekday cell shown in the Delete confirmation.
constexpr int kDeleteCellSize = 512;
} // namespace

// The shared listItem is filled before the send. The buffer is emptied first, so it reads "" when
// the list writes nothing; size counts the terminator.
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
  // currentSlot is set to -1 first, so with no selection both it and the result are -1.
  currentSlot = -1;
  int rows = m_entryList.GetItemCount();
  for (int row = 0; row < rows; ++row) {
    // Asking only for LVIS_SELECTED returns that bit alone; the first selected row wins.
    if (m_entryList.Send(LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) &
        LVIS_SELECTED) {
      currentSlot = row;
      break;
    }
  }
  return currentSlot;
}

bool CSchedulerDlg::TakeStartKind() {
  // alarmChoice must be set before a dialog opens, since ChooseActionInput reads it. A failed
  // exchange stops the command.
  if (!UpdateData(true))
    return false;
  alarmChoice = m_startMode;
  return true;
}

void CSchedulerDlg::SaveAndReload() {
  // The list is rebuilt from the written file, so its rows match what is stored.
  WritePlan();
  LoadPlan(weekPlanActive);
}

void CSchedulerDlg::OnAddEntry() {
  if (!RequireCurrentPlan())
    return;
  // addMode is set before the dialog exists, because the dialog reads it for its title and its
  // store path.
  addMode = 1;
  if (!TakeStartKind())
    return;
  // A full plan takes no more; the dialog is not even opened.
  bool full =
      weekPlanActive ? WeekSlots(weekEntries).Full() : ScheduleSlots(scheduleEntries).Full();
  if (full) {
    int capacity = weekPlanActive ? WeekSlots::kCapacity : ScheduleSlots::kCapacity;
    ShowWarning(FormatText(IDS_PLAN_FULL, std::to_string(capacity)), errorCaption);
    return;
  }
  // Cleared before DoModal, so only a store during this run saves the plan.
  entryStored = 0;
  if (weekPlanActive) {
    CWeekEntryDlg dialog(m_hWnd);
    // A new entry starts with mailbox 10.
    dialog.m_mailbox = 10;
    dialog.DoModal();
  } else {
    CScheduleEntryDlg dialog(m_hWnd);
    dialog.m_mailbox = 10;
    dialog.DoModal();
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
    // lineBuffer is reused for every cell, so each value is copied into the dialog before the next
    // cell is read.
    GetCellText(row, 0, lineBuffer, kLineBufferSize);
    dialog.m_weekday = lineBuffer;
    GetCellText(row, 1, lineBuffer, kLineBufferSize);
    // HourOf and MinuteOf split one time cell into the two list choices.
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
    // Columns: begin date, begin time, (unused), end date, end time, action.
    std::string cells[6];
    // Column 2 is skipped, and cells[2] stays empty.
    for (int column : {0, 1, 3, 4, 5}) {
      GetCellText(row, column, lineBuffer, kLineBufferSize);
      cells[column] = lineBuffer;
    }
    CScheduleEntryDlg dialog(m_hWnd);
    dialog.SetEntryTexts(cells[0].c_str(), cells[1].c_str(), cells[3].c_str(), cells[4].c_str(),
                         cells[5].c_str());
    entryStored = 0;
    dialog.DoModal();
  }
  if (entryStored)
    SaveAndReload();
}

void CSchedulerDlg::OnEntryDoubleClick(NMHDR*, LRESULT* result) {
  // Result 0 after the edit marks the notification as handled.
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
  // Entry slots start at 1: list row 0 is slot 1, row 4 is slot 5.
  currentSlot = row + 1;
  if (weekPlanActive) {
    char weekday[kDeleteCellSize];
    // The weekday is taken from the list cell, because the week entry itself holds the day as a
    // number.
    GetCellText(row, 0, weekday, kDeleteCellSize);
    const WeekEntry& e = weekEntries[currentSlot];
    std::snprintf(lineBuffer, kLineBufferSize, "%s , %s - %s , %s", weekday, e.begin, e.end,
                  e.action);
  } else {
    const ScheduleEntry& e = scheduleEntries[currentSlot];
    std::snprintf(lineBuffer, kLineBufferSize, "%s , %s - %s , %s , %s", e.beginDate, e.beginTime,
                  e.endDate, e.endTime, e.action);
  }
  // A No answer leaves both the plan and the file as they were.
  if (!AskYesNo(FormatText(IDS_CONFIRM_DELETE, lineBuffer), confirmCaption, false))
    return;
  if (weekPlanActive)
    WeekSlots(weekEntries).Delete(currentSlot);
  else
    ScheduleSlots(scheduleEntries).Delete(currentSlot);
  // The plan is written and reloaded only after a confirmed delete.
  SaveAndReload();
}
