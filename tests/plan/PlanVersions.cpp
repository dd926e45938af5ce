// PlanVersions.cpp - the plans that the killed-writer test and its writer program share.
#include "tests/plan/PlanVersions.h"

#include <memory>

#include "plan/PlanWriter.h"
#include "platform/TextTools.h"
#include "tests/plan/EnglishTexts.h"

const char* const kVersionedPlan = "office.ztw";

void SetPlanVersion(PlanModel& model, long version) {
  ResetPlanModel(model);
  ClearWeekEntries(model);
  ClearCommentLines(model);
  CopyText(model.planPath, kVersionedPlan);
  model.weekPlanActive = 1;
  const std::string tag = "v" + std::to_string(version);
  CopyText(model.weekEntries[0].action, "default " + tag);
  // From 1 to 40 entries, so that a plan cut short or mixed from two versions shows.
  const int entries = 1 + static_cast<int>(version * 7 % 40);
  for (int i = 1; i <= entries; ++i) {
    WeekEntry& entry = model.weekEntries[i];
    entry.day = 1 + (i - 1) % 7;
    CopyText(entry.begin, i % 2 ? "08:00" : "12:30");
    CopyText(entry.end, i % 2 ? "09:15" : "17:45");
    CopyText(entry.action, tag + " entry " + std::to_string(i) + std::string(i % 30, '-'));
  }
}

std::string PlanVersionText(long version) {
  auto model = std::make_unique<PlanModel>();
  SetPlanVersion(*model, version);
  return FormatPlan(*model, EnglishTexts());
}
