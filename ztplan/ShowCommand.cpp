// ShowCommand.cpp - `ztplan show`: a plan as the editor lists it.
#include <algorithm>

#include "resources/resource.h"
#include "ztplan/Arguments.h"
#include "ztplan/Commands.h"
#include "ztplan/EntryText.h"
#include "ztplan/ToolOptions.h"

namespace {

const char* const kHelp =
    "Usage: ztplan show PLAN... [--lang en|dt|fr] [--directories [--ini-folder DIR]]\n"
    "Shows each plan as the editor lists it: its kind (week or schedule plan; plain, aa_ or\n"
    "zta_), tag, start kind and default action, then one row per entry with the editor's\n"
    "columns and the entry's line in the file. --lang names days and columns in German (dt)\n"
    "or French (fr). Alarm groups and keys show as their numbers; with --directories (see\n"
    "ztplan check --help) with the names the telephone system's tables give them.\n"
    "Exit status: 0 shown, 2 a plan could not be read.\n";

std::string StartKindText(const ToolPlan& plan) {
  // Modes 0 to 2 have names; any other value shows as "none".
  switch (plan.startMode) {
  case 0:
    return "alarm group";
  case 1:
    return "alarm key";
  case 2:
    return "offset";
  default:
    return "none";
  }
}

// The heading of the action column, as the editor chooses it.
unsigned ActionHeading(const ToolPlan& plan) {
  // The alarm modes decide the heading first. The mailbox heading is used only for week plans
  // whose action kind is kActionMailbox.
  if (plan.startMode == 0)
    return IDS_ALARMGROUP_LABEL;
  if (plan.startMode == 1)
    return IDS_ALARMKEY_LABEL;
  if (plan.weekPlan && plan.model->actionKind == kActionMailbox)
    return IDS_COL_MAILBOX;
  return IDS_ACTION;
}

using Row = std::vector<std::string>;

// Two passes: the first finds each column's widest cell across all rows, header included. Rows may
// differ in length, so widths grows to the longest row.
void PrintTable(const std::vector<Row>& rows, std::ostream& out) {
  std::vector<std::size_t> widths;
  for (const Row& row : rows) {
    widths.resize(std::max(widths.size(), row.size()), 0);
    for (std::size_t i = 0; i < row.size(); ++i)
      widths[i] = std::max(widths[i], row[i].size());
  }
  for (const Row& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      std::string cell = row[i];
      // The first column (line numbers) is padded on the left; middle columns are padded on the
      // right; the last column is not padded at all.
      if (i == 0)
        cell.insert(0, widths[0] - cell.size(), ' '); // line numbers to the right
      else if (i + 1 < row.size())
        cell.resize(widths[i], ' ');
      // Columns are separated by two spaces.
      line += (i ? "  " : "") + cell;
    }
    // Trailing spaces left by an empty last cell are cut.
    while (!line.empty() && line.back() == ' ')
      line.pop_back();
    out << line << "\n";
  }
}

void ShowPlan(const ToolPlan& plan, Language language, std::ostream& out) {
  const PlanModel& model = *plan.model;
  out << "Plan: " << plan.path << "\n";
  out << "Kind: " << PlanKindText(plan) << "\n";
  // An empty tag shows as "none".
  out << "Tag: " << (model.actionTag[0] ? model.actionTag : "none") << "\n";
  out << "Start kind: " << StartKindText(plan) << "\n";
  out << "Default action: "
      << (plan.hasDefault ? DefaultActionText(plan) : std::string("(no default line)")) << "\n";
  // Read-only reasons are listed before the table, each with its line.
  for (const ExcessFinding& excess : ExcessFindings(plan, ToolOptionsFor(language)))
    out << "Read-only in the editor, line " << excess.line << ": "
        << ReasonText(language, excess.reasonId) << "\n";
  std::vector<Row> rows;
  if (plan.weekPlan) {
    rows.push_back({"Line", SharedText(language, IDS_COL_WEEKDAY),
                    SharedText(language, IDS_COL_BEGIN), SharedText(language, IDS_COL_END),
                    SharedText(language, ActionHeading(plan))});
    for (int slot = 1; slot <= plan.EntryCount(); ++slot) {
      const WeekEntry& e = plan.Week(slot);
      rows.push_back({std::to_string(plan.slotLines[slot]), DayName(language, e.day), e.begin,
                      e.end, ActionCell(e.action)});
    }
  } else {
    std::string time = SharedText(language, IDS_COL_TIME);
    // The " " heading sits over the "-" column between begin and end. The time heading is used
    // twice.
    rows.push_back({"Line", SharedText(language, IDS_COL_BEGIN_DATE), time, " ",
                    SharedText(language, IDS_COL_END_DATE), time,
                    SharedText(language, ActionHeading(plan))});
    for (int slot = 1; slot <= plan.EntryCount(); ++slot) {
      const ScheduleEntry& e = plan.Schedule(slot);
      rows.push_back({std::to_string(plan.slotLines[slot]), e.beginDate, e.beginTime, "-",
                      e.endDate, e.endTime, ActionCell(e.action)});
    }
  }
  PrintTable(rows, out);
}

int RunShow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Arguments arguments;
  ToolReadOptions options;
  if (!ParseToolArguments("show", args, {kLangOption, kDirectoriesOption, kIniFolderOption},
                          arguments, options, err) ||
      !UseDirectories("show", arguments, options, err))
    return kExitFailure;
  if (arguments.Operands().empty()) {
    err << "ztplan show: no plan given; ztplan show --help\n";
    return kExitFailure;
  }
  // An unreadable plan is reported and the rest are still shown; the final status is 2 if any
  // failed.
  int status = kExitOk;
  bool first = true;
  for (const std::string& path : arguments.Operands()) {
    ToolPlan plan;
    std::string error;
    if (!LoadToolPlan(path, options, plan, error)) {
      err << path << ": " << error << "\n";
      status = kExitFailure;
      continue;
    }
    // first stays true until a plan is shown, so blank lines appear only between shown plans.
    if (!first)
      out << "\n";
    first = false;
    ShowPlan(plan, options.language, out);
  }
  return status;
}

} // namespace

const Command kShowCommand = {"show", "a plan as the editor lists it", kHelp, RunShow};
