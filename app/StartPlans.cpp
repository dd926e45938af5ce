// StartPlans.cpp - the opening's plans named at start-up: which files exist, the offer to
// create the missing ones, and which of the two becomes current.
#include "app/CCreatePlanDlg.h"
#include "app/CSchedulerDlg.h"
#include "app/PlanMessages.h"
#include "app/SchedulerValues.h"
#include "plan/PlanModel.h"
#include "platform/File.h"
#include "platform/TextTools.h"
#include "resources/resource.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Text.h"

namespace {

// Plain names, relative to the working directory; a folder of that name is no plan.
bool PlanExists(const char* name) {
  return name[0] != '\0' && zt::FileExists(name);
}

// Asks whether to create the missing plan `name` and creates it on Yes; true when asked and
// answered Yes. A created plan's name becomes the lower-cased name it was written under.
bool OfferToCreate(char (&name)[kStartPlanSize], unsigned question, int weekPlan) {
  if (name[0] == '\0' || PlanExists(name) ||
      !AskYesNo(FormatText(question, name), confirmCaption, false))
    return false;
  CopyText(planPath, name);
  if (CreatePlan(weekPlan))
    CopyText(name, planPath);
  return true;
}

} // namespace

void CSchedulerDlg::SettleStartPlans() {
  if (planMode == 1 || planMode == 2) {
    if (!PlanExists(startWeekPlan) && !PlanExists(startSchedulePlan)) {
      CCreatePlanDlg create(m_hWnd);
      create.DoModal();
      ScanPlans();
    } else if (!PlanExists(startWeekPlan)) {
      startWeekPlan[0] = '\0';
    }
  } else if (planMode == 3) {
    if (OfferToCreate(startWeekPlan, IDS_ASK_CREATE_WEEKPLAN, 1))
      ScanPlans();
  } else if (OfferToCreate(startSchedulePlan, IDS_ASK_CREATE_SCHEDULEPLAN, 0)) {
    ScanPlans();
  }
  if (startWeekPlan[0] != '\0') {
    weekPlanActive = 1;
    CopyText(planPath, startWeekPlan);
  } else {
    m_scheduleCombo.SetFocus();
    weekPlanActive = 0;
    CopyText(planPath, startSchedulePlan);
  }
  m_weekPlan = startWeekPlan;
  m_schedulePlan = startSchedulePlan;
  UpdateData(false);
}
