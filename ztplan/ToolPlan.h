// ToolPlan.h - one plan read for ztplan through the editor's reader: the model as the editor
// would hold it, the file line of every entry, and how its default action shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plan/PlanModel.h"
#include "plan/PlanReader.h"
#include "ztplan/ToolTexts.h"

struct ToolReadOptions {
  Language language = Language::English;
  // Names of alarm groups and keys; without directories a number shows alone.
  NameLookup groups;
  NameLookup keys;
  int currentYear = 0; // stands in for a blank year; 0: this year
};

struct ToolPlan {
  std::string path; // as given
  std::string name; // the file name part of path
  bool weekPlan = false;
  int startMode = -1; // alarm plans: 0 groups, 1 keys, 2 offset; -1 for other plans
  std::string text;   // the file's bytes
  std::unique_ptr<PlanModel> model;
  std::vector<int> slotLines; // file line (from 1) of each used slot; [0] 0 without a default line
  bool hasDefault = false;
  DefaultActionView defaultView;

  int EntryCount() const { return static_cast<int>(slotLines.size()) - 1; }
  const WeekEntry& Week(int slot) const { return model->weekEntries[slot]; }
  const ScheduleEntry& Schedule(int slot) const { return model->scheduleEntries[slot]; }
  bool AlarmPlan() const { return model->alarmPlan == 1; }
};

// Reads the plan at path: a week plan for ".ZTW", a schedule plan for ".ZTH" (any case). False
// with a message when the name is not a plan's or the file cannot be read.
bool LoadToolPlan(const std::string& path, const ToolReadOptions& options, ToolPlan& plan,
                  std::string& error);

// The file name part of a path ('/' or '\\').
std::string FileNamePart(const std::string& path);

// For each reason the editor would keep the plan read-only, the first line that gives it.
struct ExcessFinding {
  int line;
  unsigned reasonId; // IDS_EXCESS_...
};
std::vector<ExcessFinding> ExcessFindings(const ToolPlan& plan, const ToolReadOptions& options);
