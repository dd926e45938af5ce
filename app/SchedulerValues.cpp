// SchedulerValues.cpp - resetting the process-wide values.
#include "app/SchedulerValues.h"

void ResetSchedulerValues() {
  schedulerValues = SchedulerValues{};
}
