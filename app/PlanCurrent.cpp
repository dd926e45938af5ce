// PlanCurrent.cpp - the one chain that makes a plan current.
#include "app/CSchedulerDlg.h"
#include "plan/PlanModel.h"

void CSchedulerDlg::MakePlanCurrent(const std::string& planName, int weekPlan) {
  // The panel comes before the load: reading the default line relies on the start kind that
  // the panel settles.
  actionKind = kActionUnknown;
  ReadActionTag();
  ShowDefaultActionPanel(planName);
  SetupColumns(weekPlan);
  LoadPlan(weekPlan);
}
