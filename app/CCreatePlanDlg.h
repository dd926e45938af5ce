// CCreatePlanDlg.h - the Create plan dialog: offered when neither plan of a pair named at
// start-up exists; creates the plans the user ticks.
#pragma once
#include "toolkit/Dialog.h"

class CCreatePlanDlg : public Dialog {
public:
  explicit CCreatePlanDlg(HWND parent = nullptr);

  int createSchedule = 0; // check box 1076
  int createWeek = 0;     // check box 1075

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(DataExchange& dx) override;
  // Creates the ticked plans from startSchedulePlan and startWeekPlan and closes; with no box
  // ticked it warns and stays open.
  void OnOK() override;
};
