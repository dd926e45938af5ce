// NewPlanCommands.cpp - the two "New" buttons: a new plan is created, listed, selected alone
// and made current.
#include "app/CNewSchedulePlanDlg.h"
#include "app/CNewWeekPlanDlg.h"
#include "app/CSchedulerDlg.h"
#include "app/PlanListValues.h"
#include "plan/PlanModel.h"
#include "platform/TextTools.h"

void CSchedulerDlg::OnNewSchedulePlan() {
  CNewSchedulePlanDlg dialog(m_hWnd);
  dialog.planName = "";
  if (dialog.DoModal() == IDOK)
    ShowNewPlan(m_scheduleCombo, m_schedulePlan, 0);
}

void CSchedulerDlg::OnNewWeekPlan() {
  CNewWeekPlanDlg dialog(m_hWnd);
  dialog.planName = "";
  if (dialog.DoModal() != IDOK)
    return;
  ShowNewPlan(m_weekCombo, m_weekPlan, 1);
  // The model's default line starts empty; the file keeps the template's line until the plan
  // is next written.
  WeekEntry& line = weekEntries[0];
  line.day = 0;
  CopyText(line.begin, "00:00");
  CopyText(line.end, "00:00");
  line.action[0] = '\0';
}

void CSchedulerDlg::ShowNewPlan(const ComboBox& combo, std::string& shown, int weekPlan) {
  weekPlanActive = weekPlan;
  firstScan = 0;
  shown = planPath;
  UpdateData(false);
  // Both selectors are filled anew; only the new plan is selected.
  ScanPlans();
  combo.SetCurSel(combo.FindPrefix(planPath));
  // The members follow the selectors, so that the panel's exchange leaves the other selector
  // showing nothing.
  UpdateData(true);
  MakePlanCurrent(planPath, weekPlan);
  // As after the opening: the next choice in either selector loads its plan.
  loadedPlanPath[0] = '\0';
}
