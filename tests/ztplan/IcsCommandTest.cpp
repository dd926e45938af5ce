// IcsCommandTest.cpp - `ztplan import-ics` and `export-ics` in-process: where entries go,
// what is skipped or refused (with nothing written), and the round trip through a calendar.
#include <regex>

#include "plan/ScheduleOrder.h"
#include "tests/ztplan/ZtplanFixture.h"

namespace {

// Runs import-ics and export-ics through the fixture on schedule plans that begin with a comment
// and a default line, using calendars built from Calendar() and Event(). Each import is checked
// against the whole resulting file: new entries are placed among the existing ones in date and
// time order, entries the plan already has are skipped, and every refusal leaves all files as they
// were. Export is compared byte for byte with DTSTAMP masked, and the exported calendar is then
// imported into an emptied plan to give back the original entry lines.
const std::string kHeader = "rem  year plan\r\n"
                            "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , Normal;\r\n";

std::string Calendar(const std::string& events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n" + events + "END:VCALENDAR\r\n";
}

std::string Event(const std::string& summary, const std::string& lines) {
  return "BEGIN:VEVENT\r\nUID:" + summary + "\r\nSUMMARY:" + summary + "\r\n" + lines +
         "END:VEVENT\r\n";
}

// All-day events become entries from 00:00 to 23:59 of their last day, so Christmas's DTEND of
// 27.12 ends the entry on 26.12. Eve's timed end at midnight becomes 23:59 of its start day.
// Meeting's 08:30 plus 90 minutes ends at 10:00. Early starts at 08:00 like the existing Breakfast
// and lands after it.
TEST_F(ZtplanTest, ImportPutsEntriesWhereAddPutsThem) {
  Write("H.ZTH", kHeader + "18.12.2026 , 08:00 - 18.12.2026 , 09:00 , Breakfast;\r\n"
                           "31.12.2026 , 12:00 - 31.12.2026 , 13:00 , Lunch;\r\n");
  Write("cal.ics",
        Calendar(
            Event("Christmas", "DTSTART;VALUE=DATE:20261224\r\nDTEND;VALUE=DATE:20261227\r\n") +
            Event("Meeting", "DTSTART:20261218T083000\r\nDURATION:PT1H30M\r\n") +
            Event("Early", "DTSTART:20261218T080000\r\nDTEND:20261218T081500\r\n") +
            Event("Eve", "DTSTART:20261231T180000\r\nDTEND:20270101T000000\r\n") +
            Event("New Year", "DTSTART;VALUE=DATE:20200101\r\nRRULE:FREQ=YEARLY\r\n") +
            Event("Leap", "DTSTART;VALUE=DATE:20240229\r\nRRULE:FREQ=YEARLY;COUNT=5\r\n") +
            Event("Gone", "DTSTART;VALUE=DATE:20200704\r\nRRULE:FREQ=YEARLY;UNTIL=20261231\r\n")));
  // --from-year 2027 and --years 2 bound only the expansion of yearly rules to 2027 and 2028: the
  // one-off events of 2026 are imported all the same.
  ZtplanRun run = Run({"import-ics", "cal.ics", "H.ZTH", "--from-year", "2027", "--years", "2"});
  EXPECT_EQ(0, run.status) << run.err;
  // New Year gives one entry for each of 2027 and 2028. Leap gives only 29.02.2028, since 2027 has
  // no such day. Gone, whose UNTIL ends in 2026, gives none.
  EXPECT_EQ(kHeader + "18.12.2026 , 08:00 - 18.12.2026 , 09:00 , Breakfast;\r\n"
                      "18.12.2026 , 08:00 - 18.12.2026 , 08:15 , Early;\r\n"
                      "18.12.2026 , 08:30 - 18.12.2026 , 10:00 , Meeting;\r\n"
                      "24.12.2026 , 00:00 - 26.12.2026 , 23:59 , Christmas;\r\n"
                      "31.12.2026 , 12:00 - 31.12.2026 , 13:00 , Lunch;\r\n"
                      "31.12.2026 , 18:00 - 31.12.2026 , 23:59 , Eve;\r\n"
                      "01.01.2027 , 00:00 - 01.01.2027 , 23:59 , New Year;\r\n"
                      "01.01.2028 , 00:00 - 01.01.2028 , 23:59 , New Year;\r\n"
                      "29.02.2028 , 00:00 - 29.02.2028 , 23:59 , Leap;\r\n",
            Read("H.ZTH"));
  // The 7 added entries are four one-off events, two New Year dates and one Leap date.
  EXPECT_NE(std::string::npos, run.out.find("H.ZTH: 7 entries added, 0 already in the plan\n"))
      << run.out;
}

TEST_F(ZtplanTest, ImportSkipsEntriesThePlanHasAndTakesOneActionForAll) {
  Write("H.ZTH", kHeader + "01.05.2027 , 00:00 - 01.05.2027 , 23:59 , Closed;\r\n");
  Write("cal.ics", Calendar(Event("Labour Day", "DTSTART;VALUE=DATE:20270501\r\n") +
                            Event("Ascension", "DTSTART;VALUE=DATE:20270506\r\n") +
                            Event("Ascension again", "DTSTART;VALUE=DATE:20270506\r\n")));
  // With --action, every entry takes that text instead of its summary. Labour Day then matches the
  // existing Closed entry of 01.05.2027, and the second Ascension matches the first, leaving one
  // new entry and two skipped.
  ZtplanRun run = Run({"import-ics", "cal.ics", "H.ZTH", "--action", "Closed"});
  EXPECT_EQ(0, run.status) << run.err;
  EXPECT_EQ("added: 06.05.2027 , 00:00 - 06.05.2027 , 23:59 , Closed\n"
            "H.ZTH: 1 entry added, 2 already in the plan\n",
            run.out);
  EXPECT_EQ(kHeader + "01.05.2027 , 00:00 - 01.05.2027 , 23:59 , Closed;\r\n"
                      "06.05.2027 , 00:00 - 06.05.2027 , 23:59 , Closed;\r\n",
            Read("H.ZTH"));
}

TEST_F(ZtplanTest, ImportDryRunAndEveryRefusalWriteNothing) {
  std::string full = kHeader;
  // The loop writes kCapacity - 1 entries, each at its own start time. i / 10 % 10 gives the hour
  // digit and i % 10 the tens of the minute, so i = 1 gives 00:10 and i = 23 gives 2:30, an hour
  // of one digit.
  for (int i = 1; i < ScheduleSlots::kCapacity; ++i) // room left for one entry
    full += "01.01.2030 , " + std::string(i < 10 ? "0" : "") + std::to_string(i / 10 % 10) + ":" +
            std::to_string(i % 10) + "0 - 01.01.2030 , 23:59 , E" + std::to_string(i) + ";\r\n";
  Write("FULL.ZTH", full);
  Write("H.ZTH", kHeader);
  Write("W.ZTW", "0 , 00:00 - 00:00 , Normal;\r\n");
  Write("three.ics", Calendar(Event("A", "DTSTART;VALUE=DATE:20310101\r\n") +
                              Event("B", "DTSTART;VALUE=DATE:20310102\r\n") +
                              Event("C", "DTSTART;VALUE=DATE:20310103\r\n")));
  Write("weekly.ics",
        Calendar(Event("A", "DTSTART;VALUE=DATE:20310101\r\n") +
                 Event("Jour fixe", "DTSTART:20310105T100000\r\nRRULE:FREQ=WEEKLY\r\n")));
  // DTSTART 31.12.9999 with a two-day duration runs into year 10000, which the import refuses.
  Write("far.ics", Calendar(Event("Far", "DTSTART;VALUE=DATE:99991231\r\nDURATION:P2D\r\n")));
  Write("broken.ics", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:2031\r\nEND:VEVENT\r\n");
  // Each case fixes the status and both streams exactly. A refused event gets its own message
  // followed by "nothing written". FULL.ZTH has room for one entry and refuses all three events
  // instead of taking the first, reporting that 2 would not fit.
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* out;
    const char* err;
  } cases[] = {
      {{"import-ics", "three.ics", "H.ZTH", "--dry-run"},
       0,
       "would add: 01.01.2031 , 00:00 - 01.01.2031 , 23:59 , A\n"
       "would add: 02.01.2031 , 00:00 - 02.01.2031 , 23:59 , B\n"
       "would add: 03.01.2031 , 00:00 - 03.01.2031 , 23:59 , C\n"
       "H.ZTH: 3 entries would be added, 0 already in the plan (dry run: nothing written)\n",
       ""},
      {{"import-ics", "three.ics", "FULL.ZTH"},
       2,
       "",
       "FULL.ZTH: nothing written: 2 entries would not fit (a schedule plan holds at most 99 "
       "entries)\n"},
      {{"import-ics", "weekly.ics", "H.ZTH"},
       2,
       "",
       "weekly.ics: \"Jour fixe\" (line 9): it recurs with FREQ=WEEKLY; only yearly recurrence "
       "(FREQ=YEARLY) is supported\nztplan import-ics: nothing written\n"},
      {{"import-ics", "broken.ics", "H.ZTH"},
       2,
       "",
       "broken.ics: line 3: DTSTART \"2031\" is not a date (YYYYMMDD) or date-time "
       "(YYYYMMDDTHHMMSS)\n"},
      {{"import-ics", "three.ics", "W.ZTW"},
       2,
       "",
       "W.ZTW: events go into schedule plans (.ZTH), not week plans\n"},
      {{"import-ics", "three.ics", "H.ZTH", "--action", "a;b"},
       2,
       "",
       "ztplan import-ics: --action: the action holds a \";\" or a line break, which a plan line "
       "cannot keep\n"},
      {{"import-ics", "three.ics", "H.ZTH", "--years", "0"},
       2,
       "",
       "ztplan import-ics: --years takes a number of years from 1 to 50\n"},
      {{"import-ics", "far.ics", "H.ZTH"},
       2,
       "",
       "far.ics: \"Far\" (line 4): it lies outside the years 1 to 9999, which plan dates can "
       "hold\nztplan import-ics: nothing written\n"},
      {{"import-ics", "none.ics", "H.ZTH"}, 2, "", "none.ics: cannot read the file\n"},
  };
  for (const Case& c : cases) {
    ZtplanRun run = Run(c.args);
    EXPECT_EQ(c.status, run.status) << c.args[1];
    EXPECT_EQ(c.out, run.out) << c.args[1];
    EXPECT_EQ(c.err, run.err) << c.args[1];
  }
  // After every case, H.ZTH and FULL.ZTH still hold exactly what was written, the dry run
  // included.
  EXPECT_EQ(kHeader, Read("H.ZTH"));
  EXPECT_EQ(full, Read("FULL.ZTH"));
}

TEST_F(ZtplanTest, ExportWritesOneEventPerEntryAndImportReadsItBack) {
  // An entry from 00:00 to 23:59 is exported as DATE values with DTEND on the next day. A timed
  // entry ending at 23:59, like Eve, is exported as ending at midnight of the next day, and the
  // import turns that back into 23:59. The comma and the backslash in actions are escaped in
  // SUMMARY.
  const std::string entries = "01.05.2027 , 00:00 - 01.05.2027 , 23:59 , Closed, all day;\r\n"
                              "18.12.2027 , 08:30 - 18.12.2027 , 10:00 , Meeting;\r\n"
                              "24.12.2027 , 00:00 - 26.12.2027 , 23:59 , Holiday \\o/;\r\n"
                              "31.12.2027 , 18:00 - 31.12.2027 , 23:59 , Eve;\r\n";
  Write("H.ZTH", kHeader + entries);
  ZtplanRun run = Run({"export-ics", "H.ZTH"});
  EXPECT_EQ(0, run.status) << run.err;
  // DTSTAMP holds the moment of export, so it is masked before the comparison.
  std::string calendar = std::regex_replace(run.out, std::regex("DTSTAMP:[0-9TZ]+"), "DTSTAMP:-");
  // Each UID is the plan's file name, a hyphen, the entry's number counted from 1, and "@ztplan".
  EXPECT_EQ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quorvane//ztplan//EN\r\n"
            "CALSCALE:GREGORIAN\r\n"
            "BEGIN:VEVENT\r\nUID:H.ZTH-1@ztplan\r\nDTSTAMP:-\r\n"
            "DTSTART;VALUE=DATE:20270501\r\nDTEND;VALUE=DATE:20270502\r\n"
            "SUMMARY:Closed\\, all day\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:H.ZTH-2@ztplan\r\nDTSTAMP:-\r\n"
            "DTSTART:20271218T083000\r\nDTEND:20271218T100000\r\n"
            "SUMMARY:Meeting\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:H.ZTH-3@ztplan\r\nDTSTAMP:-\r\n"
            "DTSTART;VALUE=DATE:20271224\r\nDTEND;VALUE=DATE:20271227\r\n"
            "SUMMARY:Holiday \\\\o/\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:H.ZTH-4@ztplan\r\nDTSTAMP:-\r\n"
            "DTSTART:20271231T180000\r\nDTEND:20280101T000000\r\n"
            "SUMMARY:Eve\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n",
            calendar);
  // Into the same plan without its entries: the same bytes again.
  Write("cal.ics", run.out);
  Write("H.ZTH", kHeader);
  ZtplanRun back = Run({"import-ics", "cal.ics", "H.ZTH"});
  EXPECT_EQ(0, back.status) << back.err;
  // Importing the exported calendar into a plan that holds only the header restores the four entry
  // lines byte for byte.
  EXPECT_EQ(kHeader + entries, Read("H.ZTH"));

  // W.ZTW does not exist yet, so export fails with status 2; once it is written as a week plan,
  // export is refused with the message below.
  EXPECT_EQ(2, Run({"export-ics", "W.ZTW"}).status);
  Write("W.ZTW", "0 , 00:00 - 00:00 , Normal;\r\n");
  EXPECT_EQ("W.ZTW: only schedule plans (.ZTH) have dates to export\n",
            Run({"export-ics", "W.ZTW"}).err);
}

} // namespace
