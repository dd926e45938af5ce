// ScheduleOrder.cpp - date keys and the dialog's date texts of schedule entries.
#include "plan/ScheduleOrder.h"

#include "plan/EntryTime.h"
#include "platform/TextTools.h"

#include <cstdio>

namespace {
// Pads on the left with zeros to two characters: "5" gives "05", "" gives "00", and a text of two
// or more characters stays as it is.
std::string PadDay(const std::string& day) {
  return day.size() >= 2 ? day : std::string(2 - day.size(), '0') + day;
}
} // namespace

int ScheduleDateKey(const char* date) {
  std::string text = date;
  size_t firstPoint = text.find('.');
  // Stays npos when there is no first point, so the month and the rest below stay empty and the
  // whole text counts as the day.
  size_t secondPoint =
      firstPoint == std::string::npos ? firstPoint : text.find('.', firstPoint + 1);
  std::string day = text.substr(0, firstPoint);
  std::string month, rest;
  if (firstPoint != std::string::npos) {
    month = text.substr(firstPoint + 1, secondPoint == std::string::npos
                                            ? std::string::npos
                                            : secondPoint - firstPoint - 1);
    if (secondPoint != std::string::npos)
      rest = text.substr(secondPoint + 1);
  }
  return ActionNumber((rest + month + day).c_str());
}

// An item whose second character is a point ("5.") gives its first character; any other gives at
// most its first two.
std::string ScheduleDayText(const std::string& dayItem) {
  if (dayItem.size() >= 2 && dayItem[1] == '.')
    return dayItem.substr(0, 1);
  return dayItem.substr(0, 2);
}

std::string ScheduleDate(const std::string& dayItem, int month, const std::string& year) {
  char monthText[16];
  std::snprintf(monthText, sizeof monthText, "%02d", month);
  std::string date = PadDay(ScheduleDayText(dayItem)) + "." + monthText + "." + year;
  // The cut keeps a longer year text from widening the date: "5.", 3, "20051" give "05.03.2005".
  return date.substr(0, 10);
}

std::string ScheduleDayItem(const char* date) {
  // A leading zero is dropped by taking only the second character: "05.03.2005" gives "5".
  std::string day = date[0] == '0' ? TextPart(date, 1, 1) : TextPart(date, 0, 2);
  // An empty day gets no point, so the list sees no lone ".".
  return day.empty() ? day : day + ".";
}

int ScheduleDateMonth(const char* date) {
  return ActionNumber(TextPart(date, 3, 2).c_str());
}

std::string ScheduleDateYear(const char* date) {
  return TextPart(date, 6, 5);
}

long ScheduleSlotRules::TimeKey(const Entry& entry) {
  // The scope operator calls the global TimeKey of the begin time; without it the name would
  // resolve to this member and recurse.
  return ::TimeKey(entry.beginTime);
}
