// PlanTextTest.cpp - field splitting and the number of an action.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "plan/PlanText.h"

namespace {

// FieldSplitter is given a writable char buffer, so the literal is copied first; lines must stay
// under 256 bytes. Each separator string drives one Next call, and the results are kept in that
// order.
std::vector<std::string> Split(const char* line, std::vector<const char*> separators) {
  char buffer[256];
  std::strcpy(buffer, line);
  FieldSplitter fields(buffer);
  std::vector<std::string> out;
  for (const char* s : separators)
    out.push_back(fields.Next(s));
  return out;
}

TEST(FieldSplitterTest, WeekEntryFields) {
  // Each Next takes text up to the next of its own separators and keeps the blanks around it: "2 "
  // ends at the first ",", " 08" at ":", "00 " at "-", and the action runs to ";".
  EXPECT_EQ((std::vector<std::string>{"2 ", " 08", "00 ", " 12", "00 ", " 25 (GRP)"}),
            Split("2 , 08:00 - 12:00 , 25 (GRP);", {",", ":", "-", ":", ",", ";"}));
}

TEST(FieldSplitterTest, RunsOfSeparatorsAreOneAndMissingFieldsAreEmpty) {
  // ",,a,,,b" skips the leading commas to give "a", treats ",,," as one break before "b", and then
  // has nothing left, so the last two calls give empty fields. An empty line gives only empty
  // fields.
  EXPECT_EQ((std::vector<std::string>{"a", "b", "", ""}), Split(",,a,,,b", {",", ",", ",", ";"}));
  EXPECT_EQ((std::vector<std::string>{"", ""}), Split("", {",", ","}));
  // The action runs to ";" only, so an ordinary entry keeps its commas.
  EXPECT_EQ((std::vector<std::string>{"1 ", " a, b"}), Split("1 , a, b;", {",", ";"}));
}

TEST(ActionNumberTest, LeadingIntegerAfterBlanks) {
  struct Case {
    const char* action;
    int number;
  };
  // Leading blanks, a sign and leading zeros are accepted, and reading stops at the first
  // non-digit. Text without a leading number gives 0, and values outside int are clamped to
  // INT_MAX or INT_MIN.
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

TEST(PlanTextTest, CopyCutsAndLowerTouchesOnlyAscii) {
  char small[6];
  // A six-byte buffer holds five characters and the terminator, so the text is cut to "08:00" and
  // CopyText reports the cut by returning false.
  EXPECT_FALSE(CopyText(small, "08:00:00"));
  EXPECT_STREQ("08:00", small);
  EXPECT_TRUE(CopyText(small, "12:00"));
  char text[] = "REM Z\xDCRICH ZTA_"; // a non-ASCII letter of the ANSI code page stays
  LowerText(text);
  EXPECT_STREQ("rem z\xDCrich zta_", text);
}

} // namespace
