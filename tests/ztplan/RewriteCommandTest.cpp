// RewriteCommandTest.cpp - `ztplan rewrite`: the editor's bytes, refusals that write nothing.
#include <filesystem>

#include "tests/ztplan/ZtplanFixture.h"

namespace {

TEST_F(ZtplanTest, RewriteWritesWhatTheEditorWrites) {
  // Comments in capitals, bare LF line ends, a short line, odd spacing, a one-digit hour, a
  // directory row.
  Write("ZTA_HALL.ZTW", "rem  Quorvane Tool\n"
                        "0,00:00-00:00,7 (GRP);\n"
                        "x\n"
                        "1 ,  8:00 - 12:00 ,    25  Fire brigade (GRP);\n"
                        "2 , 08:00 - 12:00 , NOP;");
  ZtplanRun run = Run({"rewrite", "ZTA_HALL.ZTW"});
  EXPECT_EQ(0, run.status) << run.err;
  EXPECT_EQ("ZTA_HALL.ZTW: rewritten\n", run.out);
  EXPECT_EQ("rem  quorvane tool\r\n"
            "0 , 00:00 - 00:00 , 7 (GRP);\r\n"
            "1 , 08:00 - 12:00 , 25 (GRP);\r\n"
            "2 , 08:00 - 12:00 , NOP;\r\n",
            Read("ZTA_HALL.ZTW"));
  // Written once, the plan is as the editor writes it: a second run leaves it alone.
  ZtplanRun again = Run({"rewrite", "ZTA_HALL.ZTW"});
  EXPECT_EQ(0, again.status);
  EXPECT_EQ("ZTA_HALL.ZTW: unchanged\n", again.out);
}

TEST_F(ZtplanTest, RewriteRefusesWhatTheEditorKeepsReadOnlyAndWritesNothing) {
  const std::string good = "rem  Fine\n0 , 00:00 - 00:00 , Closed;\n";
  // "REM" in capitals is no comment: long enough, it is an entry line of day 0, which would
  // come back as a second default line.
  const std::string bad = "0 , 00:00 - 00:00 , Closed;\nREM  Old Header And Enough Text\n";
  Write("GOOD.ZTW", good);
  Write("BAD.ZTW", bad);
  ZtplanRun run = Run({"rewrite", "GOOD.ZTW", "BAD.ZTW"});
  EXPECT_EQ(2, run.status);
  EXPECT_EQ("", run.out);
  EXPECT_EQ("BAD.ZTW: not rewritten: the editor keeps this plan read-only:\n"
            "  line 2: a line that would not be written back as it stands\n"
            "ztplan rewrite: nothing written\n",
            run.err);
  EXPECT_EQ(good, Read("GOOD.ZTW"));
  EXPECT_EQ(bad, Read("BAD.ZTW"));

  ZtplanRun missing = Run({"rewrite", "GOOD.ZTW", "GONE.ZTH"});
  EXPECT_EQ(2, missing.status);
  EXPECT_EQ(good, Read("GOOD.ZTW"));
  EXPECT_FALSE(std::filesystem::exists("GONE.ZTH"));
}

TEST_F(ZtplanTest, RewriteLeavesAFileMarkedReadOnlyAsItWas) {
  const std::string plan = "0 , 00:00 - 00:00 , Closed;\n";
  Write("LOCKED.ZTW", plan);
  std::filesystem::permissions("LOCKED.ZTW",
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  ZtplanRun run = Run({"rewrite", "LOCKED.ZTW"});
  EXPECT_EQ(2, run.status);
  EXPECT_EQ(0u, run.err.find("LOCKED.ZTW: not written, the file stays as it was: the file is "
                             "marked read-only"))
      << run.err;
  EXPECT_EQ(plan, Read("LOCKED.ZTW"));
}

} // namespace
