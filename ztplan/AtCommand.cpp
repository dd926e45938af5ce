// AtCommand.cpp - `ztplan at`: which entries of each plan cover a moment, or its default
// action, and a schedule plan's hand-over to its week plan.
#include "platform/File.h"
#include "platform/TextTools.h"
#include "ztplan/Commands.h"
#include "ztplan/EntryText.h"
#include "ztplan/PlanTime.h"
#include "ztplan/ToolOptions.h"

namespace {

const char* const kHelp =
    "Usage: ztplan at \"DD.MM.YYYY HH:MM\" PLAN... [--lang en|dt|fr]\n"
    "                 [--directories [--ini-folder DIR]]\n"
    "For the moment given, lists every entry of each plan that covers it, in file order (when\n"
    "several overlap, all of them: a plan states no precedence among its entries), or the\n"
    "plan's default action when none does. An alarm schedule plan whose default is \"Check\n"
    "weekplan as default\" (and one of the offset kind, whose entries are only holidays)\n"
    "hands over to the week plan of the same name (.ZTW beside the .ZTH), which is then\n"
    "answered too. An entry covers its begin minute up to, not including, its end minute;\n"
    "an end of 23:59 (and a week entry's end of 00:00) runs to midnight.\n"
    "--directories names alarm groups and keys as ztplan show does.\n"
    "Exit status: 0 answered, 2 a bad moment or a plan that could not be read.\n";

// The week plan named with a schedule plan: the same path ending in .ZTW (or .ztw).
std::string WeekPlanPath(const std::string& schedulePath) {
  // Expects the path to end in a four-character extension. The case of ".zth" decides which
  // spelling is tried first. The first spelling is returned when it reads, and also when neither
  // reads, so the error names that one. Example: for "A.ZTH", when "A.ZTW" is missing and "A.ztw"
  // exists, the result is "A.ztw".
  std::string stem = schedulePath.substr(0, schedulePath.size() - 4);
  bool lower = schedulePath.compare(schedulePath.size() - 4, 4, ".zth") == 0;
  std::string first = stem + (lower ? ".ztw" : ".ZTW");
  std::string second = stem + (lower ? ".ZTW" : ".ztw");
  std::string text;
  return zt::ReadWholeFile(first.c_str(), text) || !zt::ReadWholeFile(second.c_str(), text)
             ? first
             : second;
}

// Answers one plan at a time for the same moment. It keeps references, so the options and streams
// passed in must outlive it.
class Answer {
public:
  Answer(long long moment, const ToolReadOptions& options, std::ostream& out, std::ostream& err)
      : m_moment(moment), m_options(options), m_out(out), m_err(err) {}

  // False when the plan (or the week plan it hands over to) could not be read.
  bool Plan(const std::string& path) {
    ToolPlan plan;
    std::string error;
    if (!LoadToolPlan(path, m_options, plan, error)) {
      m_err << path << ": " << error << "\n";
      return false;
    }
    bool covered = false;
    // Slots count from 1. Every covering entry is printed with the file line that slotLines
    // records for its slot, so overlapping entries all appear.
    for (int slot = 1; slot <= plan.EntryCount(); ++slot) {
      if (!Covers(plan, SpanOf(plan, slot), m_moment))
        continue;
      covered = true;
      m_out << path << ":" << plan.slotLines[static_cast<std::size_t>(slot)] << ": "
            << EntryText(plan, slot, m_options.language) << "\n";
    }
    if (covered)
      return true;
    // The default line is reported only when no entry covers the moment.
    if (!plan.hasDefault) {
      m_out << path << ": no entry covers it, and the plan has no default line\n";
      return true;
    }
    m_out << path << ": default action: " << DefaultActionText(plan) << "\n";
    // The hand-over calls Plan again on the week plan. A week plan that cannot be read makes this
    // plan's answer false as well.
    if (!ChecksWeekplan(plan))
      return true;
    return Plan(WeekPlanPath(path));
  }

private:
  long long m_moment;
  const ToolReadOptions& m_options;
  std::ostream& m_out;
  std::ostream& m_err;
};

// "Thursday 24 December 2026 18:30" in the language chosen.
std::string MomentText(long long moment, Language language) {
  // The moment is split into whole days and minutes into the day. The weekday and civil date come
  // from the days, the clock time from the minutes.
  long long days = 0;
  int minutes = 0;
  SplitMoment(moment, days, minutes);
  CivilDate date = CivilFromDays(days);
  return DayName(language, Weekday(days)) + " " + std::to_string(date.day) + " " +
         MonthName(language, date.month) + " " + std::to_string(date.year) + " " +
         TimeText(minutes);
}

// Options are read first. The first operand is the moment and every further operand is a plan. A
// header line names the moment before the plans are answered.
int RunAt(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Arguments arguments;
  ToolReadOptions options;
  if (!ParseToolArguments("at", args, {kLangOption, kDirectoriesOption, kIniFolderOption},
                          arguments, options, err) ||
      !UseDirectories("at", arguments, options, err))
    return kExitFailure;
  const std::vector<std::string>& operands = arguments.Operands();
  if (operands.size() < 2) {
    err << "ztplan at: a moment and at least one plan are needed; ztplan at --help\n";
    return kExitFailure;
  }
  long long moment = 0;
  // A bad moment stops the command before any plan is read.
  if (!ParseMoment(operands[0], moment)) {
    err << "ztplan at: \"" << operands[0]
        << "\" is not a moment of the form \"DD.MM.YYYY HH:MM\" (a date that exists, 00:00 to "
           "23:59)\n";
    return kExitFailure;
  }
  out << "At " << MomentText(moment, options.language) << ":\n";
  Answer answer(moment, options, out, err);
  int status = kExitOk;
  // Every plan is answered even after one fails. The status then reports the failure once at the
  // end.
  for (std::size_t i = 1; i < operands.size(); ++i) {
    if (!answer.Plan(operands[i]))
      status = kExitFailure;
  }
  return status;
}

} // namespace

// Registers the command's name, one-line summary, help text and entry point.
const Command kAtCommand = {"at", "what each plan does at a given moment", kHelp, RunAt};
