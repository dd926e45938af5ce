// CheckDirectoriesTest.cpp - `ztplan check --directories`: alarm actions whose group or key
// the telephone system's tables do not list, with the tables found through the profile files;
// show and at naming groups and keys from the same tables.
#include "tests/ztplan/ZtplanFixture.h"
#include "tools/make-demo-tables/DemoTables.h"

namespace {

// Builds small telephone-system tables and the two profile files in SetUp, then runs check, show
// and at with --directories and --ini-folder pointing at the test folder. ztaconf.ini names the
// group table and the mailbox table, and ztalarm.ini limits alarm keys to the range 10 to 20.
// Under these tables, group 26 and keys 99 and 30 are reported as unknown, while group 31 and key
// 12 are found. The NOP and (WUD) actions produce no finding.
class CheckDirectoriesTest : public ZtplanTest {
protected:
  void SetUp() override {
    ZtplanTest::SetUp();
    // The group number "  31" is stored with leading blanks, yet the plan's 31 (GRP) is expected
    // to match it.
    ASSERT_TRUE(WriteGroupTable("groups.dbf", {{"25", "Fire brigade"}, {"  31", "Caretaker"}}));
    // The table lists keys 12 and 30, and only 12 lies within the alarm key range set in
    // ztalarm.ini.
    ASSERT_TRUE(WriteMailboxTable("vm001.dbf", 40, {{12, 91, "Boiler room"}, {30, 91, "Gate"}}));
    Write("ztaconf.ini", "[Config]\r\nGroupDataBase=groups.dbf\r\nVm001Path=vm001.dbf\r\n");
    Write("ztalarm.ini", "[config]\r\nFirstAlarmKey=10\r\nLastAlarmKey=20\r\n");
  }
};

TEST_F(CheckDirectoriesTest, NumbersTheTablesDoNotListAreErrors) {
  Write("ZTA_G.ZTW", CrLf({"0 , 00:00 - 00:00 , 31 (GRP);", "1 , 08:00 - 12:00 , 25 (GRP);",
                           "2 , 08:00 - 12:00 , 26 (GRP);", "3 , 08:00 - 12:00 , NOP;"}));
  // Key 30 is an alarm key of the table, but beyond LastAlarmKey.
  Write("ZTA_K.ZTH", CrLf({"00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 99 (KEY);",
                           "01.01.2030 , 00:00 - 01.01.2030 , 23:59 , 12 (KEY);",
                           "02.01.2030 , 00:00 - 02.01.2030 , 23:59 , 30 (KEY);",
                           "03.01.2030 , 00:00 - 03.01.2030 , 23:59 , (WUD);"}));
  // Both plans go into one run, so the summary adds up their findings: the group error in the week
  // plan and the two key errors in the schedule plan.
  ZtplanRun run = Run({"check", "--directories", "--ini-folder", ".", "--today", "01.12.2026",
                       "ZTA_G.ZTW", "ZTA_K.ZTH"});
  EXPECT_EQ(1, run.status) << run.err;
  // An unknown number in an entry is shown with the marker text in place of a name, and an unknown
  // default action is named "the default action" instead of by its line text.
  EXPECT_EQ("ZTA_G.ZTW:3: error: alarm group 26 is not in the directory: Tuesday , 08:00 - "
            "12:00 , 26  (No valid alarmgroup !)\n"
            "ZTA_K.ZTH:1: error: alarm key 99 is not in the directory: the default action\n"
            "ZTA_K.ZTH:3: error: alarm key 30 is not in the directory: 02.01.2030 , 00:00 - "
            "02.01.2030 , 23:59 , 30  (No valid alarmkey !)\n"
            "checked 2 plans: 3 errors, 0 warnings\n",
            run.out);
  // Without the directories the numbers are not looked up.
  EXPECT_EQ(0, Run({"check", "--today", "01.12.2026", "ZTA_G.ZTW", "ZTA_K.ZTH"}).status);
}

// A group table that cannot be opened ends the check with status 2 and nothing on standard output;
// the message names the file, the key GroupDataBase and the profile file it came from.
TEST_F(CheckDirectoriesTest, TablesThatCannotBeOpenedStopTheCheck) {
  Write("ZTA_G.ZTW", CrLf({"0 , 00:00 - 00:00 , 31 (GRP);"}));
  Write("ztaconf.ini", "[Config]\r\nGroupDataBase=missing.dbf\r\nVm001Path=vm001.dbf\r\n");
  ZtplanRun run = Run({"check", "--directories", "--ini-folder", ".", "ZTA_G.ZTW"});
  EXPECT_EQ(2, run.status);
  EXPECT_EQ("", run.out);
  EXPECT_NE(std::string::npos,
            run.err.find("ztplan check: the group table missing.dbf (GroupDataBase in "
                         "./ztaconf.ini) cannot be opened\n"))
      << run.err;
}

TEST_F(CheckDirectoriesTest, ShowAndAtNameGroupsAndKeysFromTheTables) {
  Write("ZTA_G.ZTW", CrLf({"0 , 00:00 - 00:00 , 31 (GRP);", "1 , 08:00 - 12:00 , 25 (GRP);",
                           "2 , 08:00 - 12:00 , 26 (GRP);"}));
  ZtplanRun show = Run({"show", "ZTA_G.ZTW", "--directories", "--ini-folder", "."});
  EXPECT_EQ(0, show.status) << show.err;
  // show prints each group number with its name from the table, or the marker for an unknown
  // group.
  EXPECT_NE(std::string::npos,
            show.out.find("Default action: 31  Caretaker\n"
                          "Line  Day of week  Begin  End    Alarmgroup:\n"
                          "   2  Monday       08:00  12:00  25  Fire brigade\n"
                          "   3  Tuesday      08:00  12:00  26  (No valid alarmgroup !)\n"))
      << show.out;
  ZtplanRun at = Run({"at", "14.12.2026 09:00", "ZTA_G.ZTW", "--directories", "--ini-folder", "."});
  EXPECT_EQ("At Monday 14 December 2026 09:00:\n"
            "ZTA_G.ZTW:2: Monday , 08:00 - 12:00 , 25  Fire brigade\n",
            at.out);
}

} // namespace
