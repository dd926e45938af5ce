// EditingFixture.cpp - resetting and filling what the entry-editing tests read.
#include "tests/editing/EditingFixture.h"

#include <windows.h>

#include <cstdlib>

#include "app/PlanListValues.h"
#include "directory/Directories.h"
#include "editing/EditingState.h"
#include "plan/PlanModel.h"
#include "platform/TextTools.h"
#include "tests/testing/DialogScript.h"
#include "toolkit/ComboBox.h"

// The base SetUp runs first. Then the editing state, the directories and the plan list values are
// reset, so no test inherits them from another.
void EditingFixture::SetUp() {
  AppFixture::SetUp();
  ResetEditingState();
  ResetDirectories();
  ResetPlanListValues();
}

void EditingFixture::TearDown() {
  ResetDirectories();
  AppFixture::TearDown();
}

// Ordinary entries come first and the specials 2 and 1 come last, with the counts set to match.
void EditingFixture::FillDirectories() {
  alarmGroups[0] = {25, "Fire brigade"};
  alarmGroups[1] = {7, "Night desk"};
  alarmGroups[2] = {2, "Wait until day"};
  alarmGroups[3] = {1, "Do NOT launch alarm"};
  directories.alarmGroupCount = 4;
  alarmKeys[0] = {1234, "Boiler room"};
  alarmKeys[1] = {10, "Entrance"};
  alarmKeys[2] = {5, "Low key"};
  alarmKeys[3] = {2, "Wait until day"};
  alarmKeys[4] = {1, "Do NOT launch alarm"};
  directories.alarmKeyCount = 5;
}

// Slot 0 is the default line, 00:00-00:00. Each item is split by position from its first blank.
// For "1 08:00-12:00 Hello", blank is 1, so begin is substr(2,5) "08:00", end is substr(8,5)
// "12:00", and action is substr(14) "Hello". An item of only 14 characters leaves the action
// empty.
void EditingFixture::SetWeekTable(const std::vector<std::string>& items,
                                  const char* defaultAction) {
  ClearWeekEntries(planModel);
  CopyText(weekEntries[0].begin, "00:00");
  CopyText(weekEntries[0].end, "00:00");
  CopyText(weekEntries[0].action, defaultAction);
  int slot = 1;
  for (const std::string& item : items) {
    WeekEntry& e = weekEntries[slot++];
    e.day = std::atoi(item.c_str());
    std::size_t blank = item.find(' ');
    CopyText(e.begin, item.substr(blank + 1, 5));
    CopyText(e.end, item.substr(blank + 7, 5));
    CopyText(e.action, item.size() > blank + 13 ? item.substr(blank + 13) : "");
  }
}

// Reading stops at the first slot whose begin is empty, or at kWeekSlots.
std::vector<std::string> EditingFixture::WeekItems() {
  std::vector<std::string> items;
  for (int i = 1; i < kWeekSlots && weekEntries[i].begin[0] != '\0'; ++i) {
    const WeekEntry& e = weekEntries[i];
    items.push_back(std::to_string(e.day) + " " + e.begin + "-" + e.end + " " + e.action);
  }
  return items;
}

std::vector<std::string> ComboRows(HWND dialog, int id) {
  ComboBox combo;
  combo.Attach(GetDlgItem(dialog, id));
  std::vector<std::string> rows;
  for (int row = 0; row < combo.GetCount(); ++row)
    rows.push_back(combo.GetLBText(row));
  return rows;
}

// When no row is selected, GetCurSel gives CB_ERR, which is returned here as an empty text.
std::string ComboChoice(HWND dialog, int id) {
  ComboBox combo;
  combo.Attach(GetDlgItem(dialog, id));
  int row = combo.GetCurSel();
  return row == CB_ERR ? std::string() : combo.GetLBText(row);
}

// Passing -1 makes the exact search start at the first row.
bool Choose(HWND dialog, int id, const std::string& text) {
  ComboBox combo;
  combo.Attach(GetDlgItem(dialog, id));
  int row = combo.FindStringExact(-1, text);
  if (row == CB_ERR)
    return false;
  ChooseComboRow(dialog, id, row);
  return true;
}
