// CrossProcessLockTest.cpp - a table locked by another process keeps this one's writes out
// until that process lets go; reading goes on meanwhile.
#include "TableTestSupport.h"

#include "platform/File.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using testsupport::BoxRecorder;
using testsupport::HelperProgram;
using testsupport::ScratchPath;

TEST(DbfCrossProcessLock, AnotherProcessesLockKeepsWritesOutUntilReleased) {
  ScratchPath path("shared");
  ScratchPath ready("ready");
  const FIELD4INFO fields[] = {{"NAME", 'C', 8, 0}, {nullptr, 0, 0, 0}};
  CDatabase table;
  ASSERT_EQ(table.Create(path.c_str(), fields), 1);
  ASSERT_EQ(table.Append(), 1);
  ASSERT_EQ(table.Replace("NAME", "before"), 1);

  const std::string command =
      HelperProgram("dbf_lock_holder") + " " + path.str() + " " + ready.str();
  FILE* holder = popen(command.c_str(), "w");
  ASSERT_NE(holder, nullptr);
  // The holder says it has the lock by creating its ready file.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!zt::FileExists(ready.c_str()) && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(zt::FileExists(ready.c_str()));

  BoxRecorder boxes;
  EXPECT_EQ(table.Replace("NAME", "during"), 1); // waits a second for the lock, then fails
  EXPECT_EQ(boxes.Take(), std::vector<std::string>({"CDatabase::Replace"}));
  EXPECT_EQ(table.Append(), 0);
  char name[9] = "";
  table.Top();
  EXPECT_EQ(table.Read("NAME", name), 1);
  EXPECT_STREQ(name, "before");

  EXPECT_EQ(pclose(holder), 0); // its input ends: it unlocks, closes and exits
  EXPECT_EQ(table.Replace("NAME", "after"), 1);
  EXPECT_EQ(table.Append(), 1);
  EXPECT_EQ(boxes.Take(), std::vector<std::string>());
  table.Top();
  EXPECT_EQ(table.Read("NAME", name), 1);
  EXPECT_STREQ(name, "after");
  table.Close();
}

} // namespace
