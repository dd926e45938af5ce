// ExportIcsCommand.cpp - `ztplan export-ics`: a schedule plan as a calendar on standard output.
#include <cstdio>
#include <ctime>

#include "ztplan/CalendarWriter.h"
#include "ztplan/Commands.h"
#include "ztplan/ToolOptions.h"

namespace {

const char* const kHelp =
    "Usage: ztplan export-ics PLAN.ZTH\n"
    "Writes the schedule plan as an iCalendar file to standard output: one event per entry,\n"
    "the action as the plan stores it as its summary, floating local times. An entry from\n"
    "00:00 to 23:59 becomes a whole-day event. Entries whose dates or times do not exist are\n"
    "left out and named on standard error. import-ics reads the file back to the same\n"
    "entries.\n"
    "Exit status: 0 written, 2 a plan that could not be read or is not a schedule plan.\n";

// Formats the current UTC time as the DTSTAMP value, YYYYMMDDTHHMMSSZ. If gmtime fails, the buffer
// keeps its initial text; 20 bytes hold the 16 characters and the terminator.
std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  const std::tm* utc = std::gmtime(&now);
  char text[20] = "19700101T000000Z";
  if (utc != nullptr)
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc->tm_year + 1900,
                  utc->tm_mon + 1, utc->tm_mday, utc->tm_hour, utc->tm_min, utc->tm_sec);
  return text;
}

int RunExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Arguments arguments;
  ToolReadOptions options;
  // An empty option list means only the options common to every command are accepted.
  if (!ParseToolArguments("export-ics", args, {}, arguments, options, err))
    return kExitFailure;
  if (arguments.Operands().size() != 1) {
    err << "ztplan export-ics: one schedule plan is needed; ztplan export-ics --help\n";
    return kExitFailure;
  }
  const std::string& path = arguments.Operands()[0];
  ToolPlan plan;
  std::string error;
  if (!LoadToolPlan(path, options, plan, error)) {
    err << path << ": " << error << "\n";
    return kExitFailure;
  }
  // Week plans hold weekdays rather than dates, so there is nothing to place in a calendar.
  if (plan.weekPlan) {
    err << path << ": only schedule plans (.ZTH) have dates to export\n";
    return kExitFailure;
  }
  std::string skipped;
  // The calendar is written even when entries were left out; skipped entries are only reported on
  // err, and the status stays 0.
  out << ExportCalendar(plan, UtcStamp(), skipped);
  if (!skipped.empty())
    err << path << ": entries left out, their dates or times do not exist:\n" << skipped;
  return kExitOk;
}

} // namespace

const Command kExportIcsCommand = {"export-ics", "a schedule plan as an iCalendar file", kHelp,
                                   RunExport};
