// YearPicture.cpp - the schedule plan's picture, computed once for every renderer.
#include "overview/YearPicture.h"

#include <algorithm>
#include <cctype>

#include "overview/Lanes.h"
#include "overview/WeekPicture.h"

namespace {

std::string Trimmed(const char* text) {
  std::string s(text);
  std::size_t first = s.find_first_not_of(' ');
  std::size_t last = s.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

bool Digits(const std::string& text, std::size_t from, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i])))
      return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

} // namespace

// Days from civil, after the well-known era algorithm: exact for every Gregorian date.
int DayNumber(int year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yoe = year - era * 400;
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilDate(int dayNumber, int& year, int& month, int& day) {
  const int z = dayNumber + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  day = doy - (153 * mp + 2) / 5 + 1;
  month = mp < 10 ? mp + 3 : mp - 9;
  year = yoe + era * 400 + (month <= 2 ? 1 : 0);
}

int DaysInMonth(int year, int month) {
  int nextYear = month == 12 ? year + 1 : year;
  int nextMonth = month == 12 ? 1 : month + 1;
  return DayNumber(nextYear, nextMonth, 1) - DayNumber(year, month, 1);
}

bool ParsePlanDate(const std::string& text, int& dayNumber) {
  int day = 0, month = 0, year = 0;
  if (text.size() != 10 || text[2] != '.' || text[5] != '.' || !Digits(text, 0, 2, day) ||
      !Digits(text, 3, 2, month) || !Digits(text, 6, 4, year))
    return false;
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return false;
  dayNumber = DayNumber(year, month, day);
  return true;
}

YearPicture BuildYearPicture(const ScheduleEntry* entries, int slotCount, int firstYear,
                             int firstMonth, int today) {
  YearPicture picture;
  picture.firstYear = firstYear;
  picture.firstMonth = firstMonth;
  picture.firstDay = DayNumber(firstYear, firstMonth, 1);
  picture.lastDay = DayNumber(firstYear + 1, firstMonth, 1) - 1;
  picture.today = today;
  if (slotCount > 0)
    picture.defaultLabel = Trimmed(entries[0].action);
  for (int slot = 1; slot < slotCount && entries[slot].beginDate[0] != '\0'; ++slot) {
    const ScheduleEntry& e = entries[slot];
    std::string beginText = std::string(e.beginDate) + " " + e.beginTime;
    std::string endText = std::string(e.endDate) + " " + e.endTime;
    int first = 0, last = 0;
    int beginMinute = ParseClockTime(e.beginTime);
    int endMinute = EndMinutes(e.endTime);
    if (!ParsePlanDate(e.beginDate, first) || !ParsePlanDate(e.endDate, last) || beginMinute < 0 ||
        endMinute < 0 || last < first || (last == first && endMinute <= beginMinute)) {
      picture.suspects.push_back({slot, beginText, endText, Trimmed(e.action)});
      continue;
    }
    if (last < picture.firstDay || first > picture.lastDay) {
      ++picture.outside;
      continue;
    }
    YearBar bar;
    bar.slot = slot;
    bar.startsBefore = first < picture.firstDay;
    bar.endsAfter = last > picture.lastDay;
    bar.first = std::max(first, picture.firstDay);
    bar.last = std::min(last, picture.lastDay);
    bar.past = last < today;
    bar.beginText = beginText;
    bar.endText = endText;
    bar.label = Trimmed(e.action);
    picture.bars.push_back(bar);
  }
  std::stable_sort(picture.bars.begin(), picture.bars.end(),
                   [](const YearBar& a, const YearBar& b) { return a.first < b.first; });
  std::vector<YearBar*> all;
  for (YearBar& bar : picture.bars)
    all.push_back(&bar);
  picture.lanes = AssignLanes(
      all, [](const YearBar& b) { return b.first; }, [](const YearBar& b) { return b.last + 1; });
  return picture;
}
