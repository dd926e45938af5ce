// EntryInputs.h - the inputs both entry dialogs share: the rows of their number lists and the
// action input, which shows as a free text, a mailbox number or an alarm list by plan.
#pragma once
#include "directory/DirectoryEntry.h"
#include "toolkit/ComboBox.h"

#include <windows.h>

#include <string>

// Adds the rows `first` to `last` to `list`, each formatted by `format` ("%02d", "%d.").
void AddNumberRows(const ComboBox& list, int first, int last, const char* format);
// Fills both hour lists with "00" to "23" and both minute lists with "00" to "59".
void FillTimeLists(const ComboBox& beginHour, const ComboBox& beginMinute, const ComboBox& endHour,
                   const ComboBox& endMinute);

// The row an entry dialog's alarm list offers for a directory entry, "" when it is left out:
// the two special entries by name ("Wait until day" only when `offerWaitUntilDay`), keys 9
// and below never (`keyList`), any other as the selectors show it.
std::string AlarmListRow(const DirectoryEntry& entry, bool keyList, bool offerWaitUntilDay);

// Shows the action input that the current plan and start kind call for (1044, 1058 or
// 1068/1069, with the label 1063) and fills the alarm list from the directory chosen.
void ShowActionInput(HWND dialog, const ComboBox& alarmList, bool offerWaitUntilDay);
