// PlanMessages.h - the plan file operations as the program uses them: with the texts of the
// string table in use, and with a warning whenever a plan cannot be written.
#pragma once
#include <string>

#include "plan/PlanModel.h"
#include "plan/PlanTexts.h"
#include "plan/PlanWriter.h"

// The texts the plan format needs, from the string table in use.
PlanTexts LoadPlanTexts();

// Writes the model to planPath; a plan that cannot be written is named in a warning with the
// reason, and stays as it was. True when the plan was written.
bool WritePlan();
// Writes the template of a new week plan (nonzero) or schedule plan to planPath, which is
// lower-cased; a failure is reported the same way. True when the plan was created.
bool CreatePlan(int weekPlan);

// The warnings' texts. SystemErrorText: the system's error number and its description.
std::string SystemErrorText(int error);
std::string PlanFailureText(const char* plan, const PlanWriteResult& result, bool creating,
                            const PlanExcess& excess, bool weekPlan);
std::string PlanExcessText(const char* plan, const PlanExcess& excess, bool weekPlan);

// Shows the read-only warning of the loaded plan once per plan that becomes current.
void WarnIfReadOnly();
