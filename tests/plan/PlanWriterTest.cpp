// PlanWriterTest.cpp - the action rules of the writer, the line forms and the templates.
#include <gtest/gtest.h>

#include "plan/PlanWriter.h"
#include "platform/TextTools.h"
#include "tests/plan/PlanFixture.h"

namespace {

// One rule case: the model settings FileAction reads, the action text, whether it is the default
// line, the text expected in the file, and whether the tag is added after it.
struct ActionCase {
  const char* name;
  int alarmPlan;
  int weekPlan;
  int family;
  int kind;
  const char* tag;
  const char* action;
  bool defaultLine;
  const char* written;
  bool tagged;
};

// In an alarm plan of kind 4 the action is cut at its first blank only when that blank is at most
// the sixth character: "12345 x" gives "12345", but "123456 x" stays whole. "Do NOT launch alarm"
// becomes NOP and "Wait until day" becomes (WUD), both untagged and matched case-sensitively. With
// kind 5 in a week plan, an entry becomes DAY and the default line NIGHT, while a schedule
// (weekPlan 0) keeps its text. A plan with alarmPlan 0 is tagged only in family 1 with a non-empty
// tag.
const ActionCase kActionCases[] = {
    {"KeyRowBecomesNumber", 1, 1, 2, 4, "KEY", "1234  Boiler room", false, "1234", true},
    {"DoNotLaunchIsNop", 1, 1, 2, 4, "KEY", "Do NOT launch alarm", false, "NOP", false},
    {"WaitUntilDayIsWud", 1, 0, 2, 4, "KEY", "Wait until day", false, "(WUD)", false},
    {"FileFormsOfSpecialsStay", 1, 1, 2, 4, "KEY", "NOP", true, "NOP", false},
    {"FileFormOfWaitStays", 1, 0, 2, 3, "GRP", "(WUD)", true, "(WUD)", false},
    {"SpecialsCompareExactly", 1, 1, 2, 4, "KEY", "do not launch alarm", false, "do", true},
    {"LateBlankKeepsAction", 1, 1, 2, 4, "KEY", "Emergency stop 12", false, "Emergency stop 12",
     true},
    {"BlankAtSixthCharacterCuts", 1, 1, 2, 4, "KEY", "12345 x", false, "12345", true},
    {"BlankAtSeventhCharacterKeeps", 1, 1, 2, 4, "KEY", "123456 x", false, "123456 x", true},
    {"OffsetEntryIsDay", 1, 1, 2, 5, "OFS", "1234  Boiler room", false, "DAY", true},
    {"OffsetDefaultIsNight", 1, 1, 2, 5, "OFS", "25", true, "NIGHT", true},
    {"OffsetNopLosesTag", 1, 1, 2, 5, "OFS", "Do NOT launch alarm", false, "DAY", false},
    {"OffsetWaitLosesTag", 1, 1, 2, 5, "OFS", "Wait until day", true, "NIGHT", false},
    {"OffsetScheduleKeepsAction", 1, 0, 2, 5, "OFS", "Holiday", false, "Holiday", true},
    {"PlainPlanNeverTagged", 0, 1, 0, 2, "MBX", "120", false, "120", false},
    {"PlainPlanKeepsSpecialText", 0, 1, 0, -1, "", "Do NOT launch alarm", false,
     "Do NOT launch alarm", false},
    {"TextPlanTagged", 0, 1, 1, 1, "TXT", "Hello there", false, "Hello there", true},
    {"TextPlanWithoutTag", 0, 1, 1, 1, "", "Hello", false, "Hello", false},
};

class FileActionTest : public ::testing::TestWithParam<ActionCase> {};

TEST_P(FileActionTest, WritesTheFileForm) {
  const ActionCase& c = GetParam();
  // Value-initialized, so every field the case does not set is zero or empty and cannot sway the
  // rule.
  PlanModel model{};
  model.alarmPlan = c.alarmPlan;
  model.weekPlanActive = c.weekPlan;
  model.planFamily = c.family;
  model.actionKind = c.kind;
  CopyText(model.actionTag, c.tag);
  WrittenAction written = FileAction(model, EnglishTexts(), c.action, c.defaultLine);
  EXPECT_EQ(c.written, written.text);
  EXPECT_EQ(c.tagged, written.tagged);
}

INSTANTIATE_TEST_SUITE_P(Rules, FileActionTest, ::testing::ValuesIn(kActionCases),
                         [](const ::testing::TestParamInfo<ActionCase>& info) {
                           return std::string(info.param.name);
                         });

// Cleared entries still give the default line, written with an empty action and a CRLF end.
TEST(FormatPlanTest, DefaultLineAloneWithEmptyAction) {
  PlanModel model{};
  model.weekPlanActive = 1;
  ClearWeekEntries(model);
  EXPECT_EQ("0 , 00:00 - 00:00 , ;\r\n", FormatPlan(model, EnglishTexts()));
}

// The comment is lower-cased and ends in CRLF in the output, the comment line without "rem" is
// dropped, and the alarm rules apply to each entry: "10  Entrance" becomes "10 (KEY)", and the
// do-not-launch text becomes an untagged NOP.
TEST(FormatPlanTest, AlarmWeekEntriesWithTagAndComments) {
  PlanModel model{};
  model.weekPlanActive = 1;
  model.alarmPlan = 1;
  model.planFamily = kFamilyAlarm;
  model.actionKind = kActionKey;
  CopyText(model.actionTag, "KEY");
  ClearWeekEntries(model);
  CopyText(model.commentLines[0],
           "rem  Quorvane Tool   Audiotex & Voicemail Application Generator\n");
  CopyText(model.commentLines[2], "a note\n"); // holds no "rem": left out
  WeekEntry& d = model.weekEntries[0];
  CopyText(d.begin, "00:00");
  CopyText(d.end, "00:00");
  CopyText(d.action, "10  Entrance");
  WeekEntry& e = model.weekEntries[1];
  e.day = 2;
  CopyText(e.begin, "08:00");
  CopyText(e.end, "12:00");
  CopyText(e.action, "1234  Boiler room");
  WeekEntry& n = model.weekEntries[2];
  n.day = 3;
  CopyText(n.begin, "12:00");
  CopyText(n.end, "13:00");
  CopyText(n.action, "Do NOT launch alarm");
  // The fourth slot's day is set while the third stays as ClearWeekEntries left it, so the entry
  // is never written: writing stops at the first free slot.
  model.weekEntries[4].day = 5; // behind the first free slot: not written
  CopyText(model.weekEntries[4].begin, "01:00");
  EXPECT_EQ("rem  quorvane tool   audiotex & voicemail application generator\r\n"
            "0 , 00:00 - 00:00 , 10 (KEY);\r\n"
            "2 , 08:00 - 12:00 , 1234 (KEY);\r\n"
            "3 , 12:00 - 13:00 , NOP;\r\n",
            FormatPlan(model, EnglishTexts()));
  // Lower-casing happens only in the formatted text; the model's comment line keeps its capitals
  // and its "\n".
  EXPECT_STREQ("rem  quorvane tool   audiotex & voicemail application generator\n",
               model.commentLines[0]);
}

TEST(FormatPlanTest, ScheduleEntryAndLineBreakInField) {
  PlanModel model{};
  ClearScheduleEntries(model);
  ScheduleEntry& d = model.scheduleEntries[0];
  CopyText(d.beginDate, "00.00.  00");
  CopyText(d.beginTime, "00:00");
  CopyText(d.endDate, "00.00.  00");
  CopyText(d.endTime, "00:00");
  CopyText(d.action, "Closed");
  ScheduleEntry& e = model.scheduleEntries[1];
  CopyText(e.beginDate, "24.12.2026");
  CopyText(e.beginTime, "12:00");
  CopyText(e.endDate, "26.12.2026");
  CopyText(e.endTime, "23:59");
  // A line break inside a field is written as a blank, so one entry stays on one line.
  CopyText(e.action, "Merry\nChristmas");
  EXPECT_EQ("00.00.  00 , 00:00 - 00.00.  00 , 00:00 , Closed;\r\n"
            "24.12.2026 , 12:00 - 26.12.2026 , 23:59 , Merry Christmas;\r\n",
            FormatPlan(model, EnglishTexts()));
}

// CreatePlanFile lower-cases planPath and writes the file under that name, while the template's
// second comment line keeps the name as given. A template's default action is empty for a plain
// week or schedule and "0" for a zta_ plan, whatever the case of the prefix.
TEST(PlanTemplateTest, CreatesTheTemplatesAndLowerCasesTheName) {
  struct Case {
    const char* name;
    int week;
    const char* file;
    const char* text;
  };
  const Case cases[] = {
      {"ZTA_Night.ZTW", 1, "zta_night.ztw",
       "rem  Quorvane Tool   Audiotex & Voicemail Application Generator\r\n"
       "rem  Week shedule file:  ZTA_Night.ZTW\r\n"
       "rem  Line 1 (0 , 00:00 - 00:00 , ) : default values\r\n"
       "rem  day , start:time - stop:time , action;\r\n"
       "0 , 00:00 - 00:00 , 0;"},
      {"AA_Hol.ZTH", 0, "aa_hol.zth",
       "rem  Quorvane Tool   Audiotex & Voicemail Application Generator\r\n"
       "rem  Year shedule file:  AA_Hol.ZTH\r\n"
       "rem  Line 1 (00.00.  00 , 00:00 - 00.00.  00 , 00:00 ,) : default values\r\n"
       "rem  start:date:time - stop:date:time , action;\r\n"
       "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , ;"},
      {"office.ztw", 1, "office.ztw", nullptr},
      {"zta_x.zth", 0, "zta_x.zth", nullptr},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    PlanModel model{};
    CopyText(model.planPath, c.name);
    ASSERT_TRUE(CreatePlanFile(model, c.week).Ok()) << c.name;
    EXPECT_STREQ(c.file, model.planPath);
    std::string bytes = ReadBytes(c.file);
    // Only the first two templates are checked in full; for the others the comparison with
    // PlanTemplate and the searches after the loop must be enough.
    if (c.text) {
      EXPECT_EQ(c.text, bytes);
    }
    // PlanTemplate with the name as given must produce exactly the bytes that CreatePlanFile put
    // on disk.
    EXPECT_EQ(bytes, PlanTemplate(c.name, c.week != 0));
  }
  // The default line follows a CRLF: empty for office.ztw, "0" for the zta_ schedule.
  EXPECT_NE(std::string::npos, ReadBytes("office.ztw").find("\r\n0 , 00:00 - 00:00 , ;"));
  EXPECT_NE(std::string::npos,
            ReadBytes("zta_x.zth").find("\r\n00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0;"));
}

} // namespace
