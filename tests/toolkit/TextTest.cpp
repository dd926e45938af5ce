// TextTest.cpp - string-table texts, "%1" formatting and the active resource module.
#include "toolkit/Text.h"
#include "tests/toolkit/toolkit_test_ids.h"
#include "toolkit/ResourceModule.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, FormatReplacesEveryPlaceholder) {
  struct Case {
    unsigned id;
    const char* arg;
    const char* expected;
  } cases[] = {
      {IDS_TEST_TWO_LINES, "Monday 08:00", "Do you want to delete the entry:\nMonday 08:00"},
      {IDS_TEST_QUOTED, "100", "Add offset \"100\" at night"},
      {IDS_TEST_TWICE, "x", "x and x again"},
      // The argument is put in as it is: a "%1" inside it is not replaced again.
      {IDS_TEST_TWICE, "%1", "%1 and %1 again"},
      {IDS_TEST_ERROR, "unused", "Error !"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatText(c.id, c.arg), c.expected) << c.id << " with " << c.arg;
}

TEST(Text, ReplaceArgumentEdges) {
  EXPECT_EQ(ReplaceArgument("", "a"), "");
  EXPECT_EQ(ReplaceArgument("%1", ""), "");
  EXPECT_EQ(ReplaceArgument("%%1%", "b"), "%b%");
  EXPECT_EQ(ReplaceArgument("%2 %", "b"), "%2 %");
}

TEST(Text, MissingIdGivesEmptyTextAndLongTextsComeWhole) {
  EXPECT_EQ(LoadText(9999), "");
  EXPECT_EQ(LoadText(IDS_TEST_LONG), std::string(300, 'x'));
}

class LanguageModule : public ::testing::Test {
protected:
  void SetUp() override {
    library = LoadLibraryA("zttoolkit_testlang.dll");
    ASSERT_NE(library, nullptr) << GetLastError();
  }
  void TearDown() override {
    SetResourceModule(nullptr);
    FreeLibrary(library);
  }
  HMODULE library = nullptr;
};

TEST_F(LanguageModule, TextsComeFromTheLibraryWhenItIsActive) {
  EXPECT_EQ(LoadText(IDS_TEST_LANGUAGE), "built in");
  SetResourceModule(library);
  EXPECT_EQ(ResourceModule(), library);
  // Bytes of the ANSI code page: 0xFC is u with diaeresis.
  EXPECT_EQ(LoadText(IDS_TEST_LANGUAGE), "aus der Bibliothek \xFC");
  // A text the library lacks is empty, not taken from the executable.
  EXPECT_EQ(LoadText(IDS_TEST_ERROR), "");
  SetResourceModule(nullptr);
  EXPECT_EQ(LoadText(IDS_TEST_LANGUAGE), "built in");
}

TEST_F(LanguageModule, LayoutsComeFromTheLibraryElseFromTheExecutable) {
  SetResourceModule(library);
  EXPECT_EQ(FindResourceModule(IDD_TEST_INNER, MAKEINTRESOURCEA(5)), library);
  EXPECT_EQ(FindResourceModule(IDD_TEST_BUILTIN_ONLY, MAKEINTRESOURCEA(5)),
            GetModuleHandleA(nullptr));
}

} // namespace
