// PlanSettlingTest.cpp - plans that lost an entry after their first write or changed on every
// write: each is written once in a settled form and then kept byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "plan/PlanWriter.h"
#include "tests/plan/PlanFixture.h"

namespace {

struct Written {
  std::string bytes;
  std::vector<int> slots; // the entries the load before the write found
};

// Loads the plan as the main window does and writes it back.
Written LoadAndWrite(const char* file, bool week) {
  RecordingSink sink;
  OpenPlan(planModel, file, week, sink);
  EXPECT_FALSE(planModel.excess.Any()) << file;
  EXPECT_TRUE(WritePlanFile(planModel, EnglishTexts()).Ok()) << file;
  return {ReadBytes(file), sink.slots};
}

// Writes the text as the plan, then loads and writes it twice.
std::string Settle(const char* file, bool week, const std::string& text) {
  ResetPlanModel();
  WriteBytes(file, text);
  Written first = LoadAndWrite(file, week);
  Written second = LoadAndWrite(file, week);
  EXPECT_EQ(first.bytes, second.bytes) << file << " changed on its second write";
  EXPECT_EQ(first.slots, second.slots) << file << " lost an entry on its first write";
  return first.bytes;
}

struct Settling {
  const char* name;
  const char* file;
  bool week;
  std::string input;
  std::string written; // after the first write
};

const Settling kSettlings[] = {
    // Without its trailing blanks the line was too short to be read as an entry.
    {"ShortLineKeepsItsEntry", "office.ztw", true, "1 , 8:0 - 9:0 ,    ;\r\n",
     "0 , 00:00 - 00:00 , ;\r\n1 , 08:00 - 09:00 , ;\r\n"},
    // Odd spacing cut the year off the date.
    {"OddlySpacedDatesSettle", "office.zth", false,
     "24 . 12 . , 12:00 - 26 . 12 . , 13:00 , Christmas;\r\n",
     "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , ;\r\n"
     "24.12.2031 , 12:00 - 26.12.2031 , 13:00 , Christmas;\r\n"},
    // Was "NOP (KEY)" after the first write and "NOP" after the second.
    {"AlarmDefaultSettles", "zta_desk.ztw", true, "0 , 00:00 - 00:00 , NOP (WUD);\r\n",
     "0 , 00:00 - 00:00 , NOP;\r\n"},
    // What is no time stays as it was read; the line gets the length of an entry line.
    {"OddTimeKeptInALineOfEntryLength", "office.ztw", true, "2 , 08:00 -              \r\n",
     "0 , 00:00 - 00:00 , ;\r\n2 , 08:00 - : ,  ;\r\n"},
};

void PrintTo(const Settling& c, std::ostream* out) {
  *out << c.name;
}

class PlanSettlingTest : public ::testing::TestWithParam<Settling> {
protected:
  ScratchFolder folder;
};

TEST_P(PlanSettlingTest, FirstWriteSettlesAndKeepsEveryEntry) {
  const Settling& c = GetParam();
  EXPECT_EQ(c.written, Settle(c.file, c.week, c.input));
}

INSTANTIATE_TEST_SUITE_P(Reproductions, PlanSettlingTest, ::testing::ValuesIn(kSettlings),
                         [](const ::testing::TestParamInfo<Settling>& info) {
                           return std::string(info.param.name);
                         });

// A tab reads and writes as a blank wherever a blank counts: the plan is written exactly as the
// same plan with a space in place of each tab.
TEST(PlanTabTest, TabIsABlankForReaderAndWriter) {
  struct Case {
    const char* file;
    bool week;
    const char* withTabs;
  };
  const Case cases[] = {
      {"office.ztw", true, "1 , 08:00 - 09:00 ,\tInfo;\r\n"},
      {"office.ztw", true, "1 ,\t8:00\t- 9:00\t, Info;\r\n"},
      {"office.zth", false, "24.12.\t\t , 12:00 - 26.12.2026 , 13:00 , x;\r\n"},
      {"aa_desk.ztw", true,
       "0 , 00:00 - 00:00 , Closed (TXT);\r\n1 , 08:00 - 09:00 , Info\t(TXT);\r\n"},
      {"zta_desk.zth", false,
       "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 12\tNight desk (GRP);\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withTabs);
    ScratchFolder folder;
    std::string withSpaces = c.withTabs;
    for (char& ch : withSpaces)
      if (ch == '\t')
        ch = ' ';
    std::string expected = Settle(c.file, c.week, withSpaces);
    EXPECT_EQ(expected, Settle(c.file, c.week, c.withTabs));
  }
}

} // namespace
