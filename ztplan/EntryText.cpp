// EntryText.cpp - the editor's way of naming entries and default actions.
#include "ztplan/EntryText.h"

namespace {

const char* const kCheckWeekplan = "Check weekplan as default";

} // namespace

std::string ActionCell(const char* action) {
  std::string cell = action;
  while (!cell.empty() && cell.back() == ' ')
    cell.pop_back();
  return cell;
}

std::string EntryText(const ToolPlan& plan, int slot, Language language) {
  if (plan.weekPlan) {
    const WeekEntry& e = plan.Week(slot);
    return DayName(language, e.day) + " , " + e.begin + " - " + e.end + " , " +
           ActionCell(e.action);
  }
  return ScheduleEntryText(plan.Schedule(slot));
}

std::string ScheduleEntryText(const ScheduleEntry& e) {
  return std::string(e.beginDate) + " , " + e.beginTime + " - " + e.endDate + " , " + e.endTime +
         " , " + ActionCell(e.action);
}

bool ChecksWeekplan(const ToolPlan& plan) {
  // With the offset kind the schedule plan only marks holidays; outside them the week plan
  // decides, whatever the default line holds.
  return !plan.weekPlan && plan.hasDefault &&
         (plan.defaultView.checkWeekplan == 1 || (plan.AlarmPlan() && plan.startMode == 2));
}

std::string DefaultActionText(const ToolPlan& plan) {
  if (ChecksWeekplan(plan))
    return kCheckWeekplan;
  const DefaultActionView& view = plan.defaultView;
  switch (view.field) {
  case DefaultActionView::Field::Mailbox:
    return std::to_string(view.mailbox);
  case DefaultActionView::Field::Group:
  case DefaultActionView::Field::Key:
  case DefaultActionView::Field::Text:
    return ActionCell(view.text.c_str());
  case DefaultActionView::Field::None:
    break;
  }
  // The offset kind shows no default of its own; the file's default is what it states.
  return ActionCell(plan.weekPlan ? plan.Week(0).action : plan.Schedule(0).action);
}

std::string PlanKindText(const ToolPlan& plan) {
  static const char* const families[] = {"plain", "aa_", "zta_"};
  int family = plan.model->planFamily;
  return std::string(plan.weekPlan ? "week plan" : "schedule plan") + " (" +
         families[family >= 0 && family <= 2 ? family : 0] + ")";
}
