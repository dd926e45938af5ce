// NewPlanNameTest.cpp - the file name of a new plan: lower case, the extension appended only
// when absent, and names refused rather than cut.
#include <gtest/gtest.h>

#include "plan/NewPlanName.h"
#include "plan/PlanModel.h"

namespace {

TEST(NewPlanName, FormsOrRefusesTheFileName) {
  using Check = NewPlanNameCheck;

  struct Case {
    const char* entered;
    const char* extension;
    Check check;
    const char* fileName; // with Ok
  } cases[] = {
      {"Holidays", ".zth", Check::Ok, "holidays.zth"},
      {"X.ZTW", ".ztw", Check::Ok, "x.ztw"},
      // The extension anywhere in the name counts: nothing is appended.
      {"a.ztw.old", ".ztw", Check::Ok, "a.ztw.old"},
      {"zta_Night", ".ztw", Check::Ok, "zta_night.ztw"},
      // The other kind's extension is not this one's.
      {"spring.zth", ".ztw", Check::Ok, "spring.zth.ztw"},
      {"   ", ".zth", Check::Ok, "   .zth"},
      {"", ".ztw", Check::Empty, ""},
      {"..\\x", ".ztw", Check::NotPlain, ""},
      {"sub/x", ".ztw", Check::NotPlain, ""},
      {"c:x", ".zth", Check::NotPlain, ""},
      {"a*", ".ztw", Check::NotPlain, ""},
      {"a?", ".ztw", Check::NotPlain, ""},
      {"a\"b", ".ztw", Check::NotPlain, ""},
      {"<a>", ".ztw", Check::NotPlain, ""},
      {"a|b", ".ztw", Check::NotPlain, ""},
      {"a\tb", ".ztw", Check::NotPlain, ""},
      {"a\x7f", ".ztw", Check::NotPlain, ""},
      // Device names, whatever follows them after a dot.
      {"con", ".ztw", Check::NotPlain, ""},
      {"Nul.ztw", ".ztw", Check::NotPlain, ""},
      {"aux .old", ".zth", Check::NotPlain, ""},
      {"PRN", ".zth", Check::NotPlain, ""},
      {"com9.x", ".ztw", Check::NotPlain, ""},
      {"lpt1", ".zth", Check::NotPlain, ""},
      // Names that only begin like one are plain.
      {"console", ".ztw", Check::Ok, "console.ztw"},
      {"com10", ".ztw", Check::Ok, "com10.ztw"},
      {"com0", ".ztw", Check::Ok, "com0.ztw"},
      {"xnul", ".ztw", Check::Ok, "xnul.ztw"},
      // Letters of the ANSI code page above ASCII are plain.
      {"M\xFCnchen", ".zth", Check::Ok, "m\xFCnchen.zth"},
  };
  for (const Case& c : cases) {
    std::string fileName = "left over";
    EXPECT_EQ(MakeNewPlanName(c.entered, c.extension, fileName), c.check) << c.entered;
    EXPECT_EQ(fileName, c.fileName) << c.entered;
  }
}

TEST(NewPlanName, LongestNameFitsOneMoreIsRefused) {
  // The plan name field holds its terminator, and the name gets its four-letter extension.
  const std::size_t longest = kPlanPathSize - 1;
  const std::size_t stem = longest - std::string(".ztw").size();
  std::string fileName;
  std::string name(stem, 'A');
  ASSERT_EQ(MakeNewPlanName(name, ".ztw", fileName), NewPlanNameCheck::Ok);
  EXPECT_EQ(fileName, std::string(stem, 'a') + ".ztw");
  EXPECT_EQ(fileName.size(), longest);
  EXPECT_EQ(MakeNewPlanName(name + "b", ".ztw", fileName), NewPlanNameCheck::TooLong);
  EXPECT_EQ(fileName, "");
  // The extension typed in counts the same as the one appended.
  EXPECT_EQ(MakeNewPlanName(std::string(stem + 1, 'c') + ".ZTH", ".zth", fileName),
            NewPlanNameCheck::TooLong);
}

} // namespace
