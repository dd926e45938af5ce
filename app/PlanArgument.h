// PlanArgument.h - the plan argument of the command line: which week plan and schedule plan
// it names (the plan mode), or why it is refused.
#pragma once
#include <string>
#include <vector>

// Capacities of the names the start-up hands on (characters, without the terminator).
constexpr size_t kCommandArgLength = 39;
constexpr size_t kPrefixNameLength = 11; // the name behind "SC=", "AA=" or "ZTA="
constexpr size_t kPlanFileNameLength = 19;

struct PlanArgument {
  int planMode = 0;         // 0 no argument; 1..5 by the rules below
  std::string commandArg;   // the argument, lower-cased where the rules lower-case it
  std::string schedulePlan; // file names; empty where the mode names no such plan
  std::string weekPlan;
  unsigned refusal = 0; // string id of the refusal message, 0 when the argument is taken
};

// Modes, first match wins: 1 contains "SC=" or "AA=" (AA_<name>.ZTH/.ZTW, name behind the
// first three characters); 2 contains "ZTA=" (ZTA_<name>...); then on the lower-cased
// argument: 3 contains ".ztw" (week plan = argument), 4 contains ".zth" (schedule plan =
// argument), 5 anything else (<argument>.ZTH and <argument>.ZTW). An argument whose names
// would not fit the capacities is refused, never cut: a cut name would open another plan.
PlanArgument ParsePlanArgument(const std::string& argument);

// The first argument that does not begin with "/" or "-", or "".
std::string FindPlanArgument(const std::vector<std::string>& arguments);
