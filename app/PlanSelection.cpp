// PlanSelection.cpp - the two plan selectors: choosing a plan, or only moving the focus into a
// selector, makes the plan it shows current.
#include "app/CSchedulerDlg.h"
#include "plan/PlanModel.h"
#include "platform/TextTools.h"

void CSchedulerDlg::OnSelectSchedulePlan() {
  SelectShownPlan(m_scheduleCombo, m_schedulePlan, 0);
}

void CSchedulerDlg::OnSelectWeekPlan() {
  SelectShownPlan(m_weekCombo, m_weekPlan, 1);
}

void CSchedulerDlg::SelectShownPlan(const ComboBox& combo, const std::string& shown, int weekPlan) {
  // Selecting the row again makes the combo's text the chosen row before the exchange.
  combo.SetCurSel(combo.GetCurSel());
  UpdateData(true);
  // Nothing to do when the selector shows no plan, or the plan that is in the list already.
  if (shown.size() < 3 || shown == loadedPlanPath)
    return;
  CopyText(planPath, shown);
  CopyText(loadedPlanPath, shown);
  weekPlanActive = weekPlan;
  MakePlanCurrent(shown, weekPlan);
}
