// PlanListValues.h - process-wide values of the entry list and of plan discovery, held by one
// object so that tests can reset them.
#pragma once
#include <windows.h>

#include <commctrl.h>

#include "plan/PlanModel.h"

struct PlanListValues {
  int columnCount;                // columns now in the entry list
  LVITEMA listItem;               // the record every cell is set with
  int firstScan;                  // 1 until a "New" command first scans again
  char warnedPlan[kPlanPathSize]; // the plan last shown with the read-only warning
};

inline PlanListValues planListValues{0, {}, 1, ""};
inline auto& columnCount = planListValues.columnCount;
inline auto& listItem = planListValues.listItem;
inline auto& firstScan = planListValues.firstScan;

// Back to the state at program start.
void ResetPlanListValues();
