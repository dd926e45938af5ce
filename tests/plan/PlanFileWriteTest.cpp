// PlanFileWriteTest.cpp - writing replaces a plan as a whole or not at all, and says why not.
#include <gtest/gtest.h>

#include <filesystem>

#include "plan/PlanWriter.h"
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

// A plan holding more than the model keeps is shown as far as it fits and never written.
struct ExcessCase {
  const char* name;
  bool week;
  std::string text;
  bool PlanExcess::*flag;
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

const ExcessCase kExcessCases[] = {
    {"CommentCount", true, Repeat("rem x\r\n", 21) + kWeekLine, &PlanExcess::commentCount, 1},
    {"CommentLength", true, "rem" + std::string(97, 'c') + "\r\n" + kWeekLine,
     &PlanExcess::commentLength, 1},
    {"WeekEntries", true, Repeat(kWeekLine, 50), &PlanExcess::entryCount, 49},
    {"ScheduleEntries", false, Repeat(kScheduleLine, 100), &PlanExcess::entryCount, 99},
    {"ActionLength", true, "1 , 08:00 - 09:00 , " + std::string(80, 'a') + ";\r\n",
     &PlanExcess::actionLength, 1},
    {"LineLength", true, "1 , 08:00 - 09:00 , x;" + std::string(234, ' ') + "\r\n",
     &PlanExcess::lineLength, 1},
    {"SecondDefaultLine", true, "0 , 00:00 - 00:00 , a;\r\n0 , 00:00 - 00:00 , b;\r\n",
     &PlanExcess::lineNotKept, 0},
    {"UpperCaseRemarkAsEntry", true, "REM SOMETHING OF SOME LENGTH\r\n", &PlanExcess::lineNotKept,
     1},
    {"ScheduleEntryLikeDefault", false, " 00.01.2026 , 00:00 - 01.01.2026 , 00:00 , x;\r\n",
     &PlanExcess::lineNotKept, 1},
};

class PlanExcessTest : public ::testing::TestWithParam<ExcessCase> {
protected:
  void SetUp() override { ResetPlanModel(); }
  ScratchFolder folder;
};

TEST_P(PlanExcessTest, LoadsAsFarAsItFitsAndRefusesToWrite) {
  const ExcessCase& c = GetParam();
  const char* name = c.week ? "big.ztw" : "big.zth";
  WriteBytes(name, c.text);
  RecordingSink sink;
  OpenPlan(planModel, name, c.week, sink);
  EXPECT_TRUE(planModel.excess.*c.flag);
  EXPECT_EQ(c.slotsShown, static_cast<int>(sink.slots.size()));
  PlanWriteResult result = WritePlanFile(planModel, EnglishTexts());
  EXPECT_EQ(Failure::ReadOnlyPlan, result.failure);
  EXPECT_EQ(c.text, ReadBytes(name));
}

INSTANTIATE_TEST_SUITE_P(Capacities, PlanExcessTest, ::testing::ValuesIn(kExcessCases),
                         [](const ::testing::TestParamInfo<ExcessCase>& info) {
                           return std::string(info.param.name);
                         });

// Exactly at every capacity nothing exceeds and the plan is written back unchanged.
TEST(PlanCapacityTest, FullPlanRoundTrips) {
  ResetPlanModel();
  ScratchFolder folder;
  std::string text = Repeat("rem" + std::string(95, 'c') + "\r\n", 20) + "0 , 00:00 - 00:00 , " +
                     std::string(79, 'd') + ";" + std::string(255 - 21 - 79 - 1, ' ') + "\r\n" +
                     Repeat(kWeekLine, 49);
  WriteBytes("full.ztw", text);
  RecordingSink sink;
  OpenPlan(planModel, "full.ztw", true, sink);
  EXPECT_FALSE(planModel.excess.Any());
  EXPECT_EQ(49u, sink.slots.size());
  ASSERT_TRUE(WritePlanFile(planModel, EnglishTexts()).Ok());
  std::string expected = Repeat("rem" + std::string(95, 'c') + "\r\n", 20) +
                         "0 , 00:00 - 00:00 , " + std::string(79, 'd') + ";\r\n" +
                         Repeat(kWeekLine, 49);
  EXPECT_EQ(expected, ReadBytes("full.ztw"));
}

} // namespace
