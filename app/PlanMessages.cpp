// PlanMessages.cpp - plan writes with the program's texts, and their warnings.
#include "app/PlanMessages.h"

#include <cstring>

#include "app/PlanListValues.h"
#include "app/SchedulerValues.h"
#include "platform/File.h"
#include "platform/TextTools.h"
#include "resources/resource.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Text.h"

namespace {

// The texts take a second argument as "%2".
std::string WithSecond(std::string text, const std::string& second) {
  // Only the first "%2" is replaced; a text without it comes back unchanged, e.g. "a %2 b" with
  // "R" gives "a R b".
  std::size_t at = text.find("%2");
  if (at != std::string::npos)
    text.replace(at, 2, second);
  return text;
}

std::string Reason(const PlanWriteResult& result) {
  using Failure = PlanWriteResult::Failure;
  // ReadOnlyPlan and None have no reason text here: PlanFailureText routes ReadOnlyPlan to the
  // excess list.
  unsigned id = 0;
  switch (result.failure) {
  case Failure::ReadOnlyFile:
    id = IDS_PLAN_FILE_READ_ONLY;
    break;
  case Failure::InvalidName:
    id = IDS_PLAN_NO_NAME;
    break;
  case Failure::Create:
    id = IDS_PLAN_TEMP_FAILED;
    break;
  case Failure::Write:
    id = IDS_PLAN_WRITING_FAILED;
    break;
  case Failure::Replace:
    id = IDS_PLAN_REPLACE_FAILED;
    break;
  case Failure::ReadOnlyPlan:
  case Failure::None:
    break;
  }
  std::string reason = id ? LoadText(id) : std::string();
  // A system error goes on its own line, even after an empty reason.
  if (result.error != 0)
    reason += "\n" + SystemErrorText(result.error);
  return reason;
}

void Warn(const std::string& text) {
  ShowWarning(text, errorCaption);
}

} // namespace

std::string SystemErrorText(int error) {
  return FormatText(IDS_SYSTEM_ERROR, std::to_string(error)) + " " + zt::ErrorText(error);
}

PlanTexts LoadPlanTexts() {
  // The texts follow the member order of PlanTexts, which this aggregate initialisation relies on.
  return PlanTexts{LoadText(IDS_NO_ALARM),
                   LoadText(IDS_WAIT_UNTIL_DAY),
                   LoadText(IDS_DAY),
                   LoadText(IDS_NIGHT),
                   LoadText(IDS_HOLIDAY),
                   LoadText(IDS_NO_VALID_GROUP),
                   LoadText(IDS_NO_VALID_KEY),
                   LoadText(IDS_INVALID_GROUP_MARK),
                   LoadText(IDS_INVALID_KEY_MARK)};
}

// Each nonzero excess adds one line in the fixed order of items, formatted with its value, the
// first file line that gives that reason; e.g. only commentCount 12 and lineLength 40 give two
// lines.
std::string PlanExcessText(const char* plan, const PlanExcess& excess, bool weekPlan) {
  struct Item {
    int PlanExcess::*line; // the first line of the file that gives the reason
    unsigned id;
  };
  const Item items[] = {
      {&PlanExcess::commentCount, IDS_EXCESS_COMMENTS},
      {&PlanExcess::commentLength, IDS_EXCESS_COMMENT_LENGTH},
      {&PlanExcess::entryCount,
       static_cast<unsigned>(weekPlan ? IDS_EXCESS_WEEK_ENTRIES : IDS_EXCESS_SCHEDULE_ENTRIES)},
      {&PlanExcess::actionLength, IDS_EXCESS_ACTION_LENGTH},
      {&PlanExcess::lineLength, IDS_EXCESS_LINE_LENGTH},
      {&PlanExcess::lineNotKept, IDS_EXCESS_LINE_NOT_KEPT},
      {&PlanExcess::unreadable, IDS_EXCESS_UNREADABLE},
  };
  std::string list;
  for (const Item& item : items) {
    if (excess.*item.line == 0)
      continue;
    if (!list.empty())
      list += "\n";
    list += FormatText(item.id, std::to_string(excess.*item.line));
  }
  // The list fills the "%2" of the read-only message.
  return WithSecond(FormatText(IDS_PLAN_READ_ONLY, plan), list);
}

std::string PlanFailureText(const char* plan, const PlanWriteResult& result, bool creating,
                            const PlanExcess& excess, bool weekPlan) {
  // A plan held read-only by its excesses lists them instead of a write reason.
  if (result.failure == PlanWriteResult::Failure::ReadOnlyPlan)
    return PlanExcessText(plan, excess, weekPlan);
  // creating picks the "not created" wording over "not written".
  unsigned id = creating ? IDS_PLAN_NOT_CREATED : IDS_PLAN_NOT_WRITTEN;
  return WithSecond(FormatText(id, plan), Reason(result));
}

bool WritePlan() {
  PlanWriteResult result = WritePlanFile(planModel, LoadPlanTexts());
  // Warns on failure and returns the result, so callers can reload the plan from its file.
  if (!result.Ok())
    Warn(PlanFailureText(planPath, result, false, planModel.excess, weekPlanActive == 1));
  return result.Ok();
}

bool CreatePlan(int weekPlan) {
  PlanWriteResult result = CreatePlanFile(planModel, weekPlan);
  // A new file has no read excesses, hence the empty PlanExcess.
  if (!result.Ok())
    Warn(PlanFailureText(planPath, result, true, PlanExcess{}, weekPlan != 0));
  return result.Ok();
}

void WarnIfReadOnly() {
  // A plan with no excess clears the memory, so a later read-only load warns again.
  if (!planModel.excess.Any()) {
    planListValues.warnedPlan[0] = '\0';
    return;
  }
  // Reloading the same plan stays silent; loading a different read-only plan replaces the
  // remembered one and warns.
  if (std::strcmp(planListValues.warnedPlan, planPath) == 0)
    return; // shown when this plan became current; refused writes warn again
  CopyText(planListValues.warnedPlan, planPath);
  Warn(PlanExcessText(planPath, planModel.excess, weekPlanActive == 1));
}
