// PlanWriter.h - writing the plan model to its file, and the templates of new plans.
#pragma once

#include <string>

#include "plan/PlanModel.h"
#include "plan/PlanTexts.h"

// What failed when a plan could not be written, with the system's error code.
struct PlanWriteResult {
  enum class Failure {
    None,
    ReadOnlyPlan, // the loaded plan holds more than the model keeps; see PlanModel::excess
    ReadOnlyFile, // the file is marked read-only
    InvalidName,  // no file name
    Create,       // the new text could not be created beside the plan
    Write,        // writing or flushing the new text failed
    Replace       // neither moving it over the plan nor rewriting the plan in place worked
  };
  Failure failure = Failure::None;
  int error = 0; // errno or GetLastError() value; 0 where no system call failed

  bool Ok() const { return failure == Failure::None; }
};

// The action as the file stores it, and whether the tag follows it.
struct WrittenAction {
  std::string text;
  bool tagged;
};
WrittenAction FileAction(const PlanModel& model, const PlanTexts& texts, const char* action,
                         bool defaultLine);

// The bytes that WritePlan puts into the file (lines end in CR LF). Lower-cases the comment
// slots in place, as writing always has.
std::string FormatPlan(PlanModel& model, const PlanTexts& texts);

// The bytes of a new plan's template for planPath as it stands.
std::string PlanTemplate(const char* path, bool weekPlan);

// Writes the model to planPath: to a new file beside it that then replaces the plan. A plan
// loaded read-only is refused and left as it is; without a plan path nothing is written.
PlanWriteResult WritePlanFile(PlanModel& model, const PlanTexts& texts);

// Writes the template of a new week plan (weekPlan nonzero) or schedule plan to planPath and
// leaves planPath lower-cased.
PlanWriteResult CreatePlanFile(PlanModel& model, int weekPlan);

// Replaces the file at path by text: a temporary file beside it is written through and moved
// over it; when the move is refused (another program holds the plan open) the plan is
// rewritten in place.
PlanWriteResult ReplacePlanText(const char* path, const std::string& text);
