// CCreatePlanDlg.cpp - the Create plan dialog: its texts with the plan names, and creating the
// ticked plans.
#include "app/CCreatePlanDlg.h"

#include "app/PlanMessages.h"
#include "app/SchedulerValues.h"
#include "plan/PlanModel.h"
#include "platform/TextTools.h"
#include "resources/resource.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Text.h"

namespace {

// Creates the plan `name` of the kind `weekPlan`; on success `name` takes the lower-cased file
// name the plan was written under, so that later opens find it on any file system. planPath is
// left as it was.
bool CreateStartPlan(char (&name)[kStartPlanSize], int weekPlan) {
  char previous[kPlanPathSize];
  CopyText(previous, planPath);
  CopyText(planPath, name);
  bool created = CreatePlan(weekPlan);
  if (created)
    CopyText(name, planPath);
  CopyText(planPath, previous);
  return created;
}

} // namespace

CCreatePlanDlg::CCreatePlanDlg(HWND parent) : Dialog(IDD_CREATE_PLAN, parent) {}

void CCreatePlanDlg::DoDataExchange(DataExchange& dx) {
  dx.Check(IDC_CREATE_SCHEDULE_CHECK, createSchedule);
  dx.Check(IDC_CREATE_WEEK_CHECK, createWeek);
}

BOOL CCreatePlanDlg::OnInitDialog() {
  BOOL result = Dialog::OnInitDialog();
  SetDlgItemTextA(m_hWnd, IDC_CREATE_PLAN_GROUP, LoadText(IDS_CREATE_PLAN_TITLE).c_str());
  SetDlgItemTextA(m_hWnd, IDC_CREATE_WEEK_CHECK,
                  FormatText(IDS_CREATE_WEEKPLAN, startWeekPlan).c_str());
  SetDlgItemTextA(m_hWnd, IDC_CREATE_SCHEDULE_CHECK,
                  FormatText(IDS_CREATE_SCHEDULEPLAN, startSchedulePlan).c_str());
  return result;
}

void CCreatePlanDlg::OnOK() {
  if (!UpdateData(true))
    return;
  if (!createSchedule && !createWeek) {
    ShowWarning(LoadText(IDS_SELECT_PLAN_TO_CREATE), errorCaption);
    return;
  }
  // Without a week plan the window makes the schedule plan current. A schedule plan that
  // could not be created leaves the names as Cancel would.
  if (createSchedule && CreateStartPlan(startSchedulePlan, 0) && !createWeek)
    startWeekPlan[0] = '\0';
  if (createWeek)
    CreateStartPlan(startWeekPlan, 1);
  EndDialog(IDOK);
}
