// PlanChecks.h - what `ztplan check` finds in one plan, line by line.
#pragma once

#include <string>
#include <vector>

#include "ztplan/ToolPlan.h"

struct Finding {
  int line;
  bool error; // else a warning
  std::string text;
};

struct CheckOptions {
  Language language = Language::English;
  long long todayStart = 0; // 00:00 of the day that counts as today, minutes since 1970
  // With directories: the group and key numbers they list (null: not checked).
  NameLookup groups;
  NameLookup keys;
};

// The findings of a plan, ordered by line.
std::vector<Finding> CheckPlan(const ToolPlan& plan, const CheckOptions& options);
