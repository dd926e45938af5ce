// FieldSplitterTest.cpp - splitting plan lines into fields.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plan/FieldSplitter.h"

namespace {

// The line is copied into a writable 256-byte buffer because FieldSplitter works on a char
// pointer; each separator set is used for exactly one Next call, in order.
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
  // Blanks beside the separators stay in the fields, for example " 25 (GRP)", and ":" splits each
  // time into its hour and minute.
  EXPECT_EQ((std::vector<std::string>{"2 ", " 08", "00 ", " 12", "00 ", " 25 (GRP)"}),
            Split("2 , 08:00 - 12:00 , 25 (GRP);", {",", ":", "-", ":", ",", ";"}));
}

TEST(FieldSplitterTest, RunsOfSeparatorsAreOneAndMissingFieldsAreEmpty) {
  // A leading run of separators is skipped and "a,,,b" yields only "a" and "b"; Next calls past
  // the end return empty fields, as they do on an empty line.
  EXPECT_EQ((std::vector<std::string>{"a", "b", "", ""}), Split(",,a,,,b", {",", ",", ",", ";"}));
  EXPECT_EQ((std::vector<std::string>{"", ""}), Split("", {",", ","}));
  // The action runs to ";" only, so an ordinary entry keeps its commas.
  EXPECT_EQ((std::vector<std::string>{"1 ", " a, b"}), Split("1 , a, b;", {",", ";"}));
}

} // namespace
