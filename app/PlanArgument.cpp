// PlanArgument.cpp - the plan-mode rules of the command line.
#include "app/PlanArgument.h"

#include "resources/resource.h"

namespace {
// Plan names are ASCII in practice; letters beyond it keep their case, which the file system
// of the platform ignores anyway.
void LowerCase(std::string& text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
}

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}
} // namespace

std::string FindPlanArgument(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (!argument.empty() && argument[0] != '/' && argument[0] != '-')
      return argument;
  }
  return std::string();
}

PlanArgument ParsePlanArgument(const std::string& argument) {
  PlanArgument result;
  result.commandArg = argument;
  if (argument.empty())
    return result;
  if (argument.size() > kCommandArgLength) {
    result.refusal = IDS_ARGUMENT_TOO_LONG;
    return result;
  }
  std::string& arg = result.commandArg;
  if (Contains(arg, "SC=") || Contains(arg, "AA=") || Contains(arg, "ZTA=")) {
    bool mode1 = Contains(arg, "SC=") || Contains(arg, "AA=");
    std::string name = arg.substr(mode1 ? 3 : 4);
    if (name.size() > kPrefixNameLength) {
      result.refusal = IDS_PREFIX_NAME_TOO_LONG;
      return result;
    }
    const char* prefix = mode1 ? "AA_" : "ZTA_";
    result.planMode = mode1 ? 1 : 2;
    result.schedulePlan = prefix + name + ".ZTH";
    result.weekPlan = prefix + name + ".ZTW";
    return result;
  }
  // The lower-casing for the extension tests stays in the argument.
  LowerCase(arg);
  bool week = Contains(arg, ".ztw");
  if (week || Contains(arg, ".zth")) {
    if (arg.size() > kPlanFileNameLength) {
      result.refusal = IDS_PLAN_FILE_NAME_TOO_LONG;
      return result;
    }
    result.planMode = week ? 3 : 4;
    (week ? result.weekPlan : result.schedulePlan) = arg;
    return result;
  }
  if (arg.size() + 4 > kPlanFileNameLength) {
    result.refusal = IDS_PLAN_NAME_TOO_LONG;
    return result;
  }
  result.planMode = 5;
  result.schedulePlan = arg + ".ZTH";
  result.weekPlan = arg + ".ZTW";
  return result;
}
