// SiblingTest.cpp - a separate program built only from the public headers and ztlib.dll's
// import library, as a sibling module of the telephone system would be: a file round trip and
// a pipe exchange with a server end in another process.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "../PipeScenario.h"
#include "../TestProcess.h"
#include "lib/CCommPort.h"
#include "lib/CDosFile.h"
#include "lib/CLogFile.h"
#include "lib/CNamedPipe.h"
#include "lib/CPipeService.h"

namespace {

TEST(Sibling, TheClassesComeFromZtlibDll) {
  // Nothing but this program's imports loads the DLL.
  HMODULE library = GetModuleHandleA("ztlib.dll");
  ASSERT_NE(nullptr, library) << "ztlib.dll is not loaded";
  EXPECT_NE(nullptr, GetProcAddress(library, "_ZN8CDosFile8ReadLineEPvm"));
  EXPECT_NE(nullptr, GetProcAddress(library, "_ZN12CPipeService5StartEv"));
}

TEST(Sibling, FileRoundTrip) {
  char folder[MAX_PATH], path[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  snprintf(path, sizeof path, "%szt_sibling_%lu.log", folder, GetCurrentProcessId());
  {
    CLogFile log(path);
    ASSERT_EQ(1, log.Create(OF_READWRITE));
    char lines[] = "first\r\nsecond\r\n";
    EXPECT_EQ(1, log.Write(lines, sizeof lines - 1));
  }
  CDosFile file(path);
  ASSERT_EQ(1, file.Open(OF_READ));
  char text[32];
  EXPECT_EQ(1, file.ReadLine(text, sizeof text));
  EXPECT_STREQ("first", text);
  EXPECT_EQ(1, file.ReadLine(text, sizeof text));
  EXPECT_STREQ("second", text);
  EXPECT_EQ(15, file.GetPos());
  EXPECT_EQ(1, file.Close());
  DeleteFileA(path);
}

TEST(Sibling, PipeExchangeWithAClientInAnotherProcess) {
  for (pipetest::Family family : {pipetest::Family::Waiting, pipetest::Family::Timed}) {
    char name[40];
    snprintf(name, sizeof name, "ztsib_%lu_%d", GetCurrentProcessId(), static_cast<int>(family));
    testproc::Process peer;
    auto start = [&] {
      peer = testproc::Start(ZT_PIPE_PEER, std::string(name) + " " + pipetest::FamilyName(family));
    };
    pipetest::ServerResult server = pipetest::RunServer(name, family, start);
    EXPECT_STREQ("", server.failure);
    EXPECT_EQ(0, testproc::Finish(peer, 15000)) << "the client failed at this step";
  }
}

TEST(Sibling, ServiceAndPortObjectsLiveInTheDll) {
  CPipeService service("ztsib_service", 2, nullptr, 1);
  EXPECT_EQ(1, service.Start()); // no worker function: nothing starts
  EXPECT_EQ(1, service.Stop(0, 0));
  EXPECT_EQ(-1, service.GetId());
  CCommPort port("Serial0");
  EXPECT_STREQ("\\\\?\\Serial0", port.m_port);
  EXPECT_EQ(-1, port.Read(port.m_port, 1, 0));
}

} // namespace
