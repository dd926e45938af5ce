// EntryInputs.cpp - number lists and the action input of the entry dialogs.
#include "editing/EntryInputs.h"

#include "directory/Directories.h"
#include "directory/DirectoryBuilder.h"
#include "editing/EditingState.h"
#include "plan/ActionInput.h"
#include "plan/PlanModel.h"
#include "resources/resource.h"
#include "toolkit/Text.h"

#include <algorithm>
#include <cstdio>

namespace {
// The two special directory numbers are tested by AlarmListRow before the key filter, since both
// are 9 or below and a key list would otherwise drop them.
constexpr int kDoNotLaunchNumber = 1;
constexpr int kWaitUntilDayNumber = 2;
constexpr int kLastSystemKey = 9;

void Show(HWND dialog, int id, bool visible) {
  ShowWindow(GetDlgItem(dialog, id), visible ? SW_SHOW : SW_HIDE);
}

void SetLabel(HWND dialog, unsigned textId) {
  SetDlgItemTextA(dialog, IDC_ACTION_LABEL, LoadText(textId).c_str());
}
} // namespace

// The buffer holds 16 bytes, so snprintf cuts any longer row. With "%02d", the number 7 becomes
// "07". When first is greater than last, nothing is added.
void AddNumberRows(const ComboBox& list, int first, int last, const char* format) {
  char row[16];
  for (int number = first; number <= last; ++number) {
    std::snprintf(row, sizeof row, format, number);
    list.AddString(row);
  }
}

void FillTimeLists(const ComboBox& beginHour, const ComboBox& beginMinute, const ComboBox& endHour,
                   const ComboBox& endMinute) {
  for (const ComboBox* hours : {&beginHour, &endHour})
    AddNumberRows(*hours, 0, 23, "%02d");
  for (const ComboBox* minutes : {&beginMinute, &endMinute})
    AddNumberRows(*minutes, 0, 59, "%02d");
}

// Example: in a key list, key 5 gives "" and key 12 gives DirectoryRowText(12, name). In a group
// list, number 5 is shown as the selectors show it.
std::string AlarmListRow(const DirectoryEntry& entry, bool keyList, bool offerWaitUntilDay) {
  if (entry.number == kDoNotLaunchNumber)
    return entry.name;
  if (entry.number == kWaitUntilDayNumber)
    return offerWaitUntilDay ? entry.name : std::string();
  if (keyList && entry.number <= kLastSystemKey)
    return std::string();
  return DirectoryRowText(entry.number, entry.name);
}

// The state comes from alarmPlan, actionKind and alarmChoice. Every input control is shown or
// hidden on each call, so switching the kind never leaves the previous input visible.
void ShowActionInput(HWND dialog, const ComboBox& alarmList, bool offerWaitUntilDay) {
  ActionInput input = ChooseActionInput(alarmPlan, actionKind, alarmChoice);
  bool alarm = input == ActionInput::AlarmGroup || input == ActionInput::AlarmKey;
  bool mailbox = input == ActionInput::Mailbox;
  Show(dialog, IDC_ACTION_COMBO, alarm);
  Show(dialog, IDC_ACTION_TEXT_EDIT, input == ActionInput::Text);
  Show(dialog, IDC_MAILBOX_EDIT, mailbox);
  Show(dialog, IDC_MAILBOX_SPIN, mailbox);
  // The offset kind (and no kind chosen) has no action input at all.
  Show(dialog, IDC_ACTION_LABEL, input != ActionInput::None);
  // A longer action shown for Edit stays whole unless the user changes it.
  SendDlgItemMessageA(dialog, IDC_ACTION_TEXT_EDIT, EM_LIMITTEXT, kActionTextLimit, 0);
  // Text and mailbox inputs need only their label. A hidden alarm list keeps its old rows.
  if (!alarm) {
    if (input != ActionInput::None)
      SetLabel(dialog, mailbox ? IDS_MAILBOX_LABEL : IDS_ACTION);
    return;
  }
  bool keys = input == ActionInput::AlarmKey;
  SetLabel(dialog, keys ? IDS_ALARMKEY_LABEL : IDS_ALARMGROUP_LABEL);
  // The list is emptied first so that calling this again after a kind switch does not duplicate
  // rows.
  alarmList.ResetContent();
  const DirectoryEntry* table = keys ? alarmKeys : alarmGroups;
  // The key count is capped at kAlarmKeyRoom, so a directory that reports more keys than the table
  // holds is still read within the table. The group table is scanned up to its room.
  int count = keys ? std::min(directories.alarmKeyCount, kAlarmKeyRoom) : kAlarmGroupRoom;
  for (int i = 0; i < count; ++i) {
    // The group directory ends at its first entry without a number.
    if (!keys && table[i].number <= 0)
      break;
    std::string row = AlarmListRow(table[i], keys, offerWaitUntilDay);
    // Rows left out are skipped, so a list position need not match the table index of its entry.
    if (!row.empty())
      alarmList.AddString(row);
  }
}
