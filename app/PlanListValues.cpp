// PlanListValues.cpp - resetting the entry list's values.
#include "app/PlanListValues.h"

void ResetPlanListValues() {
  planListValues = PlanListValues{0, {}, 1, ""};
}
