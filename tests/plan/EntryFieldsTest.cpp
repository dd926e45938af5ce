// EntryFieldsTest.cpp - times and dates of entry lines: valid ones in the dialogs' form, others
// as they stand, and whether reading had to cut them.
#include <gtest/gtest.h>

#include "plan/EntryFields.h"

namespace {

TEST(EntryFieldsTest, Times) {
  struct Case {
    const char* hour;
    const char* minute;
    const char* text;
    bool kept;
  };
  const Case cases[] = {
      {" 08", "00 ", "08:00", true},
      {"8", "0", "08:00", true},
      {" \t8 ", " 5\t", "08:05", true},
      {"23", "59", "23:59", true},
      {"00", "00", "00:00", true},
      {"24", "00", "24:00", true}, // no time: as it stands
      {"12", "60", "12:60", true},
      {"", "30", ":30", true},
      {" ", " ", ":", true},
      {"8", "00 am", "8:00", false},
      {"008", "00", "008:0", false},
      {"-1", "00", "-1:00", true},
      {"8 ", " 00x", "8 : 0", false},
      {"x", "y", "x:y", true},
  };
  for (const Case& c : cases) {
    EntryField field = ReadTime(c.hour, c.minute);
    EXPECT_EQ(c.text, field.text) << "[" << c.hour << "][" << c.minute << "]";
    EXPECT_EQ(c.kept, field.kept) << "[" << c.hour << "][" << c.minute << "]";
  }
}

TEST(EntryFieldsTest, Dates) {
  struct Case {
    const char* day;
    const char* month;
    const char* year;
    const char* text;
    bool kept;
  };
  const Case cases[] = {
      {"24", "12", "2026", "24.12.2026", true},    {" 5", " 3 ", " 2005 ", "05.03.2005", true},
      {"24 ", " 12 ", " ", "24.12.2031", true}, // a year of blanks is this year
      {"1", "1", "\t\t", "01.01.2031", true},      {"1", "1", "", "01.01.2031", true},
      {"31", "02", "2026", "31.02.2026", true}, // the dialogs do not check the calendar either
      {"0", "5", "2026", "0.5.2026", true},     // no date: as it stands
      {"24", "13", "2026", "24.13.2026", true},    {"24", "12", "26", "24.12.26", true},
      {"24", "12", "02026", "24.12.0202", false},  {"24", "12", "2026 (Thu)", "24.12.2026", false},
      {"24 ", " 12 ", " 26 ", "24 . 12 .", false},
  };
  for (const Case& c : cases) {
    EntryField field = ReadDate(c.day, c.month, c.year, 2031);
    EXPECT_EQ(c.text, field.text) << "[" << c.day << "][" << c.month << "][" << c.year << "]";
    EXPECT_EQ(c.kept, field.kept) << "[" << c.day << "][" << c.month << "][" << c.year << "]";
  }
}

TEST(EntryFieldsTest, TrimBlanksTakesSpacesAndTabsAtBothEnds) {
  EXPECT_EQ("a \t b", TrimBlanks(" \t a \t b\t "));
  EXPECT_EQ("", TrimBlanks(" \t"));
  EXPECT_EQ("", TrimBlanks(""));
}

} // namespace
