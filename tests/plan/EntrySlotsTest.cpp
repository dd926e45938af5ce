// EntrySlotsTest.cpp - the slot rules on a small table of their own, and on the week table:
// finding the slot of a new entry, inserting with the move, deleting with the gap closed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "plan/EntrySlots.h"
#include "plan/WeekEntryForm.h"
#include "plan/WeekOrder.h"
#include "platform/TextTools.h"

namespace {

// Four slots: the default line and room for three entries, each a group and a time; group 0
// marks a free slot.
struct Tiny {
  int group;
  int time;
  char name;
};
struct TinyRules {
  using Entry = Tiny;
  static constexpr int kSlots = 4;
  static bool IsFree(const Tiny& e) { return e.group == 0; }
  static void MakeFree(Tiny& e) { e = Tiny{0, 0, '-'}; }
  static long GroupKey(const Tiny& e) { return e.group; }
  static long TimeKey(const Tiny& e) { return e.time; }
};

std::string Names(const Tiny (&table)[4]) {
  std::string names;
  for (int i = 1; i < 4; ++i)
    names += TinyRules::IsFree(table[i]) ? '.' : table[i].name;
  return names;
}

TEST(EntrySlots, OnATableOfTheirOwn) {
  Tiny table[4] = {{9, 9, 'D'}, {1, 5, 'a'}, {2, 5, 'b'}, {0, 0, '-'}};
  EntrySlots<TinyRules> slots(table);
  EXPECT_EQ(2, slots.Count());
  EXPECT_FALSE(slots.Full());
  EXPECT_EQ(2, slots.FindInsertSlot(1, 5)); // after the equal one
  EXPECT_EQ(1, slots.FindInsertSlot(1, 4));
  EXPECT_EQ(3, slots.FindInsertSlot(3, 0));
  ASSERT_TRUE(slots.Insert(2, Tiny{1, 5, 'c'}));
  EXPECT_EQ("acb", Names(table));
  EXPECT_TRUE(slots.Full());
  // Full: every slot refuses, nothing moves and nothing is pushed out.
  for (int slot : {1, 3})
    EXPECT_FALSE(slots.Insert(slot, Tiny{1, 1, 'x'}));
  EXPECT_EQ("acb", Names(table));
  // Nothing qualifies in a full table for an entry that sorts after all of them.
  EXPECT_EQ(4, slots.FindInsertSlot(5, 0));
  ASSERT_TRUE(slots.Delete(1));
  EXPECT_EQ("cb.", Names(table));
  EXPECT_EQ('D', table[0].name); // the default line is never touched
  for (int slot : {0, 4, -1})
    EXPECT_FALSE(slots.Delete(slot));
  EXPECT_FALSE(slots.Insert(0, Tiny{1, 1, 'x'}));
  EXPECT_FALSE(slots.Insert(4, Tiny{1, 1, 'x'}));
  EXPECT_EQ("cb.", Names(table));
}

// A week table from "day HH:MM action" items; the rest free.
void SetWeek(PlanModel& model, const std::vector<std::string>& items) {
  ResetPlanModel(model);
  ClearWeekEntries(model);
  CopyText(model.weekEntries[0].action, "default");
  int slot = 1;
  for (const std::string& item : items) {
    WeekEntry& e = model.weekEntries[slot++];
    std::size_t blank = item.find(' ');
    e.day = std::stoi(item.substr(0, blank));
    CopyText(e.begin, item.substr(blank + 1, 5));
    CopyText(e.end, "23:59");
    CopyText(e.action, item.size() > blank + 7 ? item.substr(blank + 7) : "");
  }
}

std::vector<std::string> Week(const PlanModel& model) {
  std::vector<std::string> items;
  for (int i = 1; i < kWeekSlots && !WeekSlotRules::IsFree(model.weekEntries[i]); ++i) {
    const WeekEntry& e = model.weekEntries[i];
    items.push_back(std::to_string(e.day) + " " + e.begin + (e.action[0] ? " " : "") + e.action);
  }
  return items;
}

WeekEntry NewEntry(int day, const char* begin, const char* action = "new") {
  WeekEntry e{};
  e.day = day;
  CopyText(e.begin, begin);
  CopyText(e.end, "23:59");
  CopyText(e.action, action);
  return e;
}

using Items = std::vector<std::string>;

TEST(WeekOrder, NewEntriesGoAfterTheirWeekdaysEqualOrEarlierBegins) {
  const Items monWed = {"1 08:00 A", "1 12:00 B", "3 09:00 C"};
  struct Case {
    const char* name;
    Items before;
    int day;
    const char* begin;
    int slot;
  } cases[] = {
      {"Monday 10:00 between the Mondays", monWed, 1, "10:00", 2},
      {"Monday 08:00 after the equal begin", monWed, 1, "08:00", 2},
      {"Monday 07:59 first", monWed, 1, "07:59", 1},
      {"Monday 12:00 after both Mondays", monWed, 1, "12:00", 3},
      {"Tuesday 07:00 before Wednesday", monWed, 2, "07:00", 3},
      {"Sunday 06:00 into the first free slot", monWed, 7, "06:00", 4},
      {"Wednesday 09:00 after the equal one", monWed, 3, "09:00", 4},
      {"empty table", {}, 4, "00:00", 1},
      {"three equal begins", {"2 08:00 A", "2 08:00 B", "2 08:00 C"}, 2, "08:00", 4},
      // A day the file held out of range sorts by its number, and is never taken for free.
      {"after a stored day 9", {"1 08:00 A", "9 08:00 X"}, 7, "08:00", 2},
      {"after a stored day -3", {"-3 08:00 X"}, 1, "08:00", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlanModel model;
    SetWeek(model, c.before);
    EXPECT_EQ(c.slot, WeekSlots(model.weekEntries).FindInsertSlot(c.day, TimeKey(c.begin)));
    ASSERT_EQ(StoreResult::Stored, AddWeekEntry(model, NewEntry(c.day, c.begin)));
    Items after = c.before;
    after.insert(after.begin() + (c.slot - 1), std::to_string(c.day) + " " + c.begin + " new");
    EXPECT_EQ(after, Week(model));
    EXPECT_STREQ("default", model.weekEntries[0].action);
  }
}

Items FullWeek(int count) {
  Items items;
  for (int i = 0; i < count; ++i) {
    char item[16];
    std::snprintf(item, sizeof item, "%d %02d:%02d e%d", 1 + i / 10, i % 10, i % 60, i);
    items.push_back(item);
  }
  return items;
}

TEST(WeekOrder, AFullTableTakesNothingAndLosesNothing) {
  const int kFull = WeekSlots::kCapacity;
  PlanModel model;
  SetWeek(model, FullWeek(kFull));
  WeekSlots slots(model.weekEntries);
  EXPECT_EQ(kFull, slots.Count());
  EXPECT_TRUE(slots.Full());
  // Before the first, in the middle, and after the last entry.
  for (const char* begin : {"00:00", "03:30", "23:59"}) {
    for (int day : {1, 3, 7}) {
      EXPECT_EQ(StoreResult::PlanFull, AddWeekEntry(model, NewEntry(day, begin)));
      EXPECT_EQ(FullWeek(kFull), Week(model));
    }
  }
  // One entry less: the new one still finds its place and nothing is lost.
  SetWeek(model, FullWeek(kFull - 1));
  EXPECT_FALSE(slots.Full());
  ASSERT_EQ(StoreResult::Stored, AddWeekEntry(model, NewEntry(1, "00:00", "first")));
  EXPECT_EQ("1 00:00 first", Week(model)[1]); // after the equal begin of e0
  EXPECT_EQ(static_cast<std::size_t>(kFull), Week(model).size());
  EXPECT_EQ(FullWeek(kFull - 1).back(), Week(model).back());
  EXPECT_TRUE(slots.Full());
}

TEST(WeekOrder, DeleteClosesTheGap) {
  struct Case {
    const char* name;
    Items before;
    int slot;
    Items after;
  } cases[] = {
      {"the only entry", {"1 08:00 A"}, 1, {}},
      {"the first", {"1 08:00 A", "2 09:00 B", "3 10:00 C"}, 1, {"2 09:00 B", "3 10:00 C"}},
      {"the middle", {"1 08:00 A", "2 09:00 B", "3 10:00 C"}, 2, {"1 08:00 A", "3 10:00 C"}},
      {"the last", {"1 08:00 A", "2 09:00 B", "3 10:00 C"}, 3, {"1 08:00 A", "2 09:00 B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlanModel model;
    SetWeek(model, c.before);
    ASSERT_TRUE(WeekSlots(model.weekEntries).Delete(c.slot));
    EXPECT_EQ(c.after, Week(model));
    EXPECT_STREQ("default", model.weekEntries[0].action);
    const WeekEntry& freed = model.weekEntries[c.before.size()];
    EXPECT_EQ(-1, freed.day);
    EXPECT_STREQ("", freed.begin);
  }
  // A full table: the entries move up and slot 49 is left free, as a load leaves it.
  const int kFull = WeekSlots::kCapacity;
  for (int slot : {1, 25, kFull}) {
    SCOPED_TRACE(slot);
    PlanModel model;
    SetWeek(model, FullWeek(kFull));
    ASSERT_TRUE(WeekSlots(model.weekEntries).Delete(slot));
    Items expected = FullWeek(kFull);
    expected.erase(expected.begin() + (slot - 1));
    EXPECT_EQ(expected, Week(model));
    const WeekEntry& last = model.weekEntries[kFull];
    EXPECT_EQ(-1, last.day);
    EXPECT_STREQ("", last.begin);
    EXPECT_STREQ("", last.end);
    EXPECT_STREQ("", last.action);
  }
}

} // namespace
