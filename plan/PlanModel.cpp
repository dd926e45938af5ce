// PlanModel.cpp - resetting and emptying the plan model.
#include "plan/PlanModel.h"

#include <cstring>

void ResetPlanModel(PlanModel& model) {
  std::memset(&model, 0, sizeof model);
}

void ClearWeekEntries(PlanModel& model) {
  // Every slot is emptied, not only the used part, so that no entry of an earlier plan can
  // reappear behind a slot that a file marked free.
  std::memset(model.weekEntries, 0, sizeof model.weekEntries);
  for (int i = 1; i < kWeekSlots; ++i)
    model.weekEntries[i].day = -1;
}

void ClearScheduleEntries(PlanModel& model) {
  std::memset(model.scheduleEntries, 0, sizeof model.scheduleEntries);
}

void ClearCommentLines(PlanModel& model) {
  std::memset(model.commentLines, 0, sizeof model.commentLines);
}
