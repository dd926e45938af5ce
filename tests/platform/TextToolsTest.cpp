// TextToolsTest.cpp - the shared text helpers: bounded copies, lower case, and the leading
// integer of a text as actions, table fields and the integer fields of dialogs read it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>

#include "platform/TextTools.h"

namespace {

TEST(ActionNumberTest, LeadingIntegerAfterBlanks) {
  struct Case {
    const char* action;
    int number;
  };
  const Case cases[] = {{" 12 (GRP)", 12},
                        {"25  Fire brigade", 25},
                        {"", 0},
                        {"NOP", 0},
                        {"(WUD)", 0},
                        {"-3", -3},
                        {"  007x", 7},
                        {"+4", 4},
                        {"99999999999", INT_MAX},
                        {"-99999999999", INT_MIN}};
  for (const Case& c : cases)
    EXPECT_EQ(c.number, ActionNumber(c.action)) << c.action;
}

TEST(TextTools, CopyCutsAndLowerTouchesOnlyAscii) {
  char small[6];
  EXPECT_FALSE(CopyText(small, "08:00:00"));
  EXPECT_STREQ("08:00", small);
  EXPECT_TRUE(CopyText(small, "12:00"));
  char text[] = "REM Z\xDCRICH ZTA_"; // a non-ASCII letter of the ANSI code page stays
  LowerText(text);
  EXPECT_STREQ("rem z\xDCrich zta_", text);
}

// The rule of a numeric table field: only blanks before the number.
TEST(DbfFieldValue, LeadingInteger) {
  struct {
    const char* text;
    std::int32_t value;
  } cases[] = {{"", 0},
               {"   ", 0},
               {"  12ab", 12},
               {"+5", 5},
               {"-0", 0},
               {"- 5", 0},
               {"007", 7},
               {"2147483647", INT_MAX},
               {"2147483648", INT_MAX},
               {"-2147483648", INT_MIN},
               {"-2147483649", INT_MIN},
               {"abc 12", 0},
               {"000000000001234", 1234},
               {"-99999999999999999999", INT_MIN},
               {"1 2", 1}};
  for (const auto& c : cases)
    EXPECT_EQ(LeadingInteger(c.text, std::strlen(c.text), " "), c.value) << c.text;
}

TEST(TextTools, StripTrailingBlanksKeepsLeadingOnes) {
  char text[] = "  Fire brigade   ";
  StripTrailingBlanks(text);
  EXPECT_STREQ("  Fire brigade", text);
  char blanks[] = "   ";
  StripTrailingBlanks(blanks);
  EXPECT_STREQ("", blanks);
}

TEST(TextTools, ScanTellsWhereTheNumberEndedAndWhetherItWasClamped) {
  struct Case {
    const char* text;
    int value;
    std::size_t digits;
    std::size_t end;
    bool clamped;
  };
  const Case cases[] = {{" \t-12 x", -12, 2, 5, false},
                        {"+", 0, 0, 1, false},
                        {"2147483648", INT_MAX, 10, 10, true},
                        {"-2147483648", INT_MIN, 10, 11, false},
                        {"-2147483649", INT_MIN, 10, 11, true}};
  for (const Case& c : cases) {
    IntegerScan scan = ScanInteger(c.text, std::strlen(c.text), " \t");
    EXPECT_EQ(c.value, scan.value) << c.text;
    EXPECT_EQ(c.digits, scan.digits) << c.text;
    EXPECT_EQ(c.end, scan.end) << c.text;
    EXPECT_EQ(c.clamped, scan.clamped) << c.text;
  }
  // The length bounds the scan, and a NUL byte is no blank.
  EXPECT_EQ(12, LeadingInteger("123", 2, " "));
  EXPECT_EQ(0, LeadingInteger("\0"
                              "5",
                              2, " "));
}

} // namespace
