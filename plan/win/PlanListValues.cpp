// PlanListValues.cpp - resetting the entry list's values.
#include "plan/win/PlanListValues.h"

void ResetPlanListValues() {
  planListValues = PlanListValues{0, {}, 1, ""};
}
