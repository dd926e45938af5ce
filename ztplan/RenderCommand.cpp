// RenderCommand.cpp - `ztplan render`: plans as a picture, the week grid of a week plan and
// the year strip of a schedule plan, written as one SVG file.
#include <ctime>
#include <fstream>
#include <sstream>

#include "overview/OverviewScene.h"
#include "resources/resource.h"
#include "ztplan/Arguments.h"
#include "ztplan/Commands.h"
#include "ztplan/EntryText.h"
#include "ztplan/SvgPicture.h"
#include "ztplan/ToolOptions.h"

namespace {

const char* const kHelp =
    "Usage: ztplan render PLAN... --svg FILE [--year YYYY] [--today DD.MM.YYYY] [--lang en|dt|fr]\n"
    "                     [--directories [--ini-folder DIR]]\n"
    "Draws each plan into one SVG picture, one below the other: a week plan as its week (days\n"
    "across, hours down), a schedule plan as a strip of twelve months, each entry a block with\n"
    "its action, with a legend. Overlapping entries are marked, time no entry covers shows the\n"
    "default action, and entries whose end is not after their begin are listed, not drawn.\n"
    "The strip starts with this month, or with January of --year; --today sets the day that\n"
    "decides which entries are past (default: the computer's date). --lang names days, months\n"
    "and the legend in German (dt) or French (fr); --directories as for ztplan show.\n"
    "Exit status: 0 written, 2 bad arguments, a plan that could not be read or a file that\n"
    "could not be written.\n";

constexpr OptionSpec kSvgOption = {"--svg", true};
constexpr OptionSpec kYearOption = {"--year", true};
constexpr OptionSpec kTodayOption = {"--today", true};

// Days are filled at indices 1 to 7 and months at 1 to 12, the numbers DayName and MonthName take.
// This function leaves index 0 unset.
OverviewTexts TextsFor(Language language, const std::string& title) {
  OverviewTexts texts;
  texts.title = title;
  for (int day = 1; day <= 7; ++day)
    texts.days[day] = DayName(language, day);
  for (int month = 1; month <= 12; ++month)
    texts.months[month] = MonthName(language, month);
  texts.entry = SharedText(language, IDS_OVERVIEW_ENTRY);
  texts.overlap = SharedText(language, IDS_OVERVIEW_OVERLAP);
  texts.past = SharedText(language, IDS_OVERVIEW_PAST);
  texts.defaultAction = SharedText(language, IDS_OVERVIEW_DEFAULT);
  texts.suspect = SharedText(language, IDS_OVERVIEW_SUSPECT);
  texts.outside = SharedText(language, IDS_OVERVIEW_OUTSIDE);
  return texts;
}

// A week plan is drawn from all kWeekSlots week entries of the model. A schedule plan becomes a
// year strip from firstYear/firstMonth, with today as a day count for marking past entries. The
// default label is empty when the plan has no default line.
Scene SceneOf(const ToolPlan& plan, Language language, int firstYear, int firstMonth,
              long long today) {
  OverviewTexts texts = TextsFor(language, plan.path + " - " + PlanKindText(plan));
  std::string defaultLabel = plan.hasDefault ? DefaultActionText(plan) : std::string();
  if (plan.weekPlan) {
    WeekPicture picture = BuildWeekPicture(plan.model->weekEntries, kWeekSlots);
    picture.defaultLabel = defaultLabel;
    return WeekScene(picture, texts);
  }
  YearPicture picture =
      BuildYearPicture(plan.model->scheduleEntries, kScheduleSlots, firstYear, firstMonth, today);
  picture.defaultLabel = defaultLabel;
  return YearScene(picture, texts);
}

int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Arguments arguments;
  ToolReadOptions options;
  // Argument parsing and directory loading both print their own errors, so only the exit status is
  // returned here.
  if (!ParseToolArguments("render", args,
                          {kSvgOption, kYearOption, kTodayOption, kLangOption, kDirectoriesOption,
                           kIniFolderOption},
                          arguments, options, err) ||
      !UseDirectories("render", arguments, options, err))
    return kExitFailure;
  if (arguments.Operands().empty() || !arguments.Has("--svg")) {
    err << "ztplan render: " << (arguments.Operands().empty() ? "no plan given" : "no --svg FILE")
        << "; ztplan render --help\n";
    return kExitFailure;
  }
  std::time_t now = std::time(nullptr);
  // localtime returns shared storage, so its fields are copied into todayDate at once.
  const std::tm* local = std::localtime(&now);
  CivilDate todayDate{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
  if (arguments.Has("--today") && !ParseDate(arguments.Value("--today"), todayDate)) {
    err << "ztplan render: --today takes a date DD.MM.YYYY, not \"" << arguments.Value("--today")
        << "\"\n";
    return kExitFailure;
  }
  // Without --year the strip starts at today's month. --year Y is checked by parsing "01.01.Y" as
  // a date, so --year 2030 starts the strip at January 2030.
  int firstYear = todayDate.year, firstMonth = todayDate.month;
  if (arguments.Has("--year")) {
    CivilDate january{};
    if (!ParseDate("01.01." + arguments.Value("--year"), january)) {
      err << "ztplan render: --year takes a year of four digits, not \""
          << arguments.Value("--year") << "\"\n";
      return kExitFailure;
    }
    firstYear = january.year;
    firstMonth = 1;
  }
  std::vector<Scene> scenes;
  // The first plan that cannot be read ends the command before any file is opened, so no partial
  // picture is written.
  for (const std::string& path : arguments.Operands()) {
    ToolPlan plan;
    std::string error;
    if (!LoadToolPlan(path, options, plan, error)) {
      err << path << ": " << error << "\n";
      return kExitFailure;
    }
    scenes.push_back(
        SceneOf(plan, options.language, firstYear, firstMonth, DaysFromCivil(todayDate)));
  }
  // The whole document is built in memory first, and the file is opened and truncated only once
  // every plan has loaded.
  std::ostringstream svg;
  WriteSvg(scenes, svg);
  const std::string file = arguments.Value("--svg");
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << svg.str();
  // close flushes the stream, so checking the stream afterwards catches both a failed open and a
  // failed write.
  stream.close();
  if (!stream) {
    err << "ztplan render: cannot write " << file << "\n";
    return kExitFailure;
  }
  out << "Wrote " << file << " (" << scenes.size() << (scenes.size() == 1 ? " plan" : " plans")
      << ")\n";
  return kExitOk;
}

} // namespace

const Command kRenderCommand = {"render", "plans as a picture (SVG): week grid, year strip", kHelp,
                                RunRender};
