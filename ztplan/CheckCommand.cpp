// CheckCommand.cpp - `ztplan check`: one finding per line, a summary, and an exit status
// that scripts can act on.
#include <ctime>

#include "ztplan/Commands.h"
#include "ztplan/PlanChecks.h"
#include "ztplan/PlanTime.h"
#include "ztplan/ToolOptions.h"

namespace {

const char* const kHelp =
    "Usage: ztplan check PLAN... [--today DD.MM.YYYY] [--directories [--ini-folder DIR]]\n"
    "                            [--lang en|dt|fr]\n"
    "Checks each plan and prints one finding a line, PLAN:LINE: error|warning: text, then a\n"
    "summary. Errors: an end that is not after its begin; a date, day or time that does not\n"
    "exist; what the editor would keep read-only (more entries or comments than it holds,\n"
    "lines it would not write back as they stand). Warnings: entries that overlap, that lie\n"
    "wholly within another, exact duplicates, schedule entries wholly before today (--today\n"
    "sets the day), empty actions. With --directories, also alarm-plan actions whose group or\n"
    "key number the telephone system's tables do not list (errors): the tables are found\n"
    "through ztaconf.ini and ztalarm.ini as the editor finds them, in the Windows folder (on\n"
    "other systems the working directory) or in --ini-folder DIR.\n"
    "Entries are named by line and as the editor lists them;\n"
    "an entry covers its begin minute up to, not including, its end minute; an end of\n"
    "23:59 (and a week entry's end of 00:00) runs to midnight.\n"
    "Exit status: 0 nothing found, 1 findings, 2 a plan could not be read or bad arguments.\n";

// Builds phrases for the summary line: the count, a blank, the word, and an "s" unless the count
// is exactly one, so 0 gives "0 errors", 1 gives "1 error" and 2 gives "2 warnings".
std::string Count(std::size_t n, const char* what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// The start of the local day as a minute count on the scale DaysFromCivil uses, so it can be
// compared with entry spans; it is 0 when localtime fails.
long long LocalTodayStart() {
  std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  if (local == nullptr)
    return 0;
  // tm_year counts from 1900 and tm_mon from 0, so a tm of year 124, month 11, day 24 becomes
  // 24.12.2024.
  CivilDate today{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
  return DaysFromCivil(today) * kMinutesPerDay;
}

// Reads every plan named, prints each finding as PATH:LINE: error|warning: text, then one summary
// line; the exit status is chosen only after all plans have been tried.
int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Arguments arguments;
  ToolReadOptions readOptions;
  if (!ParseToolArguments("check", args,
                          {kLangOption, {"--today", true}, kDirectoriesOption, kIniFolderOption},
                          arguments, readOptions, err))
    return kExitFailure;
  // Running with options but no plan would print only an empty summary, so it is refused as a bad
  // argument.
  if (arguments.Operands().empty()) {
    err << "ztplan check: no plan given; ztplan check --help\n";
    return kExitFailure;
  }
  CheckOptions options;
  options.language = readOptions.language;
  // This machine's local day is the default, and --today replaces it; only a date ParseDate
  // accepts is taken.
  options.todayStart = LocalTodayStart();
  if (arguments.Has("--today")) {
    CivilDate today{};
    if (!ParseDate(arguments.Value("--today"), today)) {
      err << "ztplan check: \"" << arguments.Value("--today")
          << "\" is not a date of the form DD.MM.YYYY\n";
      return kExitFailure;
    }
    options.todayStart = DaysFromCivil(today) * kMinutesPerDay;
  }
  // Groups and keys are copied from readOptions only after UseDirectories has run, so whatever it
  // puts there reaches the checks.
  if (!UseDirectories("check", arguments, readOptions, err))
    return kExitFailure;
  options.groups = readOptions.groups;
  options.keys = readOptions.keys;
  bool unreadable = false;
  std::size_t errors = 0, warnings = 0, plans = 0;
  for (const std::string& path : arguments.Operands()) {
    ToolPlan plan;
    std::string error;
    // A plan that cannot be read is reported on err and skipped; the remaining plans are still
    // checked, and plans counts only those that loaded.
    if (!LoadToolPlan(path, readOptions, plan, error)) {
      err << path << ": " << error << "\n";
      unreadable = true;
      continue;
    }
    ++plans;
    for (const Finding& finding : CheckPlan(plan, options)) {
      out << path << ":" << finding.line << ": " << (finding.error ? "error" : "warning") << ": "
          << finding.text << "\n";
      // The conditional picks which counter the increment applies to, so each finding adds to
      // exactly one of errors or warnings.
      ++(finding.error ? errors : warnings);
    }
  }
  // The summary is printed even when some plans were unreadable or none loaded; in that case it
  // reads "checked 0 plans: 0 errors, 0 warnings".
  out << "checked " << Count(plans, "plan") << ": " << Count(errors, "error") << ", "
      << Count(warnings, "warning") << "\n";
  // An unreadable plan takes precedence over findings. With one unreadable plan and one plan with
  // warnings, the status is 2, not 1.
  if (unreadable)
    return kExitFailure;
  return errors + warnings > 0 ? kExitFindings : kExitOk;
}

} // namespace

const Command kCheckCommand = {"check", "findings in plans, one a line, and a summary", kHelp,
                               RunCheck};
