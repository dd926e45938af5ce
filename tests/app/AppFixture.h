// AppFixture.h - start-up and main-window tests: fresh process-wide values, profile files in
// a folder of the test's own, and a working directory of its own.
#pragma once
#include "tests/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class AppFixture : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // Writes `key`=`value` into section `section` of profile file `file` of this test.
  void WriteProfile(const char* file, const char* section, const char* key, const char* value);

  TempFolder profiles;
  TempFolder work;
  std::unique_ptr<WorkingDirectory> inWork;
};

// The Windows form of a path this build knows by its host name (Wine shows the host's root
// as drive Z:).
std::string WindowsPath(const std::string& path);
