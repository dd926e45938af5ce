// ScheduleOrderTest.cpp - date keys of schedule entries and the date texts of the dialog.
#include "plan/ScheduleOrder.h"

#include <gtest/gtest.h>

namespace {

TEST(ScheduleOrderTest, DateKeyOfStoredDates) {
  struct Case {
    const char* date;
    int key;
  };
  const Case cases[] = {
      {"05.03.2005", 20050305},
      {"24.12.2004", 20041224},
      {"01.01.2004", 20040101},
      {"31.12.2004", 20041231},
      // The default line's date.
      {"00.00.  00", 0},
      // An unchosen year, as an unchecked store would have left it.
      {"31.02.", 231},
      {"", 0},
      {"05", 5},
      {"05.03", 305},
      // A kept year of five digits still fits.
      {"01.01.20051", 200510101},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.key, ScheduleDateKey(c.date)) << c.date;
}

TEST(ScheduleOrderTest, DayTextAndDateOfTheDialog) {
  struct Case {
    const char* dayItem;
    int month;
    const char* year;
    const char* dayText;
    const char* date;
  } cases[] = {
      {"5.", 3, "2005", "5", "05.03.2005"},
      {"15.", 11, "2006", "15", "15.11.2006"},
      {"31.", 2, "2027", "31", "31.02.2027"},
      {"1.", 12, "1999", "1", "01.12.1999"},
      // Unchosen lists.
      {"", 0, "", "", "00.00."},
      // Cut after ten characters.
      {"9.", 9, "20051", "9", "09.09.2005"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dayItem);
    EXPECT_EQ(c.dayText, ScheduleDayText(c.dayItem));
    EXPECT_EQ(c.date, ScheduleDate(c.dayItem, c.month, c.year));
  }
}

TEST(ScheduleOrderTest, PartsOfAStoredDateInTheFormsOfTheLists) {
  struct Case {
    const char* date;
    const char* dayItem;
    int month;
    const char* year;
  } cases[] = {
      {"05.03.2005", "5.", 3, "2005"},
      {"15.11.2006", "15.", 11, "2006"},
      {"31.12.1999", "31.", 12, "1999"},
      {"01.13.20051x", "1.", 13, "20051"},
      {"00.00.  00", "0.", 0, "  00"},
      {"", "", 0, ""},
      {"5", "5.", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(c.dayItem, ScheduleDayItem(c.date));
    EXPECT_EQ(c.month, ScheduleDateMonth(c.date));
    EXPECT_EQ(c.year, ScheduleDateYear(c.date));
  }
}

} // namespace
