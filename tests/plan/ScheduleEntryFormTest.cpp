// ScheduleEntryFormTest.cpp - what the schedule entry dialog's values do to the schedule
// table: checks, the entry they make, the date order of Add, Edit in place, the next entry.
#include "plan/ScheduleEntryForm.h"
#include "plan/ScheduleOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Month names handed to LoadScheduleEntry: a stored month number picks its name here (03 gives
// "March", the third name), and a month outside 1 to 12, such as 13 or 00, leaves the month text
// empty, as the last LoadGivesTheFormsOfTheLists case expects.
const std::vector<std::string> kMonths = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};

// Builds an entry from five texts in the table's field order: begin date, begin time, end date,
// end time, action.
ScheduleEntry Entry(const char* beginDate, const char* beginTime, const char* endDate,
                    const char* endTime, const char* action) {
  return MakeScheduleEntry(beginDate, beginTime, endDate, endTime, action);
}

// The table's entries from slot 1 up to the first free slot, one text each.
std::vector<std::string> Rows(const PlanModel& model) {
  std::vector<std::string> rows;
  // Slot 0 is skipped because it holds the default line, and the walk stops at the first free
  // slot, so an entry stored after a gap is never listed.
  for (int i = 1; i < kScheduleSlots && !ScheduleSlotRules::IsFree(model.scheduleEntries[i]); ++i) {
    const ScheduleEntry& e = model.scheduleEntries[i];
    // Each row reads like "24.12.2004 08:00 - 31.12.2004 12:00 31.12.2004", so a whole table can
    // be compared as one vector of strings.
    rows.push_back(std::string(e.beginDate) + " " + e.beginTime + " - " + e.endDate + " " +
                   e.endTime + " " + e.action);
  }
  return rows;
}

class ScheduleTable : public ::testing::Test {
protected:
  void SetUp() override {
    // The model is reset and the schedule emptied before slot 0 gets the default line; its date
    // "00.00.  00" has date key 0, so it sorts before every real date.
    ResetPlanModel(model);
    ClearScheduleEntries(model);
    model.scheduleEntries[0] = Entry("00.00.  00", "00:00", "00.00.  00", "00:00", "default");
  }
  PlanModel model;
};

TEST_F(ScheduleTable, AddKeepsTheOrderOfBeginDateAndBeginTime) {
  // Slot 1 holds Eve (key 20041224) and slot 2 holds Boxing (key 20041226); "25.12.2004" with key
  // 20041225 falls between them and lands in slot 2, while "24.12.2003 23:59" with key 20031224
  // lands in slot 1.
  struct Case {
    const char* beginDate;
    const char* beginTime;
    int slot; // where the new entry lands
  } cases[] = {
      {"25.12.2004", "08:00", 2},
      // After the equal one.
      {"24.12.2004", "00:00", 2},
      {"01.01.2004", "00:00", 1},
      {"31.12.2004", "00:00", 3},
      // Before a later time of the same day, after an earlier one.
      {"26.12.2004", "00:00", 3},
      {"24.12.2003", "23:59", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.beginDate) + " " + c.beginTime);
    // Each case needs a fresh table, because the previous case's Add has already shifted Boxing
    // down a slot.
    SetUp();
    model.scheduleEntries[1] = Entry("24.12.2004", "00:00", "24.12.2004", "23:59", "Eve");
    model.scheduleEntries[2] = Entry("26.12.2004", "00:00", "26.12.2004", "23:59", "Boxing");
    // The new entry has an empty end date and end time, yet Add stores it, so the end plays no
    // part in where it lands.
    ASSERT_EQ(StoreResult::Stored,
              AddScheduleEntry(model, Entry(c.beginDate, c.beginTime, "", "", "new")));
    // Exactly three rows shows the insert shifted the later entry down rather than overwriting it.
    ASSERT_EQ(3u, Rows(model).size());
    EXPECT_STREQ("new", model.scheduleEntries[c.slot].action);
    EXPECT_EQ(c.beginDate, std::string(model.scheduleEntries[c.slot].beginDate));
    // The others kept their order around it.
    std::vector<std::string> others;
    for (int i = 1; i <= 3; ++i)
      if (i != c.slot)
        others.push_back(model.scheduleEntries[i].action);
    EXPECT_EQ((std::vector<std::string>{"Eve", "Boxing"}), others);
  }
}

TEST_F(ScheduleTable, EqualBeginsStayInTheOrderOfAddingWhateverTheirEnds) {
  // All three entries share the begin "24.12.2004 08:00" and differ only in the end date, which
  // also serves as the action so each row shows which entry it is; the expected rows keep the
  // order 31, 25, 27 in which they were added.
  const char* ends[] = {"31.12.2004", "25.12.2004", "27.12.2004"};
  for (const char* end : ends)
    AddScheduleEntry(model, Entry("24.12.2004", "08:00", end, "12:00", end));
  // The earlier 07:00 begin is added last but still goes ahead of the three 08:00 entries.
  AddScheduleEntry(model, Entry("24.12.2004", "07:00", "24.12.2004", "07:30", "early"));
  EXPECT_EQ((std::vector<std::string>{
                "24.12.2004 07:00 - 24.12.2004 07:30 early",
                "24.12.2004 08:00 - 31.12.2004 12:00 31.12.2004",
                "24.12.2004 08:00 - 25.12.2004 12:00 25.12.2004",
                "24.12.2004 08:00 - 27.12.2004 12:00 27.12.2004",
            }),
            Rows(model));
  // The default line stays where it is.
  EXPECT_STREQ("default", model.scheduleEntries[0].action);
}

TEST_F(ScheduleTable, AFullTableRefusesAndKeepsEveryEntry) {
  for (int i = 1; i < kScheduleSlots; ++i) {
    // The day runs i % 28 + 1, zero-padded: i = 5 gives "06", i = 27 gives "28", i = 28 wraps to
    // "01". Many begins are therefore equal, which Add must also place.
    std::string day = (i % 28 + 1 < 10 ? "0" : "") + std::to_string(i % 28 + 1);
    ASSERT_EQ(StoreResult::Stored,
              AddScheduleEntry(model, Entry((day + ".01.2030").c_str(), "10:00", "", "",
                                            std::to_string(i).c_str())));
  }
  // Every slot from 1 up to kScheduleSlots - 1 is now taken, and the count is 99.
  ASSERT_EQ(99u, Rows(model).size());
  std::vector<std::string> before = Rows(model);
  // Sorting first or last: neither pushes an entry out.
  for (const char* date : {"01.01.2000", "31.12.2099"})
    EXPECT_EQ(StoreResult::PlanFull, AddScheduleEntry(model, Entry(date, "00:00", "", "", "x")))
        << date;
  // A refused Add leaves the table unchanged, row for row.
  EXPECT_EQ(before, Rows(model));
}

TEST_F(ScheduleTable, EditWritesInPlaceAndNextWrapsToTheFirstEntry) {
  AddScheduleEntry(model, Entry("24.12.2004", "00:00", "24.12.2004", "23:59", "Eve"));
  AddScheduleEntry(model, Entry("26.12.2004", "00:00", "26.12.2004", "23:59", "Boxing"));
  // A changed date does not move the entry.
  ASSERT_EQ(
      StoreResult::Stored,
      ChangeScheduleEntry(model, 1, Entry("01.01.2005", "08:00", "02.01.2005", "09:00", "X")));
  EXPECT_EQ((std::vector<std::string>{"01.01.2005 08:00 - 02.01.2005 09:00 X",
                                      "26.12.2004 00:00 - 26.12.2004 23:59 Boxing"}),
            Rows(model));
  // An action that the alarm list did not offer stays when nothing was chosen.
  ASSERT_EQ(
      StoreResult::Stored,
      ChangeScheduleEntry(model, 2, Entry("27.12.2004", "00:00", "27.12.2004", "23:59", ""), true));
  EXPECT_STREQ("Boxing", model.scheduleEntries[2].action);
  EXPECT_STREQ("27.12.2004", model.scheduleEntries[2].beginDate);
  // Slot 0 (the default line), kScheduleSlots (one past the end) and -1 are all refused with
  // NoSuchSlot.
  for (int slot : {0, kScheduleSlots, -1})
    EXPECT_EQ(StoreResult::NoSuchSlot, ChangeScheduleEntry(model, slot, Entry("", "", "", "", "")))
        << slot;
  EXPECT_EQ(2, NextScheduleSlot(model, 1));
  // Only slots 1 and 2 are used, so after slot 2 the walk returns to slot 1.
  EXPECT_EQ(1, NextScheduleSlot(model, 2));                        // the next slot is free
  EXPECT_EQ(1, NextScheduleSlot(model, ScheduleSlots::kCapacity)); // past the table
}

TEST(ScheduleEntryFormTest, TheMessageNamesTheFirstEmptyInputInReadingOrder) {
  // Every input is filled except the months, which each case passes as numbers, and
  // m_actionChoice, which is left empty on purpose, so the AlarmGroup and AlarmKey cases fail on
  // it.
  ScheduleEntryForm full;
  // Day inputs carry the list item's trailing dot, as in "5.".
  full.m_beginDay = "5.";
  full.m_beginYear = "2005";
  full.m_beginHour = "08";
  full.m_beginMinute = "30";
  full.m_endDay = "6.";
  full.m_endYear = "2005";
  full.m_endHour = "09";
  full.m_endMinute = "00";
  full.m_actionText = "Holiday";
  using P = ScheduleEntryProblem;
  struct Case {
    const char* what;
    void (*empty)(ScheduleEntryForm&);
    // 0 stands for an unchosen month list; the "begin month" case passes 0 for both and gets
    // SelectBeginMonth, so the begin month is checked before the end month.
    int beginMonth, endMonth;
    // The input kind decides which action member is checked: Text needs m_actionText, AlarmGroup
    // and AlarmKey need m_actionChoice, and None and Mailbox need nothing.
    ActionInput input;
    P problem;
  } cases[] = {
      {"nothing empty", [](ScheduleEntryForm&) {}, 3, 3, ActionInput::Text, P::None},
      {"everything empty", [](ScheduleEntryForm& f) { f = ScheduleEntryForm{}; }, 0, 0,
       ActionInput::Text, P::SelectBeginDay},
      {"begin month", [](ScheduleEntryForm&) {}, 0, 0, ActionInput::Text, P::SelectBeginMonth},
      {"begin year and end hour",
       [](ScheduleEntryForm& f) {
         f.m_beginYear.clear();
         f.m_endHour.clear();
       },
       3, 3, ActionInput::Text, P::SelectBeginYear},
      {"begin minute and action",
       [](ScheduleEntryForm& f) {
         f.m_beginMinute.clear();
         f.m_actionText.clear();
       },
       3, 3, ActionInput::Text, P::SelectBeginMinute},
      {"begin hour", [](ScheduleEntryForm& f) { f.m_beginHour.clear(); }, 3, 3, ActionInput::Text,
       P::SelectBeginHour},
      {"end day", [](ScheduleEntryForm& f) { f.m_endDay.clear(); }, 3, 3, ActionInput::Text,
       P::SelectEndDay},
      {"end month", [](ScheduleEntryForm&) {}, 3, 0, ActionInput::Text, P::SelectEndMonth},
      {"end year", [](ScheduleEntryForm& f) { f.m_endYear.clear(); }, 3, 3, ActionInput::Text,
       P::SelectEndYear},
      {"end minute", [](ScheduleEntryForm& f) { f.m_endMinute.clear(); }, 3, 3, ActionInput::Text,
       P::SelectEndMinute},
      {"text", [](ScheduleEntryForm& f) { f.m_actionText.clear(); }, 3, 3, ActionInput::Text,
       P::EnterAction},
      {"group", [](ScheduleEntryForm&) {}, 3, 3, ActionInput::AlarmGroup, P::SelectAlarmGroup},
      {"key", [](ScheduleEntryForm&) {}, 3, 3, ActionInput::AlarmKey, P::SelectAlarmKey},
      // No action is asked for the offset kind nor for a mailbox plan.
      {"offset", [](ScheduleEntryForm& f) { f.m_actionText.clear(); }, 3, 3, ActionInput::None,
       P::None},
      {"mailbox", [](ScheduleEntryForm& f) { f.m_actionText.clear(); }, 3, 3, ActionInput::Mailbox,
       P::None},
  };
  for (const Case& c : cases) {
    // Each case starts from a copy of the full form, so only the inputs its lambda clears are
    // empty.
    ScheduleEntryForm form = full;
    c.empty(form);
    EXPECT_EQ(c.problem, CheckNewScheduleEntry(form, c.beginMonth, c.endMonth, c.input)) << c.what;
  }
}

TEST(ScheduleEntryFormTest, ComposeTakesTheCalendarAsChosen) {
  ScheduleEntryForm form;
  form.m_beginDay = "31.";
  form.m_beginYear = "2027";
  form.m_beginHour = "08";
  form.m_beginMinute = "30";
  form.m_endDay = "1.";
  form.m_endYear = "2026";
  form.m_endHour = "07";
  form.m_endMinute = "00";
  // The action text is 20 characters longer than the field, so Compose must cut it to kActionSize
  // - 1 characters.
  form.m_actionText = std::string(kActionSize + 20, 'a');
  form.m_actionChoice = "12  Sales";
  form.m_mailbox = 12345;
  // 31 February, and an end before the begin, are stored as chosen.
  ScheduleEntry e = ComposeScheduleEntry(form, 2, 1, ActionInput::Text);
  EXPECT_STREQ("31.02.2027", e.beginDate);
  EXPECT_STREQ("08:30", e.beginTime);
  EXPECT_STREQ("01.01.2026", e.endDate);
  EXPECT_STREQ("07:00", e.endTime);
  EXPECT_EQ(std::string(kActionSize - 1, 'a'), e.action);
  // AlarmGroup stores m_actionChoice as it stands, spaces included.
  EXPECT_STREQ("12  Sales", ComposeScheduleEntry(form, 2, 1, ActionInput::AlarmGroup).action);
  // Mailbox ignores both action texts and writes m_mailbox as decimal text.
  EXPECT_STREQ("12345", ComposeScheduleEntry(form, 2, 1, ActionInput::Mailbox).action);
  form.m_actionChoice.clear();
  // With the choice cleared, the None kind stores an empty action.
  EXPECT_STREQ("", ComposeScheduleEntry(form, 2, 1, ActionInput::None).action);
}

TEST(ScheduleEntryFormTest, LoadGivesTheFormsOfTheLists) {
  struct Case {
    ScheduleEntry entry;
    ActionInput input;
    const char *beginDay, *beginMonth, *beginYear, *endDay, *endMonth, *endYear;
    const char *beginHour, *beginMinute, *endHour, *endMinute;
    const char *text, *choice;
    int mailbox;
  } cases[] = {
      {Entry("05.03.2005", "07:30", "15.11.2006", "23:59", "Holiday"), ActionInput::Text, "5.",
       "March", "2005", "15.", "November", "2006", "07", "30", "23", "59", "Holiday", "", 0},
      {Entry("01.01.1999", "00:00", "31.12.1999", "00:00", "123 (MBX)"), ActionInput::Mailbox, "1.",
       "January", "1999", "31.", "December", "1999", "00", "00", "00", "00", "", "", 123},
      {Entry("10.13.2005", "08:00", "10.00.2005", "09:00", "Wait until day"),
       ActionInput::AlarmGroup, "10.", "", "2005", "10.", "", "2005", "08", "00", "09", "00", "",
       "Wait until day", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.beginDate);
    ScheduleEntryForm form;
    // The month names come from the caller rather than from LoadScheduleEntry, so the expected
    // names depend on kMonths.
    LoadScheduleEntry(form, c.entry, c.input, kMonths);
    EXPECT_EQ(c.beginDay, form.m_beginDay);
    EXPECT_EQ(c.beginMonth, form.m_beginMonth);
    EXPECT_EQ(c.beginYear, form.m_beginYear);
    EXPECT_EQ(c.endDay, form.m_endDay);
    EXPECT_EQ(c.endMonth, form.m_endMonth);
    EXPECT_EQ(c.endYear, form.m_endYear);
    EXPECT_EQ(c.beginHour, form.m_beginHour);
    EXPECT_EQ(c.beginMinute, form.m_beginMinute);
    EXPECT_EQ(c.endHour, form.m_endHour);
    EXPECT_EQ(c.endMinute, form.m_endMinute);
    EXPECT_EQ(c.text, form.m_actionText);
    EXPECT_EQ(c.choice, form.m_actionChoice);
    EXPECT_EQ(c.mailbox, form.m_mailbox);
  }
}

} // namespace
