// PlanVersions.h - the plans that the killed-writer test and its writer program write one
// after the other: each version differs from the next in length and text.
#pragma once

#include <string>

#include "plan/PlanModel.h"

// The name the versions are written to, in the working directory.
extern const char* const kVersionedPlan;

// Fills the model with the given version of the week plan kVersionedPlan.
void SetPlanVersion(PlanModel& model, long version);

// The bytes the plan writer puts into the file for that version.
std::string PlanVersionText(long version);
