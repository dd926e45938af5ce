// ImportIcsCommand.cpp - `ztplan import-ics`: calendar events into a schedule plan, where the
// schedule dialog's Add puts them; all or nothing.
#include <ctime>

#include "plan/PlanWriter.h"
#include "plan/ScheduleEntryForm.h"
#include "plan/ScheduleOrder.h"
#include "platform/File.h"
#include "ztplan/CalendarImport.h"
#include "ztplan/Commands.h"
#include "ztplan/EntryText.h"
#include "ztplan/ToolOptions.h"

namespace {

const char* const kHelp =
    "Usage: ztplan import-ics CALENDAR.ics PLAN.ZTH [--action TEXT] [--years N]\n"
    "                         [--from-year YYYY] [--dry-run]\n"
    "Adds the calendar's events to the schedule plan as entries, each where the schedule\n"
    "dialog's Add would put it. A whole-day event runs from 00:00 of its first day to 23:59\n"
    "of its last (its DTEND is the day after, as iCalendar counts); a timed event from its\n"
    "begin to its end, an end at midnight written as 23:59 of the day before. Times with a\n"
    "time zone are taken as the plan's local times, UTC times (ending in Z) are turned into\n"
    "this machine's local time. Yearly events (RRULE:FREQ=YEARLY, with COUNT or UNTIL) are\n"
    "added for N years (--years, default 2) from this year (--from-year); other recurrence\n"
    "rules, RDATE, EXDATE and RECURRENCE-ID are refused with a message naming the event.\n"
    "Every entry gets the action TEXT, or without --action its event's summary. An entry\n"
    "equal to one already in the plan is skipped. When the entries would not all fit (99 in\n"
    "a schedule plan), nothing is written and the message says how many would not.\n"
    "--dry-run prints the entries it would add and writes nothing.\n"
    "Exit status: 0 added (or nothing new), 2 a bad calendar, plan or argument; nothing is\n"
    "written then.\n";

// The default for --from-year; it is 1970 when localtime fails.
int ThisYear() {
  std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  return local ? local->tm_year + 1900 : 1970;
}

// Accepts one to four digits only, so stoi cannot overflow and a sign is refused. For example,
// "0050" gives 50, while "12345" and "-1" are rejected before the range check.
bool ParseCount(const std::string& text, int low, int high, int& value) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  value = std::stoi(text);
  return value >= low && value <= high;
}

// Entries are equal when the plan would write them the same.
bool SameEntry(const PlanModel& model, const PlanTexts& texts, const ScheduleEntry& a,
               const ScheduleEntry& b) {
  // Dates and times are compared as text, and actions by the text FileAction would write to the
  // file, so two actions that the plan writes alike count as the same entry.
  return std::string(a.beginDate) == b.beginDate && std::string(a.beginTime) == b.beginTime &&
         std::string(a.endDate) == b.endDate && std::string(a.endTime) == b.endTime &&
         FileAction(model, texts, a.action, false).text ==
             FileAction(model, texts, b.action, false).text;
}

// Every check that can refuse the import runs before the plan file is touched: arguments, then the
// calendar, the plan, read-only findings and event conversion, then the adds in memory. Only after
// all of these succeed is the file replaced.
int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Arguments arguments;
  ToolReadOptions options;
  if (!ParseToolArguments(
          "import-ics", args,
          {{"--action", true}, {"--years", true}, {"--from-year", true}, {"--dry-run", false}},
          arguments, options, err))
    return kExitFailure;
  if (arguments.Operands().size() != 2) {
    err << "ztplan import-ics: a calendar and a schedule plan are needed; ztplan import-ics "
           "--help\n";
    return kExitFailure;
  }
  const std::string& calendarPath = arguments.Operands()[0];
  const std::string& planPath = arguments.Operands()[1];
  ImportSettings settings;
  // This year is set first, so --from-year, when given and valid, overrides it.
  settings.fromYear = ThisYear();
  if (arguments.Has("--years") && !ParseCount(arguments.Value("--years"), 1, 50, settings.years)) {
    err << "ztplan import-ics: --years takes a number of years from 1 to 50\n";
    return kExitFailure;
  }
  if (arguments.Has("--from-year") &&
      !ParseCount(arguments.Value("--from-year"), 1, 9999, settings.fromYear)) {
    err << "ztplan import-ics: --from-year takes a year (YYYY)\n";
    return kExitFailure;
  }
  settings.useAction = arguments.Has("--action");
  settings.action = arguments.Value("--action");
  // An --action text that ActionProblem objects to is refused before any file is read.
  if (settings.useAction && !ActionProblem(settings.action).empty()) {
    err << "ztplan import-ics: --action: " << ActionProblem(settings.action) << "\n";
    return kExitFailure;
  }

  std::string text;
  if (!zt::ReadWholeFile(calendarPath.c_str(), text)) {
    err << calendarPath << ": cannot read the file\n";
    return kExitFailure;
  }
  std::vector<CalendarEvent> events;
  std::string error;
  if (!ReadCalendar(text, events, error)) {
    err << calendarPath << ": " << error << "\n";
    return kExitFailure;
  }
  ToolPlan plan;
  if (!LoadToolPlan(planPath, options, plan, error)) {
    err << planPath << ": " << error << "\n";
    return kExitFailure;
  }
  if (plan.weekPlan) {
    err << planPath << ": events go into schedule plans (.ZTH), not week plans\n";
    return kExitFailure;
  }
  // The editor would not write such a plan back as it stands, so every reason is listed by line
  // and nothing is written.
  if (plan.model->excess.Any()) {
    err << planPath << ": the editor keeps this plan read-only:\n";
    for (const ExcessFinding& finding : ExcessFindings(plan, options))
      err << "  line " << finding.line << ": " << ReasonText(options.language, finding.reasonId)
          << "\n";
    err << "ztplan import-ics: nothing written\n";
    return kExitFailure;
  }
  std::vector<ScheduleEntry> entries;
  std::vector<std::string> refusals;
  // All refusals are printed, not just the first, so one run names every event that cannot be
  // taken.
  if (!EventsToEntries(events, settings, entries, refusals)) {
    for (const std::string& refusal : refusals)
      err << calendarPath << ": " << refusal << "\n";
    err << "ztplan import-ics: nothing written\n";
    return kExitFailure;
  }

  // The entries are added to the loaded model in memory; the file on disk changes only at
  // ReplacePlanText.
  PlanModel& model = *plan.model;
  PlanTexts texts = ToolPlanTexts(options.language);
  std::vector<std::string> added;
  int known = 0, overflow = 0;
  // Each new entry goes where the schedule dialog's Add puts it; a full table takes nothing.
  for (const ScheduleEntry& entry : entries) {
    bool present = false;
    // The count is taken again for each entry, so entries added earlier in this run are also
    // compared. If a calendar holds the same event twice, the first copy is added and the second
    // is counted as known.
    int count = ScheduleSlots(model.scheduleEntries).Count();
    for (int slot = 1; slot <= count && !present; ++slot)
      present = SameEntry(model, texts, model.scheduleEntries[slot], entry);
    if (present) {
      ++known;
    } else if (AddScheduleEntry(model, entry) != StoreResult::Stored) {
      ++overflow;
    } else {
      added.push_back(ScheduleEntryText(entry));
    }
  }
  // Returning here, before any write, keeps the import all or nothing: the entries that did fit
  // are dropped along with the rest.
  if (overflow > 0) {
    err << planPath << ": nothing written: " << overflow << (overflow == 1 ? " entry" : " entries")
        << " would not fit (a schedule plan holds at most 99 entries)\n";
    return kExitFailure;
  }
  // A dry run performs the same in-memory adds, so its list, its counts and any overflow refusal
  // match what a real run would do.
  bool dryRun = arguments.Has("--dry-run");
  for (const std::string& entry : added)
    out << (dryRun ? "would add: " : "added: ") << entry << "\n";
  out << planPath << ": " << added.size() << (added.size() == 1 ? " entry" : " entries")
      << (dryRun ? " would be added, " : " added, ") << known << " already in the plan"
      << (dryRun ? " (dry run: nothing written)" : "") << "\n";
  // When nothing is new, the file is not rewritten and the status is still 0.
  if (dryRun || added.empty())
    return kExitOk;
  // The whole plan is formatted from the model and written through ReplacePlanText; on failure the
  // message states that the file is unchanged.
  PlanWriteResult result = ReplacePlanText(planPath.c_str(), FormatPlan(model, texts));
  if (!result.Ok()) {
    err << planPath << ": not written, the file stays as it was: " << WriteFailureText(result)
        << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

} // namespace

// Registers the command under the name and summary that the overview of ztplan --help lists.
const Command kImportIcsCommand = {"import-ics", "adds a calendar's events to a schedule plan",
                                   kHelp, RunImport};
