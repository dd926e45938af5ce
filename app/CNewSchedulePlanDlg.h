// CNewSchedulePlanDlg.h - the "New" dialog of the schedule plan selector.
#pragma once
#include "app/CNewPlanDlg.h"
#include "resources/resource.h"

class CNewSchedulePlanDlg : public CNewPlanDlg {
public:
  explicit CNewSchedulePlanDlg(HWND parent = nullptr)
      : CNewPlanDlg(IDD_NEW_SCHEDULE_PLAN, parent, 0, IDS_ENTER_SCHEDULE_PLAN_NAME) {}
};
