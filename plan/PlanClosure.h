// PlanClosure.h - comparing two models of one plan by everything a write takes from them, so
// that a plan read back after a write can be checked against the plan as it was loaded.
#pragma once

#include "plan/PlanModel.h"

// Where two models of a plan first differ.
struct PlanDifference {
  enum class Where { None, Tag, Comment, Entry, Excess };
  Where where = Where::None;
  int index = 0; // the comment slot, or the entry slot (0 the default line)

  explicit operator bool() const { return where != Where::None; }
};

// Compares the comment lines, the action tag, the default action and every used
// entry slot of the week (weekPlan) or schedule table; "after" must hold no excess either.
// Fields that a write does not take from the model (the fixed times of the default line,
// entryCount) are not compared, nor the action kind, which the tag gives or the window chose.
PlanDifference ComparePlans(const PlanModel& before, const PlanModel& after, bool weekPlan);

// Number of used entry slots after slot 0.
int UsedEntries(const PlanModel& model, bool weekPlan);
