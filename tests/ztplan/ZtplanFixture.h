// ZtplanFixture.h - running ztplan's commands in-process inside a scratch working directory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/plan/PlanFixture.h"

struct ZtplanRun {
  int status;
  std::string out;
  std::string err;
};

// Every test starts in a fresh, empty working directory that is removed afterwards.
class ZtplanTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  static ZtplanRun Run(const std::vector<std::string>& args);
  static void Write(const std::string& name, const std::string& bytes);
  static std::string Read(const std::string& name);

private:
  std::unique_ptr<ScratchFolder> m_folder;
};

// Lines joined with CR LF, each ending in one, as the editor writes plans.
std::string CrLf(const std::vector<std::string>& lines);
