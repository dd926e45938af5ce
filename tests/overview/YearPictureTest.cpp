// YearPictureTest.cpp - schedule plans in, the year strip's bars and suspects out.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "overview/YearPicture.h"

namespace {

// One schedule entry as the plan holds it: dates as "DD.MM.YYYY" and times as "HH:MM".
struct Line {
  const char* beginDate;
  const char* beginTime;
  const char* endDate;
  const char* endTime;
  const char* action;
};

// Every slot starts with empty texts; slot 0 is the default line, whose placeholder dates never
// make a bar, and whose action "Open" must come back as defaultLabel.
std::vector<ScheduleEntry> Table(const std::vector<Line>& lines) {
  std::vector<ScheduleEntry> table(kScheduleSlots);
  for (ScheduleEntry& e : table)
    e = ScheduleEntry{"", "", "", "", ""};
  table[0] = ScheduleEntry{"00.00.  00", "00:00", "00.00.  00", "00:00", "Open"};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ScheduleEntry& e = table[i + 1];
    std::strcpy(e.beginDate, lines[i].beginDate);
    std::strcpy(e.beginTime, lines[i].beginTime);
    std::strcpy(e.endDate, lines[i].endDate);
    std::strcpy(e.endTime, lines[i].endTime);
    std::strcpy(e.action, lines[i].action);
  }
  return table;
}

// Turns a day number, as bars and firstDay carry it, into "DD.MM.YYYY", so that expectations and
// failures read as calendar dates.
std::string Date(long long days) {
  CivilDate date = CivilFromDays(days);
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
  return text;
}

// "first..last L<lane> flags label"; flags: < starts before, > ends after, p past, X overlap.
std::string Describe(const YearBar& b) {
  // Flags are joined with no separator, so a bar with none still keeps the two surrounding blanks,
  // as in "L0  Holidays".
  std::string flags;
  flags += b.startsBefore ? "<" : "";
  flags += b.endsAfter ? ">" : "";
  flags += b.past ? "p" : "";
  flags += b.overlap ? "X" : "";
  return Date(b.first) + ".." + Date(b.last) + " L" + std::to_string(b.lane) + " " + flags + " " +
         b.label;
}

// The window begins on the first day of firstMonth in firstYear. A window from January 2027 cuts
// the Holidays bar to 01.01.2027 with "<" and the Next bar to 31.12.2027 with ">". outside counts
// the entries that lie wholly beyond the window, here one in 2025 and one in 2030.
struct YearCase {
  const char* name;
  int firstYear, firstMonth;
  std::vector<Line> lines;
  std::vector<std::string> bars;
  std::vector<int> suspectSlots;
  int outside;
};

// Today is 13.12.2026 in every case.
const YearCase kYearCases[] = {
    {"only the default", 2026, 12, {}, {}, {}, 0},
    {"across a year's end, inside the window",
     2026,
     12,
     {{"28.12.2026", "00:00", "03.01.2027", "23:59", "Holidays"}},
     {"28.12.2026..03.01.2027 L0  Holidays"},
     {},
     0},
    {"across a year's end, cut at a calendar year's window on both sides",
     2027,
     1,
     {{"28.12.2026", "00:00", "03.01.2027", "23:59", "Holidays"},
      {"30.12.2027", "00:00", "02.01.2028", "12:00", "Next"}},
     {"01.01.2027..03.01.2027 L0 < Holidays", "30.12.2027..31.12.2027 L0 > Next"},
     {},
     0},
    {"past, touching and overlapping entries",
     2026,
     12,
     {{"01.12.2026", "00:00", "12.12.2026", "23:59", "Gone"},
      {"13.12.2026", "00:00", "13.12.2026", "12:00", "Today"},
      {"24.12.2026", "00:00", "26.12.2026", "23:59", "Xmas"},
      {"26.12.2026", "00:00", "27.12.2026", "23:59", "Boxing"}},
     {"01.12.2026..12.12.2026 L0 p Gone", "13.12.2026..13.12.2026 L0  Today",
      "24.12.2026..26.12.2026 L0 X Xmas", "26.12.2026..27.12.2026 L1 X Boxing"},
     {},
     0},
    {"an end before its begin, an impossible date, and entries outside the window",
     2026,
     12,
     {{"10.01.2027", "00:00", "05.01.2027", "23:59", "Backwards"},
      {"31.02.2027", "00:00", "01.03.2027", "23:59", "February"},
      {"05.05.2027", "18:00", "05.05.2027", "08:00", "Same day backwards"},
      {"01.01.  00", "00:00", "02.01.  00", "23:59", "Blank years"},
      {"01.01.2025", "00:00", "02.01.2025", "23:59", "Long ago"},
      {"01.01.2030", "00:00", "02.01.2030", "23:59", "Far ahead"}},
     {},
     {1, 2, 3, 4},
     2},
};

class YearPictureCases : public ::testing::TestWithParam<YearCase> {};

TEST_P(YearPictureCases, BarsAndSuspects) {
  const YearCase& c = GetParam();
  std::vector<ScheduleEntry> table = Table(c.lines);
  // Today is 13.12.2026, so Gone, which ends on 12.12, is past. Today's own entry ends at 12:00 on
  // 13.12 and is not past. Xmas and Boxing both cover 26.12, so Boxing moves to lane 1.
  YearPicture picture = BuildYearPicture(table.data(), kScheduleSlots, c.firstYear, c.firstMonth,
                                         DaysFromCivil({2026, 12, 13}));
  std::vector<std::string> bars;
  for (const YearBar& b : picture.bars)
    bars.push_back(Describe(b));
  std::vector<int> suspects;
  // Suspect slots are 1-based table positions. In the last case, the backwards dates, 31 February,
  // the backwards times on one day and the blank years are slots 1 to 4.
  for (const YearSuspect& s : picture.suspects)
    suspects.push_back(s.slot);
  EXPECT_EQ(bars, c.bars);
  EXPECT_EQ(suspects, c.suspectSlots);
  EXPECT_EQ(picture.outside, c.outside);
  EXPECT_EQ(picture.defaultLabel, "Open");
  // Comparing as dates rather than as day numbers makes a mismatch print as a readable calendar
  // date.
  EXPECT_EQ(Date(picture.firstDay), Date(DaysFromCivil({c.firstYear, c.firstMonth, 1})));
}

INSTANTIATE_TEST_SUITE_P(Table, YearPictureCases, ::testing::ValuesIn(kYearCases),
                         [](const ::testing::TestParamInfo<YearCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

} // namespace
