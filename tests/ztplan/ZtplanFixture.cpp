// ZtplanFixture.cpp - scratch folders and in-process runs for the ztplan tests.
#include "tests/ztplan/ZtplanFixture.h"

#include <sstream>

#include "ztplan/Ztplan.h"

void ZtplanTest::SetUp() {
  // Each test gets a new ScratchFolder. Resetting it in TearDown removes that working directory
  // before the next test.
  m_folder = std::make_unique<ScratchFolder>();
}

void ZtplanTest::TearDown() {
  m_folder.reset();
}

ZtplanRun ZtplanTest::Run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  // The command runs in-process against string streams, so the tests can compare its exact output
  // and status.
  int status = RunZtplan(args, out, err);
  return {status, out.str(), err.str()};
}

void ZtplanTest::Write(const std::string& name, const std::string& bytes) {
  WriteBytes(name, bytes);
}

std::string ZtplanTest::Read(const std::string& name) {
  return ReadBytes(name);
}

std::string CrLf(const std::vector<std::string>& lines) {
  // Every line gets CR LF, the last included; an empty list gives "".
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}
