// WeekPictureTest.cpp - week plans in, blocks, overlaps, default gaps and suspects out.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "overview/WeekPicture.h"

namespace {

// One entry line of a week plan; day 1 is the day whose lanes are read from lanes[1] as Monday's,
// and begin and end are "HH:MM" texts that the picture turns into minutes.
struct Line {
  int day;
  const char* begin;
  const char* end;
  const char* action;
};

// A week table as the reader leaves it: slot 0 the default line, then the entries.
std::vector<WeekEntry> Table(const char* defaultAction, const std::vector<Line>& lines) {
  // Every slot starts unused (day -1, empty texts), so the entries below are followed by unused
  // slots, as BuildWeekPicture expects.
  std::vector<WeekEntry> table(kWeekSlots);
  for (WeekEntry& e : table)
    e = WeekEntry{-1, "", "", ""};
  // Slot 0 holds the default line; its action comes back as picture.defaultLabel, and it never
  // becomes a block.
  table[0] = WeekEntry{0, "00:00", "00:00", ""};
  std::strcpy(table[0].action, defaultAction);
  // Entries fill slots 1 to n in the order given, so suspect slot numbers are the 1-based
  // positions in a case's lines.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    WeekEntry& e = table[i + 1];
    e.day = lines[i].day;
    std::strcpy(e.begin, lines[i].begin);
    std::strcpy(e.end, lines[i].end);
    std::strcpy(e.action, lines[i].action);
  }
  return table;
}

// One block as "day begin-end lane overlap label", minutes as numbers.
std::string Describe(const WeekBlock& b) {
  // For example, Monday 08:00 to 12:00 in lane 0 with an overlap reads "1 480-720 L0 X Morning",
  // since 8 × 60 = 480 and 12 × 60 = 720.
  return std::to_string(b.day) + " " + std::to_string(b.begin) + "-" + std::to_string(b.end) +
         " L" + std::to_string(b.lane) + (b.overlap ? " X " : " - ") + b.label;
}

std::string Describe(const WeekGap& g) {
  return std::to_string(g.day) + " " + std::to_string(g.begin) + "-" + std::to_string(g.end);
}

// blocks and gaps hold only days 1 and 2, in the picture's order; days from 3 on are checked apart
// in the test body.
struct WeekCase {
  const char* name;
  std::vector<Line> lines;
  std::vector<std::string> blocks; // Monday's and Tuesday's blocks
  std::vector<std::string> gaps;   // Monday's and Tuesday's gaps
  std::vector<int> suspectSlots;
  int mondayLanes;
};

// Touching ranges such as 08:00-12:00 and 12:00-17:00 share lane 0 with no X. In the last case, B
// (540-720) overlaps A (480-600) and takes lane 1, and C starts at 600 exactly where A ends, so
// lane 0 is free again and C takes it.
const WeekCase kWeekCases[] = {
    {"only the default", {}, {}, {"1 0-1440", "2 0-1440"}, {}, 1},
    {"touching entries",
     {{1, "08:00", "12:00", "Morning"}, {1, "12:00", "17:00", "Afternoon"}},
     {"1 480-720 L0 - Morning", "1 720-1020 L0 - Afternoon"},
     {"1 0-480", "1 1020-1440", "2 0-1440"},
     {},
     1},
    {"overlapping entries",
     {{1, "08:00", "12:00", "Morning"}, {1, "11:00", "14:00", "Lunch"}},
     {"1 480-720 L0 X Morning", "1 660-840 L1 X Lunch"},
     {"1 0-480", "1 840-1440", "2 0-1440"},
     {},
     2},
    {"nested entries, listed inner first",
     {{1, "10:00", "11:00", "Meeting"}, {1, "08:00", "17:00", "Office"}},
     {"1 480-1020 L0 X Office", "1 600-660 L1 X Meeting"},
     {"1 0-480", "1 1020-1440", "2 0-1440"},
     {},
     2},
    {"a whole day, 23:59 as the day's end",
     {{2, "00:00", "23:59", "Closed"}},
     {"2 0-1440 L0 - Closed"},
     {"1 0-1440"},
     {},
     1},
    {"an end before its begin is suspect, not a crossing of midnight",
     {{1, "22:00", "06:00", "Night"}, {2, "09:00", "10:00", "Call"}},
     {"2 540-600 L0 - Call"},
     {"1 0-1440", "2 0-540", "2 600-1440"},
     {1},
     1},
    {"an empty range, a broken time and a day outside the week are suspect",
     {{1, "09:00", "09:00", "Empty"},
      {1, "9:0", "10:00", "Broken"},
      {8, "08:00", "09:00", "Eighth"}},
     {},
     {"1 0-1440", "2 0-1440"},
     {1, 2, 3},
     1},
    {"an end of 00:00 in a week plan is the day's end",
     {{1, "18:00", "00:00", "Evening"}},
     {"1 1080-1440 L0 - Evening"},
     {"1 0-1080", "2 0-1440"},
     {},
     1},
    {"a third entry takes the first lane that is free again",
     {{1, "08:00", "10:00", "A"}, {1, "09:00", "12:00", "B"}, {1, "10:00", "11:00", "C"}},
     {"1 480-600 L0 X A", "1 540-720 L1 X B", "1 600-660 L0 X C"},
     {"1 0-480", "1 720-1440", "2 0-1440"},
     {},
     2},
};

class WeekPictureCases : public ::testing::TestWithParam<WeekCase> {};

TEST_P(WeekPictureCases, BlocksGapsAndSuspects) {
  const WeekCase& c = GetParam();
  // "Default text" has no blanks, so defaultLabel must come back unchanged.
  std::vector<WeekEntry> table = Table("Default text", c.lines);
  WeekPicture picture = BuildWeekPicture(table.data(), kWeekSlots);
  std::vector<std::string> blocks, gaps;
  // The filter on day <= 2 keeps the expectations short; a suspect entry on day 8 gives no block
  // on any day.
  for (const WeekBlock& b : picture.blocks)
    if (b.day <= 2)
      blocks.push_back(Describe(b));
  for (const WeekGap& g : picture.gaps)
    if (g.day <= 2)
      gaps.push_back(Describe(g));
  std::vector<int> suspects;
  for (const WeekSuspect& s : picture.suspects)
    suspects.push_back(s.slot);
  EXPECT_EQ(blocks, c.blocks);
  EXPECT_EQ(gaps, c.gaps);
  EXPECT_EQ(suspects, c.suspectSlots);
  // lanes is indexed by day number, so lanes[1] is Monday's count of lanes, which is 1 even when
  // Monday has only the default.
  EXPECT_EQ(picture.lanes[1], c.mondayLanes);
  EXPECT_EQ(picture.defaultLabel, "Default text");
  // Days without entries are wholly the default's.
  for (const WeekGap& g : picture.gaps)
    if (g.day >= 3) {
      // Entries in the cases fall on days 1 and 2 only, so each gap on a later day must span the
      // whole day, 0 to kMinutesPerDay.
      EXPECT_TRUE(g.begin == 0 && g.end == kMinutesPerDay) << Describe(g);
    }
}

// Cases are named case0, case1 and so on by index, because gtest accepts only letters, digits and
// underscores in parameter names, and the case texts contain blanks and commas.
INSTANTIATE_TEST_SUITE_P(Table, WeekPictureCases, ::testing::ValuesIn(kWeekCases),
                         [](const ::testing::TestParamInfo<WeekCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

// Slot 2 stays unused while slot 3 holds a complete Wednesday entry, so exactly one block proves
// the reading ends at the first unused slot; the leading blanks of both labels must be trimmed.
TEST(WeekPicture, StopsAtTheFirstUnusedSlotAndTrimsLabels) {
  std::vector<WeekEntry> table = Table("  spaced", {{3, "08:00", "09:00", "  first"}});
  std::strcpy(table[3].begin, "10:00"); // beyond the used part: not an entry
  table[3].day = 3;
  std::strcpy(table[3].end, "11:00");
  WeekPicture picture = BuildWeekPicture(table.data(), kWeekSlots);
  ASSERT_EQ(picture.blocks.size(), 1u);
  EXPECT_EQ(picture.blocks[0].label, "first");
  EXPECT_EQ(picture.defaultLabel, "spaced");
}

// With week true, "00:00" ends the day at 1440; with week false it stays 0. "23:59" means 1440 in
// both, while "23:58" gives 23 × 60 + 58 = 1438. Hours above 23, minutes above 59, an empty text
// and non-digits all give -1.
TEST(EndMinutes, DayEndsAndBrokenTimes) {
  struct {
    const char* text;
    int week;
    int schedule;
  } const cases[] = {{"00:00", kMinutesPerDay, 0},
                     {"08:30", 510, 510},
                     {"23:59", kMinutesPerDay, kMinutesPerDay},
                     {"23:58", 1438, 1438},
                     {"24:00", -1, -1},
                     {"12:60", -1, -1},
                     {"", -1, -1},
                     {"ab:cd", -1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(EndMinutes(c.text, true), c.week) << c.text;
    EXPECT_EQ(EndMinutes(c.text, false), c.schedule) << c.text;
  }
}

} // namespace
