// FieldNamesTest.cpp - finding fields by name in a sequence of lookups that hits and misses the
// guess of the next field: case, prefixes, longer names, repeated names.
#include "dbf/FieldNames.h"

#include <gtest/gtest.h>

namespace {

TEST(DbfFieldNames, LookupsInAndOutOfFieldOrder) {
  zt::dbf::FieldNames names;
  names.Build({"AB", "ABC", "X", "ab", "LONGESTNAME", "T\xE4"});
  const struct {
    const char* name;
    int number;
  } lookups[] = {
      {"AB", 1},          {"abc", 2},   {"x", 3},   {"AB", 1}, // a repeat finds the first
      {"ABCD", 0},        {"ABC", 2},   {"X", 3},   {"ab", 1}, {"LONGESTNAME", 5},
      {"T\xE4", 6},       {"T\xC4", 0}, // only ASCII letters fold
      {"X", 3},           {"ab", 1},    {"A", 0},   {"", 0},   {"longestnameX", 0},
      {"longestname", 5}, {"t\xE4", 6}, {"AB ", 0},
  };
  for (const auto& lookup : lookups)
    EXPECT_EQ(names.Find(lookup.name), lookup.number) << lookup.name;
}

TEST(DbfFieldNames, NoFields) {
  zt::dbf::FieldNames names;
  EXPECT_EQ(names.Find("A"), 0);
  names.Build({});
  EXPECT_EQ(names.Find("A"), 0);
}

} // namespace
