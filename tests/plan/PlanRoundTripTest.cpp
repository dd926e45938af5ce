// PlanRoundTripTest.cpp - fixture plans loaded and written again: the written bytes are the
// expected line forms, and a second load and write changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <vector>

#include "plan/PlanWriter.h"
#include "tests/plan/PlanFixture.h"

namespace {

// One fixture case: the test name, the file name it is written under, whether it loads as a week
// plan (true) or as a schedule (false), the bytes put on disk first, and the bytes the write must
// give back.
struct RoundTrip {
  const char* name;
  const char* file;
  bool week;
  std::string input;
  std::string expected; // empty: the input itself
};

// Every case is written, loaded and written again; an empty expected text means the plan must come
// back byte for byte. The cases with their own expected text show what the writer normalizes:
// blank years are filled in, an untagged alarm action gains " (KEY)", comment lines are
// lower-cased and moved ahead of the entries, lines without the entry form are dropped, and bare
// "\n" ends come out as the line ends Lines gives. The last case uses an action one character
// shorter than kActionSize, the longest that must still survive the round trip.
const RoundTrip kCases[] = {
    {"PlainWeek", "office.ztw", true,
     Lines({"rem  quorvane tool   audiotex & voicemail application generator",
            "rem  week shedule file:  office.ztw", "0 , 00:00 - 00:00 , Closed;",
            "1 , 08:00 - 12:00 , Office open;", "3 , 13:00 - 17:30 , Open, with lunch;",
            "7 , 00:00 - 23:59 , ;"}),
     ""},
    {"PlainScheduleKeepsForeignTags", "office.zth", false,
     Lines({"rem  year shedule file:  office.zth",
            "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , Closed;",
            "24.12.2026 , 12:00 - 26.12.2026 , 23:59 , Christmas;",
            "31.12.2026 , 18:00 - 01.01.2027 , 06:00 , 25 (GRP);"}),
     ""},
    {"TextWeekWithTag", "aa_desk.ztw", true,
     Lines({"0 , 00:00 - 00:00 , Closed (TXT);", "1 , 08:00 - 17:00 , Open (TXT);",
            "2 , 08:00 - 17:00 ,  (TXT);", "3 , 08:00 - 17:00 , Call (MBX) (TXT);"}),
     ""},
    {"MailboxSchedule", "aa_desk.zth", false,
     Lines({"00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 120 (MBX);",
            "24.12.2026 , 12:00 - 26.12.2026 , 23:59 , 130 (MBX);"}),
     ""},
    {"AlarmWeekGroups", "zta_fire.ztw", true,
     Lines({"0 , 00:00 - 00:00 , 25 (GRP);", "2 , 08:00 - 12:00 , 25 (GRP);",
            "3 , 00:00 - 06:00 , NOP;", "4 , 08:00 - 09:00 , 99 (GRP);"}),
     ""},
    {"AlarmWeekKeysNopDefault", "zta_keys.ztw", true,
     Lines({"0 , 00:00 - 00:00 , NOP;", "2 , 08:00 - 12:00 , 1234 (KEY);",
            "5 , 18:00 - 23:00 , 10 (KEY);"}),
     ""},
    {"AlarmWeekWaitDefault", "zta_keys.ztw", true,
     Lines({"0 , 00:00 - 00:00 , (WUD);", "1 , 07:00 - 08:00 , 1234 (KEY);"}), ""},
    {"AlarmWeekOffset", "zta_night.ztw", true,
     Lines({"0 , 00:00 - 00:00 , NIGHT (OFS);", "1 , 07:00 - 18:00 , DAY (OFS);",
            "6 , 09:00 - 12:00 , DAY (OFS);"}),
     ""},
    {"AlarmScheduleKeys", "zta_keys.zth", false,
     Lines({"00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0 (KEY);",
            "24.12.2026 , 00:00 - 26.12.2026 , 23:59 , (WUD);",
            "31.12.2026 , 18:00 - 01.01.2027 , 06:00 , NOP;",
            "01.05.2027 , 00:00 - 01.05.2027 , 23:59 , 1234 (KEY);"}),
     ""},
    {"AlarmScheduleGroups", "zta_fire.zth", false,
     Lines({"00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 7 (GRP);",
            "24.12.2026 , 00:00 - 26.12.2026 , 23:59 , 25 (GRP);"}),
     ""},
    {"AlarmScheduleOffset", "zta_night.zth", false,
     Lines({"00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0 (OFS);",
            "24.12.2026 , 00:00 - 26.12.2026 , 23:59 , Holiday (OFS);"}),
     ""},
    {"BlankYearsBecomeThisYear", "office.zth", false,
     Lines({"00.00.  00 , 00:00 - 00.00.  00 , 00:00 , ;",
            "24.12.     , 12:00 - 26.12.   , 23:59 , Christmas;",
            "01.05. , 08:00 - 01.05.    , 09:00 , May;"}),
     Lines({"00.00.  00 , 00:00 - 00.00.  00 , 00:00 , ;",
            "24.12.2031 , 12:00 - 26.12.2031 , 23:59 , Christmas;",
            "01.05.2031 , 08:00 - 01.05.2031 , 09:00 , May;"})},
    {"UntaggedAlarmPlanGetsKeyTag", "zta_new.ztw", true,
     "rem  week shedule file:  zta_new.ztw\r\n0 , 00:00 - 00:00 , 0;",
     Lines({"rem  week shedule file:  zta_new.ztw", "0 , 00:00 - 00:00 , 0 (KEY);"})},
    {"CommentsFirstLowerCaseWithLineEnds", "office.ztw", true,
     "rem  Quorvane Tool   Audiotex & Voicemail Application Generator\n"
     "0 , 00:00 - 00:00 , Closed;\n1 , 08:00 - 12:00 , Open;\nrem  Moved ahead\nshort\n\n"
     "rem  last line",
     Lines({"rem  quorvane tool   audiotex & voicemail application generator", "rem  moved ahead",
            "rem  last line", "0 , 00:00 - 00:00 , Closed;", "1 , 08:00 - 12:00 , Open;"})},
    {"ActionOfFullLength", "aa_long.ztw", true,
     Lines({("0 , 00:00 - 00:00 , " + std::string(kActionSize - 1, 'a') + " (TXT);").c_str()}), ""},
};

// The fixture's ScratchFolder lives for the whole test and covers every file the case writes by
// bare name.
class PlanRoundTripTest : public ::testing::TestWithParam<RoundTrip> {
protected:
  // planModel is shared by all cases and is filled again by each load, so it is reset first;
  // entries left over from an earlier case would otherwise show up in this one's output.
  void SetUp() override { ResetPlanModel(); }
  ScratchFolder folder;
};

TEST_P(PlanRoundTripTest, WritesTheLineFormsAndIsStable) {
  const RoundTrip& c = GetParam();
  // A reference, not a copy: it binds to whichever member applies, and both live in the constant
  // case.
  const std::string& expected = c.expected.empty() ? c.input : c.expected;
  WriteBytes(c.file, c.input);
  RecordingSink sink;
  // Loads through the same shared model the writer reads, and records the entry slots the loader
  // found in sink for the comparison at the end.
  OpenPlan(planModel, c.file, c.week, sink);
  // Anything flagged as excess could not be held by the model and would be lost by the write, so
  // the byte comparison would be meaningless.
  ASSERT_FALSE(planModel.excess.Any());
  PlanWriteResult result = WritePlanFile(planModel, EnglishTexts());
  // On failure the message shows the numeric failure kind and the error the writer reported.
  ASSERT_TRUE(result.Ok()) << static_cast<int>(result.failure) << " " << result.error;
  EXPECT_EQ(expected, ReadBytes(c.file));

  // The second pass runs on the first pass's output: it must give the same bytes, and the loader
  // must find the same slots, so the first write dropped no entry.
  RecordingSink again;
  OpenPlan(planModel, c.file, c.week, again);
  ASSERT_TRUE(WritePlanFile(planModel, EnglishTexts()).Ok());
  EXPECT_EQ(expected, ReadBytes(c.file));
  EXPECT_EQ(sink.slots, again.slots);
}

// The parameter name generator reports each case under its name field, so every name must be
// unique and made of letters, digits and underscores only, as Google Test requires.
INSTANTIATE_TEST_SUITE_P(Fixtures, PlanRoundTripTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RoundTrip>& info) {
                           return std::string(info.param.name);
                         });

} // namespace

#ifdef ZT_DEMO_DIR
// The sample plans shipped in the demo folder are kept byte for byte.
TEST(DemoPlansTest, AreWrittenBackUnchanged) {
  // Only .ztw and .zth files count; directory order is unspecified, but each plan is checked on
  // its own.
  std::vector<std::filesystem::path> plans;
  for (auto& entry : std::filesystem::directory_iterator(ZT_DEMO_DIR)) {
    std::string ext = entry.path().extension().string();
    if (ext == ".ztw" || ext == ".zth")
      plans.push_back(entry.path());
  }
  // An empty demo folder fails here instead of letting the loop pass with nothing checked.
  ASSERT_FALSE(plans.empty());
  for (const auto& plan : plans) {
    SCOPED_TRACE(plan.filename().string());
    std::string bytes = ReadBytes(plan.string());
    // Each plan gets a reset model and its own scratch folder, so the copy written under its bare
    // file name cannot meet another plan's file.
    ResetPlanModel();
    ScratchFolder folder;
    std::string name = plan.filename().string();
    WriteBytes(name, bytes);
    RecordingSink sink;
    // The extension alone decides whether the plan loads as a week plan or as a schedule.
    OpenPlan(planModel, name.c_str(), plan.extension() == ".ztw", sink);
    EXPECT_FALSE(planModel.excess.Any());
    ASSERT_TRUE(WritePlanFile(planModel, EnglishTexts()).Ok());
    EXPECT_EQ(bytes, ReadBytes(name));
  }
}
#endif
