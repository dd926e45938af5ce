// ShowCommandTest.cpp - `ztplan show`: the plan's kind, tag, start kind, default action and
// entries with the editor's columns, in the three languages; the dispatch and its help.
#include "plan/WeekOrder.h"
#include "tests/ztplan/ZtplanFixture.h"

namespace {

// Each line ends in CR LF. The "rem" lines are left out of the listing but still counted, so the
// expected line numbers are 3 and 5. The day-0 line supplies the default action rather than a
// listed entry.
const std::string kDeskWeek = CrLf({
    "rem  Quorvane Tool   Audiotex & Voicemail Application Generator",
    "0 , 00:00 - 00:00 , Closed;",
    "1 , 08:00 - 12:00 , Office;",
    "rem  afternoon",
    "3 , 13:00 - 17:30 , Office, then desk;",
});

// Day 1 shows as Monday and day 3 as Wednesday. The Line column is right-aligned to width 4.
TEST_F(ZtplanTest, ShowListsAPlainWeekPlanWithItsLines) {
  Write("DESK.ZTW", kDeskWeek);
  ZtplanRun run = Run({"show", "DESK.ZTW"});
  EXPECT_EQ(0, run.status);
  EXPECT_EQ("Plan: DESK.ZTW\n"
            "Kind: week plan (plain)\n"
            "Tag: none\n"
            "Start kind: none\n"
            "Default action: Closed\n"
            "Line  Day of week  Begin  End    Action\n"
            "   3  Monday       08:00  12:00  Office\n"
            "   5  Wednesday    13:00  17:30  Office, then desk\n",
            run.out);
  EXPECT_EQ("", run.err);
}

TEST_F(ZtplanTest, ShowNamesDaysAndColumnsInTheEditorsLanguages) {
  Write("DESK.ZTW", kDeskWeek);
  // The space-separated form "--lang dt" selects the German names. Each column widens to fit its
  // heading, for example "Wochentag" plus two spaces.
  ZtplanRun german = Run({"show", "--lang", "dt", "DESK.ZTW"});
  EXPECT_NE(std::string::npos,
            german.out.find("Line  Wochentag  Beginn  Ende   Aktion\n"
                            "   3  Montag     08:00   12:00  Office\n"
                            "   5  Mittwoch   13:00   17:30  Office, then desk\n"))
      << german.out;
  // Code page 1252, as the editor and the plan files use it: "Début" with 0xE9.
  ZtplanRun french = Run({"show", "--lang=fr", "DESK.ZTW"});
  // The literal is split after \xE9 because a hex escape keeps reading hex digits. Written as one
  // literal, "\xE9but" would take the 'b' as part of the escape.
  EXPECT_NE(std::string::npos, french.out.find("Jour de la semaine  D\xE9"
                                               "but  Fin    Action"))
      << french.out;
  // The "--lang=fr" form is accepted too. The Day of week column is as wide as "Jour de la
  // semaine" plus two spaces.
  EXPECT_NE(std::string::npos, french.out.find("   3  Lundi               08:00  12:00  Office"))
      << french.out;
}

TEST_F(ZtplanTest, ShowAlarmSchedulePlanHandsOverToTheWeekPlan) {
  // The first line, with its all-zero date, is the default entry and is not listed. The expected
  // text shows its "(GRP)" as the tag and its 0 as "Check weekplan as default". NOP and "(WUD)"
  // show as readable texts, and 25 shows as a number.
  Write("ZTA_HALL.ZTH", CrLf({
                            "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0 (GRP);",
                            "24.12.2026 , 18:00 - 27.12.2026 , 06:00 , 25 (GRP);",
                            "31.12.2026 , 00:00 - 31.12.2026 , 23:59 , NOP;",
                            "01.01.2027 , 00:00 - 01.01.2027 , 23:59 , (WUD);",
                        }));
  ZtplanRun run = Run({"show", "ZTA_HALL.ZTH"});
  EXPECT_EQ(0, run.status);
  EXPECT_EQ("Plan: ZTA_HALL.ZTH\n"
            "Kind: schedule plan (zta_)\n"
            "Tag: GRP\n"
            "Start kind: alarm group\n"
            "Default action: Check weekplan as default\n"
            "Line  Begin date  Time      End date    Time   Alarmgroup:\n"
            "   2  24.12.2026  18:00  -  27.12.2026  06:00  25\n"
            "   3  31.12.2026  00:00  -  31.12.2026  23:59  Do NOT launch alarm\n"
            "   4  01.01.2027  00:00  -  01.01.2027  23:59  Wait until day\n",
            run.out);
}

TEST_F(ZtplanTest, ShowMailboxPlanAndReadOnlyReasons) {
  std::vector<std::string> lines = {"0 , 00:00 - 00:00 , 100 (MBX);"};
  for (int i = 0; i < WeekSlots::kCapacity + 1; ++i)
    lines.push_back("1 , 08:00 - 09:00 , 200 (MBX);");
  Write("AA_DESK.ZTW", CrLf(lines));
  ZtplanRun run = Run({"show", "AA_DESK.ZTW"});
  EXPECT_EQ(0, run.status);
  // Only the head of the output and the first entry are checked, through find, because the full
  // listing is as long as the file.
  EXPECT_NE(std::string::npos,
            run.out.find("Kind: week plan (aa_)\n"
                         "Tag: MBX\n"
                         "Start kind: none\n"
                         "Default action: 100\n"
                         "Read-only in the editor, line 51: more than 49 entries\n"
                         "Line  Day of week  Begin  End    Mailbox number\n"
                         "   2  Monday       08:00  09:00  200\n"))
      << run.out;
}

TEST_F(ZtplanTest, ShowReportsPlansItCannotRead) {
  Write("DESK.ZTW", kDeskWeek);
  Write("notes.txt", "hello");
  // Status 2 means at least one plan failed, while the readable plan after the failures is still
  // printed.
  ZtplanRun run = Run({"show", "MISSING.ZTW", "notes.txt", "DESK.ZTW"});
  EXPECT_EQ(2, run.status);
  // Checking find at 0 makes the missing file's message the first thing written to err. The OS
  // reason after the colon varies and is not compared.
  EXPECT_EQ(0u, run.err.find("MISSING.ZTW: cannot read the file: ")) << run.err;
  EXPECT_NE(std::string::npos, run.err.find("notes.txt: not a plan file name")) << run.err;
  EXPECT_EQ(0u, run.out.find("Plan: DESK.ZTW\n")) << run.out; // the readable plan still shows
}

TEST_F(ZtplanTest, DispatchHelpAndBadArguments) {
  struct Case {
    std::vector<std::string> args;
    int status;
    // outStart must begin run.out, while errPart may appear anywhere in run.err.
    const char* outStart; // nullptr: no output expected
    const char* errPart;  // nullptr: no message expected
  } cases[] = {
      {{"--help"}, 0, "Usage: ztplan COMMAND", nullptr},
      {{}, 2, nullptr, "Usage: ztplan COMMAND"},
      {{"show", "--help"}, 0, "Usage: ztplan show PLAN...", nullptr},
      {{"show", "X.ZTW", "-h"}, 0, "Usage: ztplan show PLAN...", nullptr},
      {{"frobnicate"}, 2, nullptr, "unknown command \"frobnicate\""},
      {{"show"}, 2, nullptr, "ztplan show: no plan given"},
      {{"show", "--lang", "xx", "X.ZTW"}, 2, nullptr, "unknown language \"xx\""},
      {{"show", "--lang"}, 2, nullptr, "option --lang needs a value"},
      {{"show", "--colour", "X.ZTW"}, 2, nullptr, "unknown option --colour"},
  };
  // Help is expected on out with status 0, and every argument error on err with status 2. The "-h"
  // case shows that help wins even after a plan name.
  for (const Case& c : cases) {
    ZtplanRun run = Run(c.args);
    // The label names only the first argument, which is enough to tell the failing case apart in
    // the message.
    std::string label = c.args.empty() ? "(none)" : c.args[0] + " ...";
    EXPECT_EQ(c.status, run.status) << label;
    if (c.outStart)
      EXPECT_EQ(0u, run.out.find(c.outStart)) << label << "\n" << run.out;
    else
      EXPECT_EQ("", run.out) << label;
    if (c.errPart)
      EXPECT_NE(std::string::npos, run.err.find(c.errPart)) << label << "\n" << run.err;
    else
      EXPECT_EQ("", run.err) << label;
  }
}

} // namespace
