// AtCommandTest.cpp - `ztplan at`: moments against a week plan and a schedule plan with
// overlapping, touching and midnight-crossing entries; the hand-over to the week plan.
#include "tests/ztplan/ZtplanFixture.h"

namespace {

// The answers number the lines of this text from 1. The line with day 0 gives the default action,
// and days 1 to 7 run from Monday to Sunday.
const std::string kWeek = CrLf({
    "0 , 00:00 - 00:00 , Closed;", // line 1
    "1 , 08:00 - 12:00 , Office;", // 2
    "1 , 12:00 - 17:00 , Desk;",   // 3: touches line 2
    "1 , 11:00 - 13:00 , Lunch;",  // 4: overlaps both
    "7 , 22:00 - 00:00 , Night;",  // 5: Sunday up to midnight
    "1 , 00:00 - 06:00 , Early;",  // 6: Monday from midnight
    "2 , 09:00 - 08:00 , Never;",  // 7: ends before it begins: covers nothing
});

// The first line, with zeros for both moments, gives the schedule plan's default action; every
// other line is reported with both of its dates.
const std::string kSchedule = CrLf({
    "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , Normal;", // line 1
    "24.12.2026 , 18:00 - 27.12.2026 , 06:00 , Xmas;",   // 2: across three midnights
    "25.12.2026 , 10:00 - 25.12.2026 , 12:00 , Mass;",   // 3: inside line 2
    "27.12.2026 , 06:00 - 27.12.2026 , 08:00 , Late;",   // 4: touches line 2
});

// One `ztplan at` run: which plan file is asked, at which moment, and what must follow the
// heading.
struct Moment {
  const char* plan;
  const char* moment;
  const char* answer; // the lines after the heading
};

// 13.12.2026 is a Sunday, 14.12.2026 a Monday.
const Moment kMoments[] = {
    {"AT.ZTW", "14.12.2026 07:59", "AT.ZTW: default action: Closed\n"},
    {"AT.ZTW", "14.12.2026 08:00", "AT.ZTW:2: Monday , 08:00 - 12:00 , Office\n"},
    {"AT.ZTW", "14.12.2026 11:59",
     "AT.ZTW:2: Monday , 08:00 - 12:00 , Office\nAT.ZTW:4: Monday , 11:00 - 13:00 , Lunch\n"},
    {"AT.ZTW", "14.12.2026 12:00",
     "AT.ZTW:3: Monday , 12:00 - 17:00 , Desk\nAT.ZTW:4: Monday , 11:00 - 13:00 , Lunch\n"},
    {"AT.ZTW", "14.12.2026 13:00", "AT.ZTW:3: Monday , 12:00 - 17:00 , Desk\n"},
    {"AT.ZTW", "13.12.2026 21:59", "AT.ZTW: default action: Closed\n"},
    {"AT.ZTW", "13.12.2026 23:59", "AT.ZTW:5: Sunday , 22:00 - 00:00 , Night\n"},
    {"AT.ZTW", "14.12.2026 00:00", "AT.ZTW:6: Monday , 00:00 - 06:00 , Early\n"},
    {"AT.ZTW", "21.12.2026 05:59", "AT.ZTW:6: Monday , 00:00 - 06:00 , Early\n"}, // a week on
    {"AT.ZTW", "14.12.2026 06:00", "AT.ZTW: default action: Closed\n"},
    {"AT.ZTW", "15.12.2026 08:30", "AT.ZTW: default action: Closed\n"},
    {"AT.ZTH", "24.12.2026 17:59", "AT.ZTH: default action: Normal\n"},
    {"AT.ZTH", "24.12.2026 18:00", "AT.ZTH:2: 24.12.2026 , 18:00 - 27.12.2026 , 06:00 , Xmas\n"},
    {"AT.ZTH", "25.12.2026 00:00", "AT.ZTH:2: 24.12.2026 , 18:00 - 27.12.2026 , 06:00 , Xmas\n"},
    {"AT.ZTH", "25.12.2026 11:00",
     "AT.ZTH:2: 24.12.2026 , 18:00 - 27.12.2026 , 06:00 , Xmas\n"
     "AT.ZTH:3: 25.12.2026 , 10:00 - 25.12.2026 , 12:00 , Mass\n"},
    {"AT.ZTH", "27.12.2026 05:59", "AT.ZTH:2: 24.12.2026 , 18:00 - 27.12.2026 , 06:00 , Xmas\n"},
    {"AT.ZTH", "27.12.2026 06:00", "AT.ZTH:4: 27.12.2026 , 06:00 - 27.12.2026 , 08:00 , Late\n"},
    {"AT.ZTH", "27.12.2026 08:00", "AT.ZTH: default action: Normal\n"},
    {"AT.ZTH", "24.12.2027 20:00", "AT.ZTH: default action: Normal\n"}, // not a yearly entry
};

// The table shows the rules. An entry covers its start but not its end, so at 12:00 Office has
// ended and Desk has begun. An end of 00:00 means midnight, and an entry ending before it begins
// covers nothing. Covering entries are listed in file order, and the default appears only when
// none covers the moment.
TEST_F(ZtplanTest, AtAnswersEachMomentWithEveryCoveringEntry) {
  Write("AT.ZTW", kWeek);
  Write("AT.ZTH", kSchedule);
  for (const Moment& m : kMoments) {
    ZtplanRun run = Run({"at", m.moment, m.plan});
    EXPECT_EQ(0, run.status) << m.moment;
    // The heading ends at the first ":\n". The colon inside a time such as "11:00:" is not
    // followed by a line break, so the search skips it.
    std::size_t heading = run.out.find(":\n");
    ASSERT_NE(std::string::npos, heading) << run.out;
    EXPECT_EQ(m.answer, run.out.substr(heading + 2)) << m.plan << " at " << m.moment;
    // A run that answers must write nothing to the error stream.
    EXPECT_EQ("", run.err);
  }
}

TEST_F(ZtplanTest, AtNamesTheMomentAndAnswersSeveralPlans) {
  Write("AT.ZTW", kWeek);
  Write("AT.ZTH", kSchedule);
  // The heading spells out the weekday, day, month and year before the time.
  EXPECT_EQ("At Friday 25 December 2026 11:00:\n"
            "AT.ZTW: default action: Closed\n"
            "AT.ZTH:2: 24.12.2026 , 18:00 - 27.12.2026 , 06:00 , Xmas\n"
            "AT.ZTH:3: 25.12.2026 , 10:00 - 25.12.2026 , 12:00 , Mass\n",
            Run({"at", "25.12.2026 11:00", "AT.ZTW", "AT.ZTH"}).out);
  // The string is split after \xE9 because a hex escape would otherwise swallow the following "c".
  // --lang fr changes only the names in the heading; the plan lines stay in English.
  EXPECT_EQ("At Vendredi 25 D\xE9"
            "cembre 2026 11:00:\n"
            "AT.ZTW: default action: Closed\n",
            Run({"at", "--lang", "fr", "25.12.2026 11:00", "AT.ZTW"}).out);
}

// For these plans the expectations show how actions are displayed. The schedule default "0" reads
// "Check weekplan as default" and hands over to the .ZTW file of the same name. "NOP" reads "Do
// NOT launch alarm", an OFS holiday line reads "Holiday", and the "(GRP)" and "(OFS)" tags are
// dropped from the shown actions.
TEST_F(ZtplanTest, AtHandsAnAlarmSchedulePlanOverToItsWeekPlan) {
  Write("ZTA_HALL.ZTH", CrLf({"00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0 (GRP);",
                              "24.12.2026 , 18:00 - 27.12.2026 , 06:00 , NOP;"}));
  Write("ZTA_HALL.ZTW", CrLf({"0 , 00:00 - 00:00 , 7 (GRP);", "1 , 08:00 - 12:00 , 25 (GRP);"}));
  // ZTA_LONE has no week plan, so its hand-over fails with status 2, yet the schedule plan's own
  // answer is still printed.
  Write("ZTA_LONE.ZTH", CrLf({"00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0 (KEY);"}));
  // The offset kind: holidays in the schedule plan, DAY and NIGHT in the week plan.
  Write("ZTA_OFS.ZTH", CrLf({"00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0 (OFS);",
                             "24.12.2026 , 00:00 - 26.12.2026 , 23:59 , 0 (OFS);"}));
  Write("ZTA_OFS.ZTW",
        CrLf({"0 , 00:00 - 00:00 , NIGHT (OFS);", "1 , 08:00 - 12:00 , DAY (OFS);"}));
  struct Case {
    const char* moment;
    const char* plan;
    int status;
    const char* answer;
  } cases[] = {
      {"25.12.2026 09:00", "ZTA_HALL.ZTH", 0,
       "ZTA_HALL.ZTH:2: 24.12.2026 , 18:00 - 27.12.2026 , 06:00 , Do NOT launch alarm\n"},
      {"28.12.2026 09:00", "ZTA_HALL.ZTH", 0,
       "ZTA_HALL.ZTH: default action: Check weekplan as default\n"
       "ZTA_HALL.ZTW:2: Monday , 08:00 - 12:00 , 25\n"},
      {"28.12.2026 13:00", "ZTA_HALL.ZTH", 0,
       "ZTA_HALL.ZTH: default action: Check weekplan as default\n"
       "ZTA_HALL.ZTW: default action: 7\n"},
      {"25.12.2026 13:00", "ZTA_OFS.ZTH", 0,
       "ZTA_OFS.ZTH:2: 24.12.2026 , 00:00 - 26.12.2026 , 23:59 , Holiday\n"},
      {"28.12.2026 09:00", "ZTA_OFS.ZTH", 0,
       "ZTA_OFS.ZTH: default action: Check weekplan as default\n"
       "ZTA_OFS.ZTW:2: Monday , 08:00 - 12:00 , DAY\n"},
      {"28.12.2026 13:00", "ZTA_OFS.ZTH", 0,
       "ZTA_OFS.ZTH: default action: Check weekplan as default\n"
       "ZTA_OFS.ZTW: default action: NIGHT\n"},
      {"28.12.2026 13:00", "ZTA_LONE.ZTH", 2,
       "ZTA_LONE.ZTH: default action: Check weekplan as default\n"},
  };
  for (const Case& c : cases) {
    ZtplanRun run = Run({"at", c.moment, c.plan});
    EXPECT_EQ(c.status, run.status) << c.plan << " " << c.moment;
    // Everything after the heading is compared, including the week plan's lines.
    EXPECT_EQ(c.answer, run.out.substr(run.out.find(":\n") + 2)) << c.plan << " " << c.moment;
  }
  // The read error for the missing week plan opens the error stream.
  EXPECT_EQ(0u, Run({"at", "28.12.2026 13:00", "ZTA_LONE.ZTH"})
                    .err.find("ZTA_LONE.ZTW: cannot read the file"));
}

TEST_F(ZtplanTest, AtRefusesBadMomentsAndUnreadablePlans) {
  Write("AT.ZTW", kWeek);
  // Refused: 29 February in a non-leap year, hour 24, a missing time, a two-digit year, a trailing
  // blank and a word.
  for (const char* bad : {"29.02.2027 09:00", "24.12.2026 24:00", "24.12.2026", "24.12.26 10:00",
                          "24.12.2026 10:00 ", "tomorrow"}) {
    ZtplanRun run = Run({"at", bad, "AT.ZTW"});
    EXPECT_EQ(2, run.status) << bad;
    // A refused moment stops the run before any heading is written.
    EXPECT_EQ("", run.out) << bad;
    EXPECT_EQ("ztplan at: \"" + std::string(bad) +
                  "\" is not a moment of the form \"DD.MM.YYYY HH:MM\" (a date that exists, "
                  "00:00 to 23:59)\n",
              run.err);
  }
  // A missing plan makes the status 2, but the plans after it are still answered.
  ZtplanRun missing = Run({"at", "14.12.2026 08:00", "GONE.ZTW", "AT.ZTW"});
  EXPECT_EQ(2, missing.status);
  EXPECT_NE(std::string::npos, missing.out.find("AT.ZTW:2: Monday")) << missing.out;
  // A run that names no plan is refused with status 2 as well.
  EXPECT_EQ(2, Run({"at", "14.12.2026 08:00"}).status);
}

} // namespace
