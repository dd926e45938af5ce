// WeekOrder.cpp - the weekday number of a weekday name.
#include "plan/WeekOrder.h"

int WeekdayNumber(const std::string& weekday, const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size() && i < 7; ++i)
    if (names[i] == weekday)
      return static_cast<int>(i) + 1;
  return -1;
}
