// PlanReaderTest.cpp - reading plan files: the tag, the shown actions, the default line, and
// what a file holds beyond the model's capacities.
#include <gtest/gtest.h>

#include "plan/PlanWriter.h"
#include "platform/TextTools.h"
#include "tests/plan/PlanFixture.h"

namespace {

class PlanReaderTest : public ::testing::Test {
protected:
  // ResetPlanModel clears the shared model, since earlier tests leave entries in it.
  void SetUp() override { ResetPlanModel(); }

  // Loads text as the plan name says, with the start mode the tag chooses.
  int Open(const char* name, const std::string& text, bool week) {
    WriteBytes(name, text);
    // A fresh sink means each Open records only its own default and entry reports.
    sink = RecordingSink{};
    return OpenPlan(planModel, name, week, sink);
  }

  // Loads with a start mode and action kind fixed by the test.
  void Load(const std::string& text, bool week, int alarm, int startMode, int kind = -1) {
    // Load skips the tag read, so alarm flag, start mode and action kind are exactly as the test
    // sets them; a kind of -1 is passed unless one is given.
    planModel.alarmPlan = alarm;
    planModel.actionKind = kind;
    sink = RecordingSink{};
    LoadPlanText(planModel, week, text, SettingsFor(startMode), sink);
  }

  ScratchFolder folder;
  RecordingSink sink;
};

TEST_F(PlanReaderTest, AlarmWeekEntryShowsTheGroupRow) {
  // The GRP tag of a zta_ plan chooses start mode 0. Entries fill slots 1 and 2, because slot 0
  // holds the default line. Group 26 has no name, so it is shown with the invalid-group text.
  EXPECT_EQ(
      0, Open("zta_a.ztw", "2 , 08:00 - 12:00 , 25 (GRP);\n4 , 09:00 - 10:00 , 26 (GRP);\n", true));
  ASSERT_EQ((std::vector<int>{1, 2}), sink.slots);
  const WeekEntry& e = weekEntries[1];
  EXPECT_EQ(2, e.day);
  EXPECT_STREQ("08:00", e.begin);
  EXPECT_STREQ("12:00", e.end);
  EXPECT_STREQ("25  Fire brigade", e.action);
  EXPECT_STREQ("26  (No valid alarmgroup !)", weekEntries[2].action);
}

TEST_F(PlanReaderTest, OrdinaryPlanShowsNumberOrText) {
  // In an ordinary plan the mailbox kind keeps only the number, while the unknown kind shows the
  // action with its tag as written.
  Load("2 , 08:00 - 12:00 , 25 (GRP);\n", true, 0, -1, kActionMailbox);
  EXPECT_STREQ("25", weekEntries[1].action);
  Load("2 , 08:00 - 12:00 , 25 (GRP);\n", true, 0, -1, kActionUnknown);
  EXPECT_STREQ("25 (GRP)", weekEntries[1].action);
}

TEST_F(PlanReaderTest, ShownActionsOfAlarmPlans) {
  struct Case {
    bool week;
    int startMode;
    const char* line;
    const char* shown;
  };
  // The start mode decides how an action reads: as a key, a group or an offset. NOP and (WUD) show
  // the special names, and key 1 shows the name Special gives it, after two blanks.
  const Case cases[] = {
      {true, 1, "2 , 08:00 - 12:00 , 1234 (KEY);", "1234  Boiler room"},
      {true, 1, "2 , 08:00 - 12:00 , 77 (KEY);", "77  (No valid alarmkey !)"},
      {true, 1, "2 , 08:00 - 12:00 , NOP;", "Do NOT launch alarm"},
      {true, 1, "2 , 08:00 - 12:00 , (WUD);", "Wait until day"},
      {true, 1, "2 , 08:00 - 12:00 , 1 (KEY);", "1  Do NOT launch alarm"},
      {true, 0, "2 , 08:00 - 12:00 , ;", "0  (No valid alarmgroup !)"},
      {true, 2, "2 , 08:00 - 12:00 , 1234 (OFS);", "DAY"},
      {false, 0, "24.12.2026 , 00:00 - 26.12.2026 , 23:59 , (WUD);", "Wait until day"},
      {false, 1, "24.12.2026 , 00:00 - 26.12.2026 , 23:59 , NOP (WUD);", "Do NOT launch alarm"},
      {false, 2, "24.12.2026 , 00:00 - 26.12.2026 , 23:59 , 5;", "Holiday"},
  };
  for (const Case& c : cases) {
    // Each case is loaded as an alarm plan, with the action landing in slot 1.
    Load(std::string(c.line) + "\n", c.week, 1, c.startMode);
    const char* shown = c.week ? weekEntries[1].action : scheduleEntries[1].action;
    EXPECT_STREQ(c.shown, shown) << c.line;
  }
}

TEST_F(PlanReaderTest, DefaultLineOfAlarmPlans) {
  using Field = DefaultActionView::Field;
  using Combo = DefaultActionView::Combo;
  struct Case {
    bool week;
    int startMode;
    const char* action;
    Field field;
    const char* text;
    Combo combo;
    bool enabled;
    int checkWeekplan;
  };
  // The default line of a week plan reports checkWeekplan -1. On a schedule plan, an action of 0
  // or nothing disables the combo and reports 1, and any other action reports 0.
  const Case cases[] = {
      {true, 0, "0", Field::Group, "No valid group defined", Combo::Group, true, -1},
      {true, 0, "25 (GRP)", Field::Group, "25  Fire brigade", Combo::Group, true, -1},
      {true, 0, "26", Field::Group, "No valid group defined", Combo::Group, true, -1},
      {true, 1, "NOP", Field::Key, "Do NOT launch alarm", Combo::Key, true, -1},
      {true, 1, "(WUD)", Field::Key, "Wait until day", Combo::Key, true, -1},
      {true, 1, "10", Field::Key, "10  Entrance", Combo::Key, true, -1},
      {true, 2, "NIGHT", Field::None, "", Combo::None, false, -1},
      {false, 0, "0", Field::None, "", Combo::Group, false, 1},
      {false, 1, "", Field::None, "", Combo::Key, false, 1},
      {false, 0, "7", Field::Group, "7  Night desk", Combo::Group, true, 0},
      {false, 1, "99", Field::Key, "No valid alarmkey defined", Combo::Key, true, 0},
      {false, 1, "NOP", Field::Key, "Do NOT launch alarm", Combo::Key, true, 0},
      {false, 1, "(WUD)", Field::Key, "Wait until day", Combo::Key, true, 0},
  };
  for (const Case& c : cases) {
    // Week and schedule default lines differ only in their fixed lead-in.
    std::string line =
        c.week ? "0 , 00:00 - 00:00 , " : "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , ";
    Load(line + c.action + ";\n", c.week, 1, c.startMode);
    // Every load reports exactly one default action.
    ASSERT_EQ(1u, sink.defaults.size()) << c.action;
    const DefaultActionView& v = sink.defaults[0];
    EXPECT_EQ(c.field, v.field) << c.action;
    EXPECT_EQ(c.text, v.text) << c.action;
    EXPECT_EQ(c.combo, v.combo) << c.action;
    EXPECT_EQ(c.enabled, v.comboEnabled) << c.action;
    EXPECT_EQ(c.checkWeekplan, v.checkWeekplan) << c.action;
  }
}

TEST_F(PlanReaderTest, DefaultLineOfOtherPlans) {
  Load("0 , 00:00 - 00:00 , Closed today, back tomorrow;\n", true, 0, -1, kActionText);
  ASSERT_EQ(1u, sink.defaults.size());
  EXPECT_EQ(DefaultActionView::Field::Text, sink.defaults[0].field);
  EXPECT_EQ("Closed today", sink.defaults[0].text); // only the part before the first comma
  EXPECT_STREQ("Closed today", weekEntries[0].action);
  // A mailbox plan's default action is parsed as a number.
  Load("00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 120;\n", false, 0, -1, kActionMailbox);
  EXPECT_EQ(DefaultActionView::Field::Mailbox, sink.defaults[0].field);
  EXPECT_EQ(120, sink.defaults[0].mailbox);
  EXPECT_STREQ("120", scheduleEntries[0].action);
  // The blank default date is kept as written rather than filled with the current year.
  EXPECT_STREQ("00.00.  00", scheduleEntries[0].beginDate);
}

TEST_F(PlanReaderTest, OwnTagIsRemovedWhateverTheKind) {
  // The file's own tag is removed from the default line and from every entry.
  Open("aa_m.ztw", "0 , 00:00 - 00:00 , 120 (MBX);\n1 , 08:00 - 09:00 , 130 (MBX);\n", true);
  EXPECT_EQ(kActionMailbox, actionKind);
  EXPECT_STREQ("120", weekEntries[0].action);
  EXPECT_EQ(120, sink.defaults[0].mailbox);
  EXPECT_STREQ("130", weekEntries[1].action);
  // Another kind's tag is the text's own; a tag not after a blank is part of the word.
  Open("aa_t.ztw", "1 , 08:00 - 09:00 , Ring (MBX) (TXT);\n2 , 08:00 - 09:00 , x(TXT) (TXT);\n",
       true);
  EXPECT_STREQ("Ring (MBX)", weekEntries[1].action);
  EXPECT_STREQ("x(TXT)", weekEntries[2].action);
}

TEST_F(PlanReaderTest, ReadActionTag) {
  // A plain name reads no tag: the family is plain, the tag stays empty, and the kind keeps its
  // earlier value. The stored path is lowered, so PLAIN.ZTW becomes plain.ztw.
  WriteBytes("plain.ztw", "0 , 00:00 - 00:00 , 1 (GRP);\n");
  CopyText(planPath, "PLAIN.ZTW");
  actionKind = 42;
  ReadActionTag(planModel);
  EXPECT_EQ(kFamilyPlain, planFamily);
  EXPECT_STREQ("", actionTag);
  EXPECT_EQ(42, actionKind);
  EXPECT_STREQ("plain.ztw", planPath);

  struct Case {
    const char* name;
    const char* text;
    int family;
    int kind;
    const char* tag;
  };
  // An alarm plan with no tag, or with no file, falls back to KEY with kind -1, while a
  // text-or-mailbox plan without a tag gets an empty tag. For aa_def the default line's MBX wins
  // over the later TXT. For zta_order the last tag on the line, TXT, is taken. For zta_skip,
  // neither the comment nor the line "1 (OFS);" supplies the tag.
  const Case cases[] = {
      {"zta_none.ztw", "0 , 00:00 - 00:00 , 0;\n", kFamilyAlarm, -1, "KEY"},
      {"zta_missing.ztw", nullptr, kFamilyAlarm, -1, "KEY"},
      {"aa_none.ztw", "0 , 00:00 - 00:00 , x;\n", kFamilyTextOrMailbox, -1, ""},
      {"aa_def.ztw", "0 , 00:00 - 00:00 , 5 (MBX);\n1 , 08:00 - 09:00 , a (TXT);\n",
       kFamilyTextOrMailbox, 2, "MBX"},
      {"zta_order.ztw", "1 , 08:00 - 09:00 , (OFS) (KEY) (TXT);\n", kFamilyAlarm, 1, "TXT"},
      {"zta_skip.zth", "rem (GRP)\n1 (OFS);\n24.12.2026 , 00:00 - 26.12.2026 , 23:59 , 5 (GRP);\n",
       kFamilyAlarm, 3, "GRP"},
  };
  for (const Case& c : cases) {
    if (c.text)
      WriteBytes(c.name, c.text);
    CopyText(planPath, c.name);
    // The kind is reset for each case, so a kind left over from the previous case cannot pass as
    // the read's result.
    actionKind = -1;
    ReadActionTag(planModel);
    EXPECT_EQ(c.family, planFamily) << c.name;
    EXPECT_EQ(c.kind, actionKind) << c.name;
    EXPECT_STREQ(c.tag, actionTag) << c.name;
  }
}

TEST_F(PlanReaderTest, CommentsOfTheLastPlanOnly) {
  // Loading three comments after five must empty the fourth and fifth comment slots.
  Open("five.ztw", "rem 1\nrem 2\nrem 3\nrem 4\nrem 5\n0 , 00:00 - 00:00 , ;\n", true);
  Open("three.ztw", "rem a\nrem b\nrem c\n0 , 00:00 - 00:00 , ;\n", true);
  EXPECT_STREQ("rem c\n", commentLines[2]);
  EXPECT_STREQ("", commentLines[3]);
  EXPECT_STREQ("", commentLines[4]);
}

TEST_F(PlanReaderTest, EntriesBeforeTheDefaultLineAndOddLines) {
  Open("odd.ztw",
       "1 , 08:00 - 09:00 , first;\n"
       "REM short\n"
       "9 , 10:00 - 11:00 , second\n" // no ";": the line end is not part of the action
       "0 , 00:00 - 00:00 , default;\n"
       "2 , 08:00 -              \n"
       "\n",
       true);
  // The count includes the default line in slot 0 plus three entries; "REM short" and the empty
  // line take no slot.
  EXPECT_EQ(4, entryCount);
  ASSERT_EQ((std::vector<int>{1, 2, 3}), sink.slots);
  EXPECT_STREQ("first", weekEntries[1].action);
  EXPECT_EQ(9, weekEntries[2].day);
  EXPECT_STREQ("second", weekEntries[2].action);
  EXPECT_STREQ("default", weekEntries[0].action);
  EXPECT_EQ(2, weekEntries[3].day);
  EXPECT_STREQ("08:00", weekEntries[3].begin);
  // A cut-off end time reads as ":" and the missing action as empty, yet this does not count as an
  // excess.
  EXPECT_STREQ(":", weekEntries[3].end);
  EXPECT_STREQ("", weekEntries[3].action);
  EXPECT_FALSE(planModel.excess.Any());
}

TEST_F(PlanReaderTest, BlankYearIsThisYearWithoutDisturbingLaterFields) {
  // Blank years take the currentYear that OpenPlan defaults to. The filler blanks must not shift
  // the time or action that follow.
  Open("y.zth", "01.05.  , 08:00 - 02.05.       , 09:30 , May day;\n", false);
  EXPECT_STREQ("01.05.2031", scheduleEntries[1].beginDate);
  EXPECT_STREQ("08:00", scheduleEntries[1].beginTime);
  EXPECT_STREQ("02.05.2031", scheduleEntries[1].endDate);
  EXPECT_STREQ("09:30", scheduleEntries[1].endTime);
  EXPECT_STREQ("May day", scheduleEntries[1].action);
}

TEST_F(PlanReaderTest, LoadingEmptiesWhatAnEarlierPlanLeft) {
  std::string many;
  for (int i = 0; i < 10; ++i)
    many += "1 , 08:00 - 09:00 , entry;\n";
  Open("many.ztw", many + "1 , 08:00 - 09:00 , x;\n", true);
  // Eleven entries are loaded first, then three. Emptying must still reach slot 11 past this
  // marked slot, and emptied slots end with day -1, as slot 5 shows.
  weekEntries[3].day = -1; // a free slot in the middle no longer stops the emptying
  Open("two.ztw", "0 , 00:00 - 00:00 , ;\n1 , 08:00 - 09:00 , a;\n2 , 08:00 - 09:00 , b;\n", true);
  EXPECT_STREQ("", weekEntries[3].begin);
  EXPECT_STREQ("", weekEntries[11].begin);
  EXPECT_EQ(-1, weekEntries[5].day);
  CopyText(planPath, "gone.ztw");
  RecordingSink none;
  // A missing file makes the load fail, yet entries and comments are still emptied.
  EXPECT_FALSE(LoadPlanFile(planModel, true, SettingsFor(-1), none));
  EXPECT_STREQ("", weekEntries[1].begin);
  EXPECT_STREQ("", commentLines[0]);
}

} // namespace
