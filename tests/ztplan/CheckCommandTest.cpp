// CheckCommandTest.cpp - `ztplan check`: one small plan per kind of finding, each with the
// exact lines printed and the exit status; a clean plan, plans that cannot be read.
#include "plan/ScheduleOrder.h"
#include "tests/ztplan/ZtplanFixture.h"

namespace {

// Writes small week (.ZTW) and schedule (.ZTH) plans through the fixture and runs `ztplan check`
// on them, comparing the whole standard output and the exit status. The table kCases holds one
// plan per kind of finding; each plan is written with CrLf and checked with --today 01.12.2026,
// which fixes what counts as past. The statuses shown are 0 for a plan with no findings, 1 for any
// error or warning, and 2 when a plan cannot be read or --today is not a date. Line numbers in
// findings count every line of the file, the default line and comments included.
const char* const kWeekDefault = "0 , 00:00 - 00:00 , Closed;";
// A schedule plan's default line has the zero date "00.00.  00" on both sides; every plan in the
// table begins with this line or with kWeekDefault.
const char* const kScheduleDefault = "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , Closed;";

struct CheckCase {
  const char* name; // the plan's file name; its kind follows from it
  std::vector<std::string> lines;
  std::string expected; // the whole output, summary included
  // The status is 1 whenever a finding is printed and 0 only when the summary reports none.
  int status;
};

const CheckCase kCases[] = {
    {"CLEAN.ZTW",
     {kWeekDefault, "1 , 08:00 - 12:00 , Office;", "1 , 12:00 - 17:00 , Desk;",
      "7 , 22:00 - 00:00 , Night;"},
     "checked 1 plan: 0 errors, 0 warnings\n",
     0},
    {"CLEAN.ZTH",
     {kScheduleDefault, "24.12.2026 , 18:00 - 27.12.2026 , 06:00 , Xmas;",
      "27.12.2026 , 06:00 - 27.12.2026 , 08:00 , Late;"},
     "checked 1 plan: 0 errors, 0 warnings\n",
     0},
    {"END.ZTW",
     {kWeekDefault, "rem  a comment counts as a line", "2 , 12:00 - 08:00 , Back;",
      "3 , 09:00 - 09:00 , Never;"},
     "END.ZTW:3: error: the end is not after the begin: Tuesday , 12:00 - 08:00 , Back\n"
     "END.ZTW:4: error: the end is not after the begin: Wednesday , 09:00 - 09:00 , Never\n"
     "checked 1 plan: 2 errors, 0 warnings\n",
     1},
    {"END.ZTH",
     {kScheduleDefault, "27.12.2026 , 06:00 - 24.12.2026 , 18:00 , Back;"},
     "END.ZTH:2: error: the end is not after the begin: 27.12.2026 , 06:00 - 24.12.2026 , 18:00 , "
     "Back\n"
     "checked 1 plan: 1 error, 0 warnings\n",
     1},
    {"DATE.ZTH",
     {kScheduleDefault, "31.02.2026 , 08:00 - 01.03.2026 , 12:00 , Feb;",
      "29.02.2028 , 08:00 - 29.02.2028 , 12:00 , Leap;",
      "29.02.2027 , 08:00 - 01.03.2027 , 12:00 , NoLeap;",
      "01.03.2026 , 24:00 - 01.03.2026 , 12:00 , Hour;"},
     "DATE.ZTH:2: error: the date \"31.02.2026\" does not exist: 31.02.2026 , 08:00 - 01.03.2026 "
     ", 12:00 , Feb\n"
     "DATE.ZTH:4: error: the date \"29.02.2027\" does not exist: 29.02.2027 , 08:00 - 01.03.2027 "
     ", 12:00 , NoLeap\n"
     "DATE.ZTH:5: error: the time \"24:00\" does not exist: 01.03.2026 , 24:00 - 01.03.2026 , "
     "12:00 , Hour\n"
     "checked 1 plan: 3 errors, 0 warnings\n",
     1},
    {"DAY.ZTW",
     {kWeekDefault, "8 , 08:00 - 12:00 , Someday;"},
     "DAY.ZTW:2: error: the day \"8\" does not exist:  , 08:00 - 12:00 , Someday\n"
     "checked 1 plan: 1 error, 0 warnings\n",
     1},
    {"OVERLAP.ZTW",
     {kWeekDefault, "1 , 08:00 - 12:00 , Office;", "1 , 11:00 - 13:00 , Lunch;",
      "2 , 11:00 - 13:00 , Lunch;"},
     "OVERLAP.ZTW:3: warning: overlaps line 2 (Monday , 08:00 - 12:00 , Office): Monday , 11:00 "
     "- 13:00 , Lunch\n"
     "checked 1 plan: 0 errors, 1 warning\n",
     1},
    {"OVERLAP.ZTH",
     {kScheduleDefault, "24.12.2026 , 18:00 - 27.12.2026 , 06:00 , Xmas;",
      "26.12.2026 , 12:00 - 28.12.2026 , 00:00 , Late;"},
     "OVERLAP.ZTH:3: warning: overlaps line 2 (24.12.2026 , 18:00 - 27.12.2026 , 06:00 , Xmas): "
     "26.12.2026 , 12:00 - 28.12.2026 , 00:00 , Late\n"
     "checked 1 plan: 0 errors, 1 warning\n",
     1},
    {"HIDDEN.ZTW",
     {kWeekDefault, "1 , 09:00 - 10:00 , Meeting;", "1 , 08:00 - 12:00 , Office;",
      "5 , 18:00 - 00:00 , Late;", "5 , 20:00 - 00:00 , Later;"},
     "HIDDEN.ZTW:2: warning: wholly hidden behind line 3 (Monday , 08:00 - 12:00 , Office): "
     "Monday , 09:00 - 10:00 , Meeting\n"
     "HIDDEN.ZTW:5: warning: wholly hidden behind line 4 (Friday , 18:00 - 00:00 , Late): "
     "Friday , 20:00 - 00:00 , Later\n"
     "checked 1 plan: 0 errors, 2 warnings\n",
     1},
    {"DUP.ZTH",
     {kScheduleDefault, "01.05.2027 , 00:00 - 01.05.2027 , 23:59 , Closed;",
      "01.05.2027 , 00:00 - 01.05.2027 , 23:59 , Closed;"},
     "DUP.ZTH:3: warning: duplicate of line 2: 01.05.2027 , 00:00 - 01.05.2027 , 23:59 , Closed\n"
     "checked 1 plan: 0 errors, 1 warning\n",
     1},
    {"PAST.ZTH",
     {kScheduleDefault, "30.11.2026 , 00:00 - 01.12.2026 , 00:00 , Gone;",
      "01.12.2026 , 00:00 - 01.12.2026 , 00:01 , Today;"},
     "PAST.ZTH:2: warning: wholly in the past: 30.11.2026 , 00:00 - 01.12.2026 , 00:00 , Gone\n"
     "checked 1 plan: 0 errors, 1 warning\n",
     1},
    {"EMPTY.ZTW",
     {"0 , 00:00 - 00:00 , ;", "4 , 08:00 - 09:00 ,   ;"},
     "EMPTY.ZTW:1: warning: the default action is empty\n"
     "EMPTY.ZTW:2: warning: the action is empty: Thursday , 08:00 - 09:00 , \n"
     "checked 1 plan: 0 errors, 2 warnings\n",
     1},
    // An alarm plan's action names a number; none (or 0) is as good as empty, while the two
    // special actions and the schedule plan's hand-over to the week plan are not.
    {"ZTA_EMPTY.ZTW",
     {"0 , 00:00 - 00:00 , 0;", "1 , 08:00 - 09:00 , (KEY);", "2 , 08:00 - 09:00 , NOP;",
      "3 , 08:00 - 09:00 , (WUD);", "4 , 08:00 - 09:00 , 1234 (KEY);"},
     "ZTA_EMPTY.ZTW:1: warning: the default action is empty\n"
     "ZTA_EMPTY.ZTW:2: warning: the action is empty: Monday , 08:00 - 09:00 , 0\n"
     "checked 1 plan: 0 errors, 2 warnings\n",
     1},
    {"ZTA_EMPTY.ZTH",
     {"00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0;"},
     "checked 1 plan: 0 errors, 0 warnings\n",
     0},
};

// All cases share the fixture's folder and differ only by file name, and none of them writes to
// standard error, even with findings. CLEAN.ZTW shows that entries meeting at 12:00 do not
// overlap, and CLEAN.ZTH shows the same for entries meeting at 06:00.
TEST_F(ZtplanTest, CheckFindsEachKindOfProblem) {
  for (const CheckCase& c : kCases) {
    Write(c.name, CrLf(c.lines));
    // A fixed --today keeps PAST.ZTH's result independent of the clock.
    ZtplanRun run = Run({"check", c.name, "--today", "01.12.2026"});
    EXPECT_EQ(c.expected, run.out) << c.name;
    EXPECT_EQ(c.status, run.status) << c.name;
    EXPECT_EQ("", run.err) << c.name;
  }
}

// What the editor would keep read-only, each reason at the first line that gives it: a
// second default line (line 4), a long action (line 6), the 100th entry (line 102).
TEST_F(ZtplanTest, CheckNamesTheEditorsReadOnlyReasons) {
  std::vector<std::string> lines = {kScheduleDefault};
  // Each pass writes an entry from 00:00 to 00:01 on a day no other entry uses, so the read-only
  // findings are not mixed with overlap warnings.
  for (int i = 0; i < ScheduleSlots::kCapacity; ++i) { // each on a day of its own
    // 100 + i % 28 + 1 runs from 101 to 128, and substr(1) drops the leading 1 to leave a
    // two-digit day 01 to 28; the month is "0" plus i / 28 + 1, so i = 0 gives 01.01, i = 27 gives
    // 28.01 and i = 28 gives 01.02.
    std::string day =
        std::to_string(100 + i % 28 + 1).substr(1) + ".0" + std::to_string(i / 28 + 1);
    lines.push_back(day + ".2030 , 00:00 - " + day + ".2030 , 00:01 , Entry" + std::to_string(i) +
                    ";");
  }
  // One entry beyond the loop's kCapacity, dated in June so that it also stays on a day of its
  // own.
  lines.push_back("01.06.2030 , 00:00 - 01.06.2030 , 00:01 , One too many;");
  lines.insert(lines.begin() + 3, "00.01.2030 , 00:00 - 00.01.2030 , 00:01 , Like a default;");
  lines.insert(lines.begin() + 5,
               "01.07.2030 , 00:00 - 01.07.2030 , 00:01 , " + std::string(kActionSize, 'x') + ";");
  Write("FULL.ZTH", CrLf(lines));
  ZtplanRun run = Run({"check", "FULL.ZTH", "--today", "01.12.2026"});
  EXPECT_EQ(1, run.status);
  // The first two read-only findings must open the output in this order, while the entry-count
  // finding is only searched for, since the test does not fix what is printed between them.
  EXPECT_EQ(0u, run.out.find("FULL.ZTH:4: error: read-only in the editor: a line that would not "
                             "be written back as it stands\n"
                             "FULL.ZTH:6: error: read-only in the editor: an action longer than "
                             "79 characters\n"))
      << run.out;
  EXPECT_NE(std::string::npos,
            run.out.find("FULL.ZTH:102: error: read-only in the editor: more than 99 entries\n"))
      << run.out;
}

// The unreadable NONE.ZTW is reported on standard error while the other two plans are still
// checked, and the summary counts only those two.
TEST_F(ZtplanTest, CheckOfSeveralPlansAndOfPlansThatCannotBeRead) {
  Write("A.ZTW", CrLf({kWeekDefault, "1 , 12:00 - 08:00 , Back;"}));
  Write("B.ZTW", CrLf({kWeekDefault}));
  ZtplanRun run = Run({"check", "A.ZTW", "NONE.ZTW", "B.ZTW"});
  EXPECT_EQ(2, run.status); // an unreadable plan outweighs findings
  EXPECT_EQ("A.ZTW:2: error: the end is not after the begin: Monday , 12:00 - 08:00 , Back\n"
            "checked 2 plans: 1 error, 0 warnings\n",
            run.out);
  // Only the start of the message is fixed; the rest of it is not checked.
  EXPECT_EQ(0u, run.err.find("NONE.ZTW: cannot read the file: ")) << run.err;

  // Without --today, the plan that holds only a default line still passes with status 0.
  EXPECT_EQ(0, Run({"check", "B.ZTW"}).status);
  // A --today that names no real date ends the command with status 2, and nothing reaches standard
  // output.
  ZtplanRun badDay = Run({"check", "B.ZTW", "--today", "31.02.2026"});
  EXPECT_EQ(2, badDay.status);
  EXPECT_EQ("ztplan check: \"31.02.2026\" is not a date of the form DD.MM.YYYY\n", badDay.err);
  EXPECT_EQ("", badDay.out);
}

} // namespace
