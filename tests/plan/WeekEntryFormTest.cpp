// WeekEntryFormTest.cpp - the week entry dialog's values: the time key and the weekday number,
// the checks of a new entry, the entry they make, changing an entry and moving to the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/EntryTime.h"
#include "plan/WeekEntryForm.h"
#include "plan/WeekOrder.h"
#include "platform/TextTools.h"

namespace {

TEST(EntryTime, KeysAndParts) {
  // TimeKey reads the hour digits followed by the minute digits as one number: "08" and "30" give
  // 830, but "7" and "5" give 75, not 705. An empty hour leaves just the minute, and "ab" in front
  // of "12" gives 0.
  struct Case {
    const char* hour;
    const char* minute;
    long key;
  } keys[] = {{"08", "30", 830}, {"00", "00", 0}, {"23", "59", 2359}, {"7", "5", 75},
              {"", "", 0},       {"", "45", 45},  {"ab", "12", 0}};
  for (const Case& c : keys)
    EXPECT_EQ(c.key, TimeKey(c.hour, c.minute)) << c.hour << ":" << c.minute;
  struct Stored {
    const char* time;
    long key;
    const char* hour;
    const char* minute;
  } stored[] = {{"08:30", 830, "08", "30"},  {"07:30", 730, "07", "30"},
                {"23:59", 2359, "23", "59"}, {"", 0, "", ""},
                {":", 0, ":", ""},           {"7:5", 75, "7:", ""},
                {"12:3", 123, "12", "3"}};
  for (const Stored& c : stored) {
    SCOPED_TRACE(c.time);
    EXPECT_EQ(c.key, TimeKey(c.time));
    EXPECT_EQ(c.hour, HourOf(c.time));
    EXPECT_EQ(c.minute, MinuteOf(c.time));
  }
  char time[kTimeSize];
  // JoinTime writes hour, colon and minute into the fixed buffer; empty parts still leave the
  // colon.
  JoinTime(time, "08", "30");
  EXPECT_STREQ("08:30", time);
  JoinTime(time, "", "");
  EXPECT_STREQ(":", time);
  JoinTime(time, "123", "456"); // cut after 5 characters
  EXPECT_STREQ("123:4", time);
}

TEST(WeekOrder, WeekdayNumberComparesExactly) {
  // WeekdayNumber returns the 1-based position of an exact match in the names given, so "Monday"
  // gives 1 and "Sunday" gives 7.
  const std::vector<std::string> names = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                          "Friday", "Saturday", "Sunday"};
  struct Case {
    const char* weekday;
    int number;
  } cases[] = {{"Monday", 1},  {"Sunday", 7}, {"Wednesday", 3}, {"", -1},
               {"monday", -1}, {"Mon", -1},   {"Monday ", -1}};
  for (const Case& c : cases)
    EXPECT_EQ(c.number, WeekdayNumber(c.weekday, names)) << c.weekday;
  // With duplicate names the first match decides.
  EXPECT_EQ(1, WeekdayNumber("Montag", {"Montag", "Montag"})); // the first equal one
}

WeekEntryForm Complete() {
  // Every input is filled, including an alarm choice and a mailbox number, so each case only lists
  // the members it empties.
  WeekEntryForm f;
  f.m_actionText = "Hello";
  f.m_beginHour = "08";
  f.m_beginMinute = "00";
  f.m_endHour = "12";
  f.m_endMinute = "00";
  f.m_weekday = "Monday";
  f.m_actionChoice = "25  Fire brigade";
  f.m_mailbox = 10;
  return f;
}

TEST(WeekEntryForm, OnlyTheLastFailingCheckIsNamed) {
  using P = WeekEntryProblem;
  using I = ActionInput;
  struct Case {
    const char* name;
    // Pointers to the form's string members, so one loop can clear any set of inputs.
    std::vector<std::string WeekEntryForm::*> empty; // members left empty
    // The weekday number as WeekdayNumber would give it; -1 means none was chosen.
    int day;
    I input;
    P problem;
  } cases[] = {
      {"complete text entry", {}, 1, I::Text, P::None},
      {"nothing chosen",
       {&WeekEntryForm::m_actionText, &WeekEntryForm::m_beginHour, &WeekEntryForm::m_beginMinute,
        &WeekEntryForm::m_endHour, &WeekEntryForm::m_endMinute, &WeekEntryForm::m_weekday},
       -1,
       I::Text,
       P::SelectWeekday},
      {"no begin minute, no end hour",
       {&WeekEntryForm::m_beginMinute, &WeekEntryForm::m_endHour},
       1,
       I::Text,
       P::SelectBeginMinute},
      {"no begin hour, no end minute, no action",
       {&WeekEntryForm::m_beginHour, &WeekEntryForm::m_endMinute, &WeekEntryForm::m_actionText},
       1,
       I::Text,
       P::SelectBeginHour},
      {"no end minute", {&WeekEntryForm::m_endMinute}, 2, I::Text, P::SelectEndMinute},
      {"no end hour, no action",
       {&WeekEntryForm::m_endHour, &WeekEntryForm::m_actionText},
       2,
       I::Text,
       P::SelectEndHour},
      {"no action text", {&WeekEntryForm::m_actionText}, 7, I::Text, P::EnterAction},
      {"no alarm group", {&WeekEntryForm::m_actionChoice}, 7, I::AlarmGroup, P::SelectAlarmGroup},
      {"no alarm key", {&WeekEntryForm::m_actionChoice}, 7, I::AlarmKey, P::SelectAlarmKey},
      // The offset choice and a mailbox plan have no action to check.
      {"offset without action", {&WeekEntryForm::m_actionChoice}, 7, I::None, P::None},
      {"mailbox without text", {&WeekEntryForm::m_actionText}, 7, I::Mailbox, P::None},
      {"group plan ignores the text", {&WeekEntryForm::m_actionText}, 3, I::AlarmGroup, P::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WeekEntryForm f = Complete();
    for (auto member : c.empty)
      (f.*member).clear();
    EXPECT_EQ(c.problem, CheckNewWeekEntry(f, c.day, c.input));
  }
  // No check compares the end with the begin.
  WeekEntryForm f = Complete();
  // An end hour of 06 before the 08 begin still passes.
  f.m_endHour = "06";
  EXPECT_EQ(P::None, CheckNewWeekEntry(f, 1, I::Text));
}

TEST(WeekEntryForm, ComposeTakesTheActionOfTheInputShown) {
  struct Case {
    ActionInput input;
    int mailbox;
    const char* action;
  } cases[] = {
      {ActionInput::Text, 10, "Hello"},
      {ActionInput::AlarmGroup, 10, "25  Fire brigade"},
      {ActionInput::AlarmKey, 10, "25  Fire brigade"},
      {ActionInput::None, 10, "25  Fire brigade"},
      {ActionInput::Mailbox, 10, "10"},
      {ActionInput::Mailbox, 12345, "12345"},
  };
  for (const Case& c : cases) {
    WeekEntryForm f = Complete();
    f.m_mailbox = c.mailbox;
    // The day is stored as passed (3), and begin and end are joined from the hour and minute
    // inputs into "08:00" and "12:00".
    WeekEntry e = ComposeWeekEntry(f, 3, c.input);
    EXPECT_EQ(3, e.day);
    EXPECT_STREQ("08:00", e.begin);
    EXPECT_STREQ("12:00", e.end);
    EXPECT_STREQ(c.action, e.action);
  }
  // An alarm plan with the offset choice and nothing in the hidden list stores no action.
  WeekEntryForm f = Complete();
  f.m_actionChoice.clear();
  EXPECT_STREQ("", ComposeWeekEntry(f, 1, ActionInput::None).action);
  // The table's field takes 79 characters.
  f.m_actionText = std::string(kActionSize + 20, 'x');
  EXPECT_EQ(std::string(kActionSize - 1, 'x'), ComposeWeekEntry(f, 1, ActionInput::Text).action);
}

TEST(WeekEntryForm, ChangeKeepsTheSlotAndNextWrapsToTheFirst) {
  PlanModel model;
  ResetPlanModel(model);
  ClearWeekEntries(model);
  WeekEntryForm f = Complete();
  // Mondays to Wednesdays fill slots 1 to 3 through Add.
  for (int day : {1, 2, 3})
    ASSERT_EQ(StoreResult::Stored,
              AddWeekEntry(model, ComposeWeekEntry(f, day, ActionInput::Text)));
  // Moving Monday to Sunday leaves it in slot 1, out of weekday order.
  f.m_actionText = "Changed";
  ASSERT_EQ(StoreResult::Stored,
            ChangeWeekEntry(model, 1, ComposeWeekEntry(f, 7, ActionInput::Text)));
  // The changed entry stays in slot 1 even though Sunday (7) now sorts after the entries in slots
  // 2 and 3.
  EXPECT_EQ(7, model.weekEntries[1].day);
  EXPECT_STREQ("Changed", model.weekEntries[1].action);
  EXPECT_EQ(2, model.weekEntries[2].day);
  // No weekday chosen (a stored day that names none): the day stays.
  model.weekEntries[2].day = 9;
  ASSERT_EQ(StoreResult::Stored,
            ChangeWeekEntry(model, 2, ComposeWeekEntry(f, -1, ActionInput::Text)));
  EXPECT_EQ(9, model.weekEntries[2].day);
  // An alarm entry whose action its list does not offer keeps it when nothing is chosen.
  CopyText(model.weekEntries[3].action, "Wait until day");
  f.m_endHour = "20";
  ASSERT_EQ(StoreResult::Stored,
            ChangeWeekEntry(model, 3, ComposeWeekEntry(f, 3, ActionInput::AlarmKey), true));
  EXPECT_STREQ("Wait until day", model.weekEntries[3].action);
  EXPECT_STREQ("20:00", model.weekEntries[3].end);
  // Slot 0, kWeekSlots and -1 are refused with NoSuchSlot, and slot 0 keeps its empty action.
  for (int slot : {0, kWeekSlots, -1})
    EXPECT_EQ(StoreResult::NoSuchSlot, ChangeWeekEntry(model, slot, model.weekEntries[1]));
  EXPECT_STREQ("", model.weekEntries[0].action);

  struct Next {
    int from, to;
  } nexts[] = {{1, 2}, {2, 3}, {3, 1}, {0, 1}, {WeekSlots::kCapacity, 1}, {60, 1}};
  for (const Next& n : nexts)
    EXPECT_EQ(n.to, NextWeekSlot(model, n.from)) << n.from;
  // A full table wraps after slot 49.
  for (int i = 4; i < kWeekSlots; ++i)
    model.weekEntries[i] = model.weekEntries[1];
  EXPECT_EQ(WeekSlots::kCapacity, NextWeekSlot(model, WeekSlots::kCapacity - 1));
  EXPECT_EQ(1, NextWeekSlot(model, WeekSlots::kCapacity));
}

TEST(WeekEntryForm, LoadPutsTheEntryIntoTheMembersOfItsInput) {
  WeekEntry e{};
  e.day = 2;
  CopyText(e.begin, "07:30");
  CopyText(e.end, "18:05");
  // The action begins with a number, so the same entry can be read as text, as an alarm choice or
  // as a mailbox.
  CopyText(e.action, "120 Support");
  struct Case {
    ActionInput input;
    const char* choice;
    int mailbox;
    const char* text;
  } cases[] = {
      {ActionInput::AlarmGroup, "120 Support", 0, ""},
      {ActionInput::None, "120 Support", 0, ""},
      {ActionInput::Mailbox, "", 120, ""},
      {ActionInput::Text, "", 0, "120 Support"},
  };
  for (const Case& c : cases) {
    WeekEntryForm f;
    LoadWeekEntry(f, e, c.input);
    EXPECT_EQ("07", f.m_beginHour);
    EXPECT_EQ("30", f.m_beginMinute);
    EXPECT_EQ("18", f.m_endHour);
    EXPECT_EQ("05", f.m_endMinute);
    EXPECT_EQ(c.choice, f.m_actionChoice);
    EXPECT_EQ(c.mailbox, f.m_mailbox);
    EXPECT_EQ(c.text, f.m_actionText);
  }
  WeekEntryForm f;
  f.m_mailbox = 55;
  // With no leading digits, the mailbox is set to 0 and the earlier 55 is overwritten rather than
  // kept.
  LoadAction(f, "Closed", ActionInput::Mailbox); // no number at its start
  EXPECT_EQ(0, f.m_mailbox);
}

TEST(ActionInput, ChosenByPlanAndStartKind) {
  struct Case {
    int alarmPlan, actionKind, alarmChoice;
    ActionInput input;
  } cases[] = {
      {1, kActionGroup, 0, ActionInput::AlarmGroup},   {1, kActionKey, 1, ActionInput::AlarmKey},
      {1, kActionOffset, 2, ActionInput::None},        {1, kActionKey, -1, ActionInput::None},
      {1, kActionMailbox, 0, ActionInput::AlarmGroup}, {0, kActionMailbox, 0, ActionInput::Mailbox},
      {0, kActionText, 1, ActionInput::Text},          {0, kActionUnknown, -1, ActionInput::Text},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.input, ChooseActionInput(c.alarmPlan, c.actionKind, c.alarmChoice))
        << c.alarmPlan << " " << c.actionKind << " " << c.alarmChoice;
}

} // namespace
