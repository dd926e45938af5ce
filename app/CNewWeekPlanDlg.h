// CNewWeekPlanDlg.h - the "New" dialog of the week plan selector.
#pragma once
#include "app/CNewPlanDlg.h"
#include "resources/resource.h"

class CNewWeekPlanDlg : public CNewPlanDlg {
public:
  explicit CNewWeekPlanDlg(HWND parent = nullptr)
      : CNewPlanDlg(IDD_NEW_WEEK_PLAN, parent, 1, IDS_ENTER_WEEK_PLAN_NAME) {}
};
