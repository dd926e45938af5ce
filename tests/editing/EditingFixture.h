// EditingFixture.h - what the entry-editing tests share: fresh model, editing state and
// directories, a small directory of alarm groups and keys, and week plans written from items.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "tests/app/AppFixture.h"

class EditingFixture : public AppFixture {
protected:
  void SetUp() override;
  void TearDown() override;

  // Groups 25 "Fire brigade" and 7 "Night desk"; keys 1234 "Boiler room", 10 "Entrance" and
  // 5 "Low key"; both closed by the special entries 2 "Wait until day" and 1 "Do NOT launch
  // alarm", as the main window reads them.
  static void FillDirectories();
  // The week table: the default line with `defaultAction`, then one entry per item
  // "day HH:MM-HH:MM action" in slots from 1; plan kind values as given.
  static void SetWeekTable(const std::vector<std::string>& items, const char* defaultAction = "");
  // "day HH:MM-HH:MM action" of each entry in slots from 1.
  static std::vector<std::string> WeekItems();
};

// The texts of every row of combo `id` of `dialog`.
std::vector<std::string> ComboRows(HWND dialog, int id);
// The text of the selected row of combo `id`, "" when none is selected.
std::string ComboChoice(HWND dialog, int id);
// Selects the row of combo `id` whose text is `text` and sends CBN_SELCHANGE; false when no
// row has that text.
bool Choose(HWND dialog, int id, const std::string& text);
