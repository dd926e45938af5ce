// PlanFileWriteTest.cpp - writing replaces a plan as a whole or not at all, and says why not.
#include <gtest/gtest.h>

#include <filesystem>

#include "plan/PlanWriter.h"
#include "plan/ScheduleOrder.h"
#include "plan/WeekOrder.h"
#include "platform/File.h"
#include "platform/TextTools.h"
#include "tests/plan/PlanFixture.h"

namespace {

using Failure = PlanWriteResult::Failure;

const char* const kPlan = "0 , 00:00 - 00:00 , old;\r\n1 , 08:00 - 09:00 , a;\r\n";

class PlanFileWriteTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetPlanModel();
    WriteBytes("office.ztw", kPlan);
    RecordingSink sink;
    OpenPlan(planModel, "office.ztw", true, sink);
    CopyText(weekEntries[0].action, "new");
  }

  bool NoTemporaryLeft() const {
    for (auto& entry : std::filesystem::directory_iterator("."))
      if (entry.path().extension() == ".tmp")
        return false;
    return true;
  }

  ScratchFolder folder;
};

TEST_F(PlanFileWriteTest, ReplacesThePlan) {
  ASSERT_TRUE(WritePlanFile(planModel, EnglishTexts()).Ok());
  EXPECT_EQ("0 , 00:00 - 00:00 , new;\r\n1 , 08:00 - 09:00 , a;\r\n", ReadBytes("office.ztw"));
  EXPECT_TRUE(NoTemporaryLeft());
}

TEST_F(PlanFileWriteTest, ReadOnlyFileIsRefusedAndKept) {
  std::filesystem::permissions("office.ztw", std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::group_read |
                                                 std::filesystem::perms::others_read);
  PlanWriteResult result = WritePlanFile(planModel, EnglishTexts());
  EXPECT_EQ(Failure::ReadOnlyFile, result.failure);
  EXPECT_NE(0, result.error);
  EXPECT_FALSE(zt::ErrorText(result.error).empty());
  EXPECT_EQ(kPlan, ReadBytes("office.ztw"));
  EXPECT_TRUE(NoTemporaryLeft());
}

TEST_F(PlanFileWriteTest, MissingFolderIsReported) {
  CopyText(planPath, "no-such-folder/office.ztw");
  PlanWriteResult result = WritePlanFile(planModel, EnglishTexts());
  EXPECT_EQ(Failure::Create, result.failure);
  EXPECT_NE(0, result.error);
  EXPECT_FALSE(std::filesystem::exists("no-such-folder"));
  PlanModel fresh{};
  CopyText(fresh.planPath, "no-such-folder/new.zth");
  EXPECT_EQ(Failure::Create, CreatePlanFile(fresh, 0).failure);
}

TEST_F(PlanFileWriteTest, PlanThatIsAFolderIsReportedAndCleanedUp) {
  std::filesystem::create_directory("folder.ztw");
  CopyText(planPath, "folder.ztw");
  PlanWriteResult result = WritePlanFile(planModel, EnglishTexts());
  EXPECT_EQ(Failure::Replace, result.failure);
  EXPECT_NE(0, result.error);
  EXPECT_TRUE(std::filesystem::is_directory("folder.ztw"));
  EXPECT_TRUE(NoTemporaryLeft());
}

TEST_F(PlanFileWriteTest, PlanHeldOpenByAReaderIsStillWritten) {
  zt::File reader;
  ASSERT_TRUE(reader.Open("office.ztw", zt::File::Mode::Read));
  ASSERT_TRUE(WritePlanFile(planModel, EnglishTexts()).Ok());
  reader.Close();
  EXPECT_EQ("0 , 00:00 - 00:00 , new;\r\n1 , 08:00 - 09:00 , a;\r\n", ReadBytes("office.ztw"));
  EXPECT_TRUE(NoTemporaryLeft());
}

TEST_F(PlanFileWriteTest, NoCurrentPlanWritesNothing) {
  planPath[0] = '\0';
  EXPECT_TRUE(WritePlanFile(planModel, EnglishTexts()).Ok());
  EXPECT_FALSE(std::filesystem::exists(".tmp"));
  EXPECT_EQ(kPlan, ReadBytes("office.ztw"));
}

// A plan holding more than the model keeps, or a line that a write would change, is shown as
// far as it fits and never written; the reason names the first line that gives it.
struct ExcessCase {
  const char* name;
  const char* file;
  bool week;
  std::string text;
  int PlanExcess::*reason;
  int line;
  int slotsShown;
};

std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i)
    text += line;
  return text;
}

const std::string kWeekLine = "1 , 08:00 - 09:00 , x;\r\n";
const std::string kScheduleLine = "24.12.2026 , 00:00 - 26.12.2026 , 23:59 , x;\r\n";
const int kWeekCapacity = WeekSlots::kCapacity;
const int kScheduleCapacity = ScheduleSlots::kCapacity;

// A comment line of the given length, its line end not counted.
std::string Comment(int length) {
  return "rem" + std::string(length - 3, 'c') + "\r\n";
}

// The text filled up with blanks to the given length.
std::string Padded(const std::string& text, int length) {
  return text + std::string(static_cast<std::size_t>(length) - text.size(), ' ');
}

// Each case lies one past a capacity: the comment lines, a comment line's characters (its size
// holds the terminator), the entries, an action's characters, a line's characters.
const ExcessCase kExcessCases[] = {
    {"CommentCount", "big.ztw", true, Repeat("rem x\r\n", kCommentSlots + 1) + kWeekLine,
     &PlanExcess::commentCount, kCommentSlots + 1, 1},
    {"CommentOf99", "big.ztw", true, "rem a\r\n" + Comment(kCommentSize - 1) + kWeekLine,
     &PlanExcess::commentLength, 2, 1},
    {"CommentOf100", "big.ztw", true, Comment(kCommentSize) + kWeekLine, &PlanExcess::commentLength,
     1, 1},
    {"WeekEntries", "big.ztw", true, Repeat(kWeekLine, kWeekCapacity + 1), &PlanExcess::entryCount,
     kWeekCapacity + 1, kWeekCapacity},
    {"ScheduleEntries", "big.zth", false,
     "rem x\r\n" + Repeat(kScheduleLine, kScheduleCapacity + 1), &PlanExcess::entryCount,
     kScheduleCapacity + 2, kScheduleCapacity},
    {"ActionOf80", "big.ztw", true,
     "1 , 08:00 - 09:00 , " + std::string(kActionSize, 'a') + ";\r\n", &PlanExcess::actionLength, 1,
     1},
    {"LineOf255", "big.ztw", true,
     kWeekLine + Padded("1 , 08:00 - 09:00 , x;", kLineLimit) + "\r\n", &PlanExcess::lineLength, 2,
     2},
    {"LastLineOf255", "big.ztw", true, Padded("1 , 08:00 - 09:00 , x;", kLineLimit),
     &PlanExcess::lineLength, 1, 1},
    {"SecondDefaultLine", "big.ztw", true, "0 , 00:00 - 00:00 , a;\r\n0 , 00:00 - 00:00 , b;\r\n",
     &PlanExcess::lineNotKept, 2, 0},
    {"UpperCaseRemarkAsEntry", "big.ztw", true, "REM SOMETHING OF SOME LENGTH\r\n",
     &PlanExcess::lineNotKept, 1, 1},
    {"ScheduleEntryLikeDefault", "big.zth", false,
     " 00.01.2026 , 00:00 - 01.01.2026 , 00:00 , x;\r\n", &PlanExcess::lineNotKept, 1, 1},
    // Reading cuts a time or date that is none after five or ten characters.
    {"TimeCut", "big.ztw", true, kWeekLine + "2 , 8:00 am - 9:00 , x;\r\n",
     &PlanExcess::lineNotKept, 2, 2},
    {"DateCut", "big.zth", false, "24.12.2026 (Thu) , 00:00 - 26.12.2026 , 23:59 , x;\r\n",
     &PlanExcess::lineNotKept, 1, 1},
    // The default "5 NOP" shows "Do NOT launch alarm", but would be written as key 5.
    {"AlarmDefaultOfTwoMeanings", "zta_big.ztw", true,
     "rem x\r\n0 , 00:00 - 00:00 , 5 NOP;\r\n" + kWeekLine, &PlanExcess::lineNotKept, 2, 1},
};

class PlanExcessTest : public ::testing::TestWithParam<ExcessCase> {
protected:
  void SetUp() override { ResetPlanModel(); }
  ScratchFolder folder;
};

TEST_P(PlanExcessTest, LoadsAsFarAsItFitsAndRefusesToWrite) {
  const ExcessCase& c = GetParam();
  const char* name = c.file;
  WriteBytes(name, c.text);
  RecordingSink sink;
  OpenPlan(planModel, name, c.week, sink);
  EXPECT_EQ(c.line, planModel.excess.*c.reason);
  EXPECT_EQ(c.slotsShown, static_cast<int>(sink.slots.size()));
  PlanWriteResult result = WritePlanFile(planModel, EnglishTexts());
  EXPECT_EQ(Failure::ReadOnlyPlan, result.failure);
  EXPECT_EQ(c.text, ReadBytes(name));
}

INSTANTIATE_TEST_SUITE_P(Capacities, PlanExcessTest, ::testing::ValuesIn(kExcessCases),
                         [](const ::testing::TestParamInfo<ExcessCase>& info) {
                           return std::string(info.param.name);
                         });

// Exactly at every capacity (20 comment lines of 98 characters, an action of 79 characters, a
// line of 254, 49 entries) nothing exceeds and the plan is written back unchanged.
TEST(PlanCapacityTest, FullPlanRoundTrips) {
  ResetPlanModel();
  ScratchFolder folder;
  const std::string comments = Repeat(Comment(kCommentSize - 2), kCommentSlots);
  const std::string defaultLine = "0 , 00:00 - 00:00 , " + std::string(kActionSize - 1, 'd') + ";";
  std::string text =
      comments + Padded(defaultLine, kLineLimit - 1) + "\r\n" + Repeat(kWeekLine, kWeekCapacity);
  WriteBytes("full.ztw", text);
  RecordingSink sink;
  OpenPlan(planModel, "full.ztw", true, sink);
  EXPECT_FALSE(planModel.excess.Any());
  EXPECT_EQ(static_cast<std::size_t>(kWeekCapacity), sink.slots.size());
  ASSERT_TRUE(WritePlanFile(planModel, EnglishTexts()).Ok());
  std::string expected = comments + defaultLine + "\r\n" + Repeat(kWeekLine, kWeekCapacity);
  EXPECT_EQ(expected, ReadBytes("full.ztw"));
}

} // namespace
