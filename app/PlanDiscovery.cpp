// PlanDiscovery.cpp - the plan selectors: the week and schedule plan files of the working
// directory, and on the first scan the plan that becomes current.
#include <string>
#include <vector>

#include "app/CSchedulerDlg.h"
#include "app/PlanListValues.h"
#include "plan/PlanModel.h"

namespace {

// The names of the working directory's files with the extension, each up to its first blank.
// Longer names than the plan name fields hold are left out.
std::vector<std::string> PlanNames(const char* pattern, const char* extension) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern, &found);
  if (search == INVALID_HANDLE_VALUE)
    return names;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      continue;
    std::string file = found.cFileName;
    // The system also matches short 8.3 aliases, so "x.ztwx" can match "*.ZTW".
    if (file.size() < 4 || lstrcmpiA(file.c_str() + file.size() - 4, extension) != 0)
      continue;
    std::string name = file.substr(0, file.find(' '));
    if (name.size() < kPlanPathSize)
      names.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

// Refills the combo when the directory holds such plans; returns whether it did.
bool Refill(const ComboBox& combo, const std::vector<std::string>& names) {
  if (names.empty())
    return false; // the combo keeps what it listed
  combo.ResetContent();
  for (const std::string& name : names)
    combo.AddString(name);
  return true;
}

} // namespace

void CSchedulerDlg::ScanPlans() {
  if (firstScan == 1)
    weekPlanActive = 0;
  if (Refill(m_weekCombo, PlanNames("*.ZTW", ".ztw")) && firstScan == 1) {
    weekPlanActive = 1;
    m_weekCombo.SetCurSel(0);
    m_weekCombo.SetFocus();
  }
  if (Refill(m_scheduleCombo, PlanNames("*.ZTH", ".zth")) && weekPlanActive == 0 &&
      firstScan == 1) {
    m_scheduleCombo.SetCurSel(0);
    m_scheduleCombo.SetFocus();
  }
}
