// CNamedPipeTest.cpp - CNamedPipe: the exchange between two threads and two processes in both
// families, connecting with and without a client and with every instance busy, security.
#include <aclapi.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <string>
#include <thread>

#include "PipeScenario.h"
#include "TestProcess.h"

using pipetest::Family;

namespace {

// Returns this computer's name in one case, so that a scenario can pass the local machine as host
// in lower or in upper case; the buffer holds the longest computer name plus its terminator.
std::string ThisMachine(bool upper) {
  char name[MAX_COMPUTERNAME_LENGTH + 1];
  DWORD length = sizeof name;
  GetComputerNameA(name, &length);
  std::string text = name;
  // Each char goes through unsigned char first, because toupper and tolower are undefined for
  // negative values other than EOF.
  for (char& c : text)
    c = static_cast<char>(upper ? toupper(static_cast<unsigned char>(c))
                                : tolower(static_cast<unsigned char>(c)));
  return text;
}

// None gives the client a null host; the other values give it host text, spelt in four ways that
// all mean this machine.
enum class Host { None, Dot, Localhost, NameLower, NameUpper };

struct ScenarioCase {
  const char* label;
  Family family;
  bool process; // the client in a process of its own, else in a thread
  Host host;
};

// Host::None falls to the default; the test never passes that text on, since it turns None into a
// null pointer.
std::string HostText(Host host) {
  switch (host) {
  case Host::Dot:
    return ".";
  case Host::Localhost:
    return "localhost";
  case Host::NameLower:
    return ThisMachine(false);
  case Host::NameUpper:
    return ThisMachine(true);
  default:
    return "";
  }
}

class PipeScenario : public ::testing::TestWithParam<ScenarioCase> {};

// The server runs in this thread through RunServer, and the client starts only through the start
// callback. A server failure text of "" means success, and so does a client result of 0. Any other
// client value is the step of RunClient at which it stopped, from 1 to 11.
TEST_P(PipeScenario, ServerAndClientExchangeStringsCharactersAndLeave) {
  const ScenarioCase& c = GetParam();
  std::string name = pipetest::UniqueName("sc");
  std::string host = HostText(c.host);
  const char* hostArg = c.host == Host::None ? nullptr : host.c_str();
  // Starts at -1, so that a client thread that never stored its result can't pass for success.
  std::atomic<int> clientResult(-1);
  std::thread clientThread;
  testproc::Process peer;
  auto start = [&] {
    if (c.process) {
      // The peer gets the pipe name, the family word and, if given, the host, e.g. "ztsc_4242_1
      // timed localhost".
      std::string args = name + (c.family == Family::Timed ? " timed" : " waiting");
      if (hostArg)
        args += " " + host;
      peer = testproc::Start("pipe_peer.exe", args);
    } else {
      // The thread holds references to name and hostArg; both outlive it because it is joined
      // before the test body ends.
      clientThread =
          std::thread([&] { clientResult = pipetest::RunClient(hostArg, name.c_str(), c.family); });
    }
  };
  pipetest::ServerResult server = pipetest::RunServer(name.c_str(), c.family, start);
  // The comma operator joins the thread before its result is loaded, so the value read is final. A
  // process client gets 15 s to finish.
  int client =
      c.process ? testproc::Finish(peer, 15000) : (clientThread.join(), clientResult.load());
  EXPECT_STREQ("", server.failure);
  EXPECT_EQ(0, client) << "the client failed at this step";
}

// Covers both families with a thread client and with a process client, plus each spelling of the
// local host; each label becomes the test name.
const ScenarioCase kScenarios[] = {
    {"WaitingThreads", Family::Waiting, false, Host::None},
    {"TimedThreads", Family::Timed, false, Host::None},
    {"WaitingProcesses", Family::Waiting, true, Host::None},
    {"TimedProcesses", Family::Timed, true, Host::None},
    {"WaitingHostDot", Family::Waiting, false, Host::Dot},
    {"TimedHostLocalhost", Family::Timed, false, Host::Localhost},
    {"WaitingHostThisMachine", Family::Waiting, false, Host::NameLower},
    {"TimedProcessHostThisMachine", Family::Timed, true, Host::NameUpper},
};

// Labels use only letters, as gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(NamedPipe, PipeScenario, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<ScenarioCase>& info) {
                           return std::string(info.param.label);
                         });

// Checks the 39-character limit on names and hosts. A null or too-long name fails both InitServer
// and InitClient. A too-long host fails only InitClient, because the server side takes no host.
// m_mode ends as 1 after a good InitServer, 2 after a good InitClient, and 0 after a failed one.
TEST(NamedPipe, NamesAndHostsThatDoNotFitAreRefused) {
  const std::string fits(39, 'n'), tooLong(40, 'n');
  struct {
    const char* host;
    const char* name;
    int server, client;
  } cases[] = {
      {nullptr, nullptr, 0, 0},         {nullptr, fits.c_str(), 1, 1},
      {nullptr, tooLong.c_str(), 0, 0}, {fits.c_str(), "calls", 1, 1},
      {tooLong.c_str(), "calls", 1, 0},
  };
  // Fresh objects for each case, so a failed Init is checked from the zeroed state.
  for (const auto& c : cases) {
    CNamedPipe server, client;
    EXPECT_EQ(c.server, server.InitServer(c.name)) << (c.name ? c.name : "(null)");
    EXPECT_EQ(c.client, client.InitClient(c.host, c.name)) << (c.host ? c.host : "(null)");
    EXPECT_EQ(c.client ? 2 : 0, client.m_mode);
    EXPECT_EQ(c.server ? 1 : 0, server.m_mode);
  }
}

// InitClient stores host and name, sets m_mode to 2 and creates the read and write events inside
// their OVERLAPPED structures, but it opens no pipe handle. The events start unsignalled.
TEST(NamedPipe, InitMakesTheEventsWithoutTouchingThePipe) {
  CNamedPipe pipe;
  EXPECT_EQ(0, pipe.m_mode);
  EXPECT_EQ(nullptr, pipe.m_readEvent);
  ASSERT_EQ(1, pipe.InitClient("srv", "calls"));
  EXPECT_STREQ("srv", pipe.m_host);
  EXPECT_STREQ("calls", pipe.m_name);
  EXPECT_EQ(2, pipe.m_mode);
  EXPECT_EQ(nullptr, pipe.m_pipe);
  EXPECT_EQ(pipe.m_readEvent, pipe.m_readOverlapped.hEvent);
  EXPECT_EQ(pipe.m_writeEvent, pipe.m_writeOverlapped.hEvent);
  EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(pipe.m_readEvent, 0)); // not signalled
}

// Every call on an object that was never given InitServer or InitClient returns 0.
TEST(NamedPipe, DisconnectOnAnUninitialisedObjectFails) {
  CNamedPipe pipe;
  EXPECT_EQ(0, pipe.Disconnect());
  EXPECT_EQ(0, pipe.IsConnected());
  char c;
  EXPECT_EQ(0, pipe.ReadChar(&c));
  EXPECT_EQ(0, pipe.ReadString(&c, 0));
  EXPECT_EQ(0, pipe.WriteChar('x'));
  EXPECT_EQ(0, pipe.Connect(1, 0));
}

// A name that no server offers fails in both Connect forms and leaves m_state at 0. The waiting
// form also leaves no handle.
TEST(NamedPipe, ClientOfAMissingPipeFailsInBothFamilies) {
  std::string name = pipetest::UniqueName("none");
  CNamedPipe waiting, timed;
  ASSERT_TRUE(waiting.InitClient(nullptr, name.c_str()));
  ASSERT_TRUE(timed.InitClient(nullptr, name.c_str()));
  EXPECT_EQ(0, waiting.Connect(1, 1));
  EXPECT_EQ(0, waiting.m_state);
  EXPECT_EQ(nullptr, waiting.m_pipe);
  EXPECT_EQ(0, timed.Connect(1, nullptr, 10));
  EXPECT_EQ(0, timed.m_state);
}

// The client thread retries Connect(1, 0) until the server's instance exists. The server's
// Connect(1, 1) blocks until then, and afterwards m_state is 2, which marks it connected.
TEST(NamedPipe, WaitingServerWithWaitFlagBlocksUntilAClientComes) {
  std::string name = pipetest::UniqueName("wait");
  CNamedPipe server;
  ASSERT_TRUE(server.InitServer(name.c_str()));
  std::thread client([&] {
    CNamedPipe end;
    end.InitClient(nullptr, name.c_str());
    pipetest::WaitUntil([&] { return end.Connect(1, 0) == 1; });
    char text[8];
    pipetest::WaitString(end, Family::Waiting, text);
  });
  EXPECT_EQ(1, server.Connect(1, 1));
  EXPECT_EQ(2, server.m_state);
  // The handle is non-blocking again: a read with nothing there returns at once.
  char c;
  EXPECT_EQ(0, server.ReadChar(&c));
  char bye[] = "bye";
  EXPECT_EQ(1, server.WriteString(bye));
  // Joined only after "bye" is written, so the client's WaitString has something to read.
  client.join();
}

// A time argument of 3 stands for 300 ms; the check allows 250 ms to absorb the coarse resolution
// of GetTickCount.
TEST(NamedPipe, TimedServerWithoutAClientGivesUpAfterItsTime) {
  std::string name = pipetest::UniqueName("tsrv");
  CNamedPipe server;
  ASSERT_TRUE(server.InitServer(name.c_str()));
  DWORD start = GetTickCount();
  EXPECT_EQ(0, server.Connect(1, nullptr, 3));
  EXPECT_GE(GetTickCount() - start, 250u); // it did wait its 300 ms
  EXPECT_EQ(0, server.m_state);            // and disconnected
  EXPECT_EQ(nullptr, server.m_pipe);
  EXPECT_EQ(0, server.m_connections);
}

// One instance, taken by a first client: the others find the pipe busy.
class BusyPipe : public ::testing::Test {
protected:
  // The server's first Connect returns 0 because it is listening and no client has come yet. The
  // first client then takes the instance, and the server's second Connect sees it and returns 1.
  void SetUp() override {
    name = pipetest::UniqueName("busy");
    ASSERT_TRUE(server.InitServer(name.c_str()));
    ASSERT_EQ(0, server.Connect(1, 0));
    ASSERT_TRUE(first.InitClient(nullptr, name.c_str()));
    ASSERT_EQ(1, first.Connect(1, 0));
    ASSERT_EQ(1, server.Connect(1, 0));
  }
  std::string name;
  CNamedPipe server, first;
};

// With the only instance taken, a waiting Connect without its wait flag and a timed Connect with
// time 0 both return 0 at once.
TEST_F(BusyPipe, ClientsWithoutWaitingFailAtOnce) {
  CNamedPipe waiting, timed;
  waiting.InitClient(nullptr, name.c_str());
  timed.InitClient(nullptr, name.c_str());
  EXPECT_EQ(0, waiting.Connect(1, 0));
  EXPECT_EQ(0, waiting.m_state);
  EXPECT_EQ(0, timed.Connect(1, nullptr, 0));
  EXPECT_EQ(0, timed.m_state);
  EXPECT_EQ(nullptr, timed.m_pipe);
}

// A time of 2 stands for 200 ms; the client keeps its full time even though no instance ever frees
// up.
TEST_F(BusyPipe, TimedClientWaitsItsTimeForAFreeInstance) {
  CNamedPipe timed;
  timed.InitClient(nullptr, name.c_str());
  DWORD start = GetTickCount();
  EXPECT_EQ(0, timed.Connect(1, nullptr, 2));
  EXPECT_GE(GetTickCount() - start, 150u);
  EXPECT_EQ(0, timed.m_state);
}

// Polling for m_state 1 before closing makes sure the second client is already inside its wait
// when the pipe disappears.
TEST_F(BusyPipe, WaitingClientWithWaitFlagFailsWhenThePipeGoes) {
  CNamedPipe second;
  second.InitClient(nullptr, name.c_str());
  std::atomic<int> result(-1);
  std::thread waiter([&] { result = second.Connect(1, 1); });
  ASSERT_TRUE(pipetest::WaitUntil([&] { return second.m_state == 1; })); // waiting, busy
  // The only instance is closed, so the pipe is gone: the wait fails, m_state stays 1.
  first.Disconnect();
  server.Disconnect();
  waiter.join();
  EXPECT_EQ(0, result.load());
  EXPECT_EQ(1, second.m_state);
  EXPECT_EQ(nullptr, second.m_pipe);
}

// Two server objects on one name make two instances. server takes the first client, and second
// blocks until spare is polled and offers the other instance. At that point m_connections on
// second reads 1.
TEST(NamedPipe, WaitingClientWithWaitFlagGetsTheNextFreeInstance) {
  std::string name = pipetest::UniqueName("next");
  CNamedPipe server, spare, first, second;
  server.InitServer(name.c_str());
  spare.InitServer(name.c_str());
  first.InitClient(nullptr, name.c_str());
  second.InitClient(nullptr, name.c_str());
  // Every end passes 2 as the first Connect argument here, the number of instances this test
  // makes; the single-instance tests pass 1.
  ASSERT_EQ(0, server.Connect(2, 0));
  ASSERT_EQ(1, first.Connect(2, 0));
  ASSERT_EQ(1, server.Connect(2, 0));
  std::atomic<int> result(-1);
  std::thread waiter([&] { result = second.Connect(2, 1); });
  ASSERT_TRUE(pipetest::WaitUntil([&] { return second.m_state == 1; })); // waiting, busy
  // A second instance appears: the waiting client takes it.
  EXPECT_TRUE(pipetest::WaitUntil([&] { return spare.Connect(2, 0) == 1; }));
  waiter.join();
  EXPECT_EQ(1, result.load());
  EXPECT_EQ(2, second.m_state);
  EXPECT_EQ(1, second.m_connections);
  EXPECT_EQ(1, spare.IsConnected());
}

// A client that connects and leaves before the server's next try must not jam the instance.
TEST(NamedPipe, WaitingServerListensAgainAfterAClientCameAndWent) {
  // The hasty client connects and closes before the server polls again. The server's next Connect
  // therefore returns 0 and listens anew instead of reporting that dead client. The patient client
  // then connects, and the server sees it.
  std::string name = pipetest::UniqueName("gone");
  CNamedPipe server;
  server.InitServer(name.c_str());
  ASSERT_EQ(0, server.Connect(1, 0));
  {
    CNamedPipe hasty;
    hasty.InitClient(nullptr, name.c_str());
    ASSERT_EQ(1, hasty.Connect(1, 0));
  } // closed before the server looked
  EXPECT_EQ(0, server.Connect(1, 0));
  CNamedPipe patient;
  patient.InitClient(nullptr, name.c_str());
  ASSERT_EQ(1, patient.Connect(1, 0));
  EXPECT_EQ(1, server.Connect(1, 0));
  EXPECT_EQ(1, server.IsConnected());
}

// nullDacl means the descriptor has a DACL that is null, which grants all access. inheritable is
// the handle's HANDLE_FLAG_INHERIT bit.
struct Security {
  bool nullDacl;
  bool inheritable;
};

// GetSecurityInfo allocates the descriptor, which LocalFree releases. GetSecurityDescriptorDacl is
// what tells a present-but-null DACL apart from having no DACL at all. If the first call fails,
// nullDacl stays false.
Security SecurityOf(HANDLE pipe) {
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  Security result = {false, false};
  if (GetSecurityInfo(pipe, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl,
                      nullptr, &descriptor) == ERROR_SUCCESS) {
    BOOL present = FALSE, defaulted = FALSE;
    GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted);
    result.nullDacl = present && dacl == nullptr;
    LocalFree(descriptor);
  }
  DWORD flags = 0;
  GetHandleInformation(pipe, &flags);
  result.inheritable = (flags & HANDLE_FLAG_INHERIT) != 0;
  return result;
}

// SetPublic sets m_public to 1. On the waiting family that yields a null DACL and an inheritable
// handle; on the timed family it yields neither.
TEST(NamedPipe, ServerIsOpenToEveryUserOnlyAfterSetPublic) {
  struct {
    bool setPublic;
    Family family;
    bool open;
  } cases[] = {{false, Family::Waiting, false},
               {true, Family::Waiting, true},
               {true, Family::Timed, false}}; // m_public has no effect on the timed family
  for (const auto& c : cases) {
    std::string name = pipetest::UniqueName("sec");
    CNamedPipe server;
    ASSERT_TRUE(server.InitServer(name.c_str()));
    if (c.setPublic)
      server.SetPublic();
    EXPECT_EQ(c.setPublic ? 1 : 0, server.m_public);
    bool timed = c.family == Family::Timed;
    // A manual-reset event keeps the client connected until the server has seen it, so the
    // server's Connect can't miss it.
    HANDLE seen = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::thread client([&] {
      CNamedPipe end;
      end.InitClient(nullptr, name.c_str());
      pipetest::WaitUntil([&] { return timed ? end.Connect(1, nullptr, 10) : end.Connect(1, 0); });
      WaitForSingleObject(seen, 10000); // stay until the server has seen us
    });
    if (timed)
      EXPECT_EQ(1, server.Connect(1, nullptr, 100));
    else
      EXPECT_TRUE(pipetest::WaitUntil([&] { return server.Connect(1, 0) == 1; }));
    SetEvent(seen);
    client.join();
    CloseHandle(seen);
    // Checked after the client has gone; the server has not called Disconnect, so m_pipe still
    // holds its handle.
    Security s = SecurityOf(server.m_pipe);
    EXPECT_EQ(c.open, s.nullDacl) << "public " << c.setPublic << " "
                                  << pipetest::FamilyName(c.family);
    EXPECT_EQ(c.open, s.inheritable)
        << "public " << c.setPublic << " " << pipetest::FamilyName(c.family);
  }
}

} // namespace
