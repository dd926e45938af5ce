// PlanCurrent.cpp - the one chain that makes a plan current.
#include "app/CSchedulerDlg.h"
#include "app/SchedulerValues.h"
#include "plan/PlanModel.h"
#include "plan/PlanReader.h"
#include "resources/resource.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Text.h"

void CSchedulerDlg::MakePlanCurrent(std::string planName, int weekPlan) {
  // The panel comes before the load: reading the default line relies on the start kind that
  // the panel settles. The name is a copy: callers pass the selectors' members, which the
  // chain's exchanges overwrite. The file is read once, for the tag and the entries alike.
  actionKind = kActionUnknown;
  m_formerTag.clear();
  std::string planText;
  bool opened = ReadPlanFile(planModel, planText);
  ReadActionTag(planText);
  ShowDefaultActionPanel(planName);
  SetupColumns(weekPlan);
  LoadPlan(weekPlan, opened, planText);
}

bool CSchedulerDlg::HasCurrentPlan() const {
  return planPath[0] != '\0';
}

bool CSchedulerDlg::RequireCurrentPlan() {
  if (HasCurrentPlan())
    return true;
  ShowWarning(LoadText(IDS_NO_CURRENT_PLAN), errorCaption);
  return false;
}
