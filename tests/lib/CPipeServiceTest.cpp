// CPipeServiceTest.cpp - CPipeService: status lines, start and stop, the two waits of the
// worker function, and an echo service serving several clients at once.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PipeScenario.h"
#include "lib/CPipeService.h"

using pipetest::Family;
using pipetest::WaitUntil;

namespace {

// Records every status line by worker, as a console would show it. The service's destructor
// is not virtual by design; this class is never deleted through a CPipeService pointer.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
#endif
// Workers call NewConsoleLine at the same time, so every access to lines is under the mutex. Each
// line is filed under GetId() of the calling worker. The worker function goes to the base class as
// void*, and the slots default to 0.
class RecordingService : public CPipeService {
public:
  RecordingService(const char* name, int workers, void (*worker)(CPipeService*), int slots = 0)
      : CPipeService(name, workers, reinterpret_cast<void*>(worker), slots) {}
  void NewConsoleLine(const char* text) override {
    std::lock_guard<std::mutex> lock(mutex);
    lines[GetId()].push_back(text);
  }
  // Returns a copy taken under the lock; operator[] yields an empty list for a worker that has
  // logged nothing.
  std::vector<std::string> LinesOf(int worker) {
    std::lock_guard<std::mutex> lock(mutex);
    return lines[worker];
  }
  std::mutex mutex;
  std::map<int, std::vector<std::string>> lines;
};
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// What the worker functions of one test share with it.
struct Board {
  // Manual-reset and created unsignalled: release frees blocked workers once the test sets it, and
  // inside stays set once any worker has reached its mark.
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE inside = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::atomic<int> calls{0};
  std::atomic<int> connects{0};
  std::atomic<int> refusals{0};
  ~Board() {
    CloseHandle(release);
    CloseHandle(inside);
  }
};
// Worker functions receive only the service, so they reach the test's Board through this pointer,
// which exists only between SetUp and TearDown.
Board* board = nullptr;

// Counts the call, then pauses for about 10 ms because release is never set in the tests that use
// it.
void WaitBriefly(CPipeService*) {
  ++board->calls;
  WaitForSingleObject(board->release, 10);
}

// Holds a worker inside the worker function until the test sets release.
void BlockUntilReleased(CPipeService*) {
  SetEvent(board->inside);
  WaitForSingleObject(board->release, INFINITE);
}

class PipeService : public ::testing::Test {
protected:
  void SetUp() override { board = &shared; }
  void TearDown() override { board = nullptr; }
  Board shared;
};

// Three workers each log "boot...", "InitServer OK." and "Exit." in that order, and m_exited
// reaches 3.
TEST_F(PipeService, EveryWorkerReportsBootInitAndExit) {
  std::string name = pipetest::UniqueName("lines");
  RecordingService service(name.c_str(), 3, WaitBriefly);
  EXPECT_EQ(1, service.Start());
  ASSERT_TRUE(WaitUntil([&] { return shared.calls >= 3; }));
  EXPECT_EQ(1, service.Stop(5000, 0));
  EXPECT_EQ(3, service.m_exited.load());
  const std::vector<std::string> expected = {"boot...", "InitServer OK.", "Exit."};
  for (int worker = 0; worker < 3; ++worker)
    EXPECT_EQ(expected, service.LinesOf(worker)) << "worker " << worker;
  // The thread's exit code is the count of ended workers at its end.
  for (int worker = 0; worker < 3; ++worker) {
    DWORD code = 0;
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(service.m_threads[worker], 5000));
    GetExitCodeThread(service.m_threads[worker], &code);
    EXPECT_GE(code, 1u);
    EXPECT_LE(code, 3u);
  }
}

// A 40-character name is past the 39-character limit, so InitServer fails in each worker. The
// worker function is never called, yet Stop still returns 1.
TEST_F(PipeService, ANameThatDoesNotFitFailsInitServer) {
  std::string name(40, 'x');
  RecordingService service(name.c_str(), 2, WaitBriefly);
  service.Start();
  EXPECT_EQ(1, service.Stop(5000, 0));
  const std::vector<std::string> expected = {"boot...", "InitServer failed !", "Exit."};
  EXPECT_EQ(expected, service.LinesOf(0));
  EXPECT_EQ(expected, service.LinesOf(1));
  EXPECT_EQ(0, shared.calls.load());
}

// A null worker function makes Start succeed without creating threads or pipes, and Stop(0, 0)
// then has nothing to wait for.
TEST_F(PipeService, StartWithoutAWorkerFunctionStartsNothing) {
  RecordingService service("ztsnothing", 2, nullptr);
  EXPECT_EQ(1, service.Start());
  EXPECT_EQ(nullptr, service.m_threads[0]);
  EXPECT_EQ(nullptr, service.m_pipes[0]);
  EXPECT_TRUE(service.lines.empty());
  EXPECT_EQ(1, service.Stop(0, 0)); // no worker is left running
}

// Stop sets m_stop even when it returns 0 because a worker is still running. Once released, the
// worker ends and Stop returns 1; a further Stop returns 1 without waiting.
TEST_F(PipeService, StopWithoutForceWaitsOnlyForWorkersThatEnd) {
  std::string name = pipetest::UniqueName("stop");
  RecordingService service(name.c_str(), 1, BlockUntilReleased);
  service.Start();
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(shared.inside, 10000));
  EXPECT_EQ(0, service.Stop(0, 0)); // still inside the worker function
  EXPECT_EQ(1, service.m_stop.load());
  SetEvent(shared.release);
  EXPECT_EQ(1, service.Stop(5000, 0));
  EXPECT_EQ(1, service.Stop(0, 0)); // all ended: at once
}

// Waiting for two lines per worker first makes sure both have logged "boot..." and the InitServer
// line before they are terminated. m_exited still counts them both.
TEST_F(PipeService, StopWithForceTerminatesWorkersStillRunning) {
  std::string name = pipetest::UniqueName("force");
  RecordingService service(name.c_str(), 2, BlockUntilReleased);
  service.Start();
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(shared.inside, 10000));
  ASSERT_TRUE(
      WaitUntil([&] { return service.LinesOf(0).size() == 2 && service.LinesOf(1).size() == 2; }));
  EXPECT_EQ(1, service.Stop(200, 1));
  EXPECT_EQ(2, service.m_exited.load());
  for (int worker = 0; worker < 2; ++worker) {
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(service.m_threads[worker], 0));
    EXPECT_EQ(2u, service.LinesOf(worker).size()) << "a terminated worker reports no Exit.";
  }
}

// Counts entry before WaitForConn, so calls shows how many workers have started polling. A
// connection is then held for up to 60 s or until WaitForDisconn returns.
void WaitForClient(CPipeService* service) {
  ++board->calls;
  int connected = service->WaitForConn();
  (connected ? board->connects : board->refusals)++;
  if (connected)
    service->WaitForDisconn(60000);
}

// No client ever comes. Once Stop is called, each WaitForConn returns 0 and leaves its pipe with
// m_state 0 and no handle.
TEST_F(PipeService, WaitForConnPollsUntilStopAndThenDisconnects) {
  std::string name = pipetest::UniqueName("poll");
  RecordingService service(name.c_str(), 4, WaitForClient);
  service.Start();
  ASSERT_TRUE(WaitUntil([&] { return shared.calls == 4; })); // all four are polling
  // Every worker polls every 400 ms; each sees the stop at its next poll.
  EXPECT_EQ(1, service.Stop(3000, 0));
  EXPECT_EQ(4, shared.refusals.load());
  EXPECT_EQ(0, shared.connects.load());
  for (int worker = 0; worker < 4; ++worker) {
    EXPECT_EQ(0, service.m_pipes[worker]->m_state);
    EXPECT_EQ(nullptr, service.m_pipes[worker]->m_pipe);
  }
}

// Connects one client of the service's pipe, timed family.
bool ConnectClient(CNamedPipe& client, const std::string& name) {
  // Retries the timed Connect until the service has a free instance.
  client.InitClient(nullptr, name.c_str());
  return WaitUntil([&] { return client.Connect(4, nullptr, 10) == 1; });
}

// Filled in by the worker and read by the test only after calls reaches 1. stillConnected starts
// at -1, so a field never written shows up as a mismatch.
struct DisconnWatch {
  DWORD elapsed = 0;
  int stillConnected = -1;
  bool pipeKept = false;
};
std::atomic<DisconnWatch*> watch{nullptr};
int disconnWait = 0;

// After connecting, the worker marks inside and waits for release, so the test can make the client
// leave before the timed wait starts. It records the wait's length, the connection and the handle,
// then returns only once Stop has set m_stop.
void TimeWaitForDisconn(CPipeService* service) {
  if (!service->WaitForConn())
    return;
  SetEvent(board->inside);
  WaitForSingleObject(board->release, 10000); // the test decides when the wait begins
  DWORD start = GetTickCount();
  service->WaitForDisconn(disconnWait);
  DisconnWatch* w = watch;
  w->elapsed = GetTickCount() - start;
  w->stillConnected = service->Pipe()->IsConnected();
  w->pipeKept = service->Pipe()->m_pipe != nullptr;
  // Incremented after every field is written; the test's atomic read of calls therefore sees them
  // complete.
  ++board->calls;
  service->Pipe()->Disconnect();
  WaitForSingleObject(board->inside, 0);
  while (!service->m_stop)
    Sleep(5);
}

// Client stays: a wait of 1000 ms runs in full and the pipe stays connected with its handle.
// Client gone: a wait of 5000 ms returns well before 2.5 s.
TEST_F(PipeService, WaitForDisconnEndsWithTheTimeOrWhenTheClientIsGone) {
  struct {
    const char* what;
    bool clientLeaves;
    int ms;
    bool longWait;
  } cases[] = {{"client stays", false, 1000, true}, {"client gone", true, 5000, false}};
  for (const auto& c : cases) {
    std::string name = pipetest::UniqueName("disc");
    DisconnWatch w;
    watch = &w;
    disconnWait = c.ms;
    // The Board outlives each round, so its events and counter are reset before every case.
    ResetEvent(shared.inside);
    ResetEvent(shared.release);
    shared.calls = 0;
    RecordingService service(name.c_str(), 1, TimeWaitForDisconn);
    service.Start();
    CNamedPipe client;
    ASSERT_TRUE(ConnectClient(client, name)) << c.what;
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(shared.inside, 10000)) << c.what;
    if (c.clientLeaves)
      client.Disconnect();
    SetEvent(shared.release);
    ASSERT_TRUE(WaitUntil([&] { return shared.calls == 1; })) << c.what;
    if (c.longWait) {
      EXPECT_GE(w.elapsed, 900u) << c.what; // the whole second, in steps of 100 ms
      EXPECT_EQ(1, w.stillConnected) << c.what;
      EXPECT_TRUE(w.pipeKept) << c.what << ": the time running out does not disconnect";
    } else {
      EXPECT_LT(w.elapsed, 2500u) << c.what; // far below its 5 s
      EXPECT_EQ(0, w.stillConnected) << c.what;
    }
    EXPECT_EQ(1, service.Stop(5000, 0)) << c.what;
  }
}

void WaitForDisconnWhileStopping(CPipeService* service) {
  if (!service->WaitForConn())
    return;
  SetEvent(board->inside);
  service->WaitForDisconn(60000);
  ++board->calls;
}

// Stop cuts the 60 s wait short. The worker still returns normally (calls is 1), its pipe is
// disconnected, and the client soon finds itself disconnected too.
TEST_F(PipeService, WaitForDisconnDisconnectsWhenTheServiceStops) {
  std::string name = pipetest::UniqueName("stopd");
  RecordingService service(name.c_str(), 1, WaitForDisconnWhileStopping);
  service.Start();
  CNamedPipe client;
  ASSERT_TRUE(ConnectClient(client, name));
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(shared.inside, 10000));
  EXPECT_EQ(1, service.Stop(5000, 0));
  EXPECT_EQ(1, shared.calls.load());
  EXPECT_EQ(nullptr, service.m_pipes[0]->m_pipe);
  EXPECT_EQ(0, service.m_pipes[0]->m_state);
  EXPECT_TRUE(WaitUntil([&] { return !client.IsConnected(); }));
}

// From a thread that is no worker, GetId gives -1 and Pipe gives null, both before and after
// Start. Three slots make m_slotCount 3, while m_slotsUsed stays 0.
TEST_F(PipeService, GetIdAndPipeFromAThreadThatIsNoWorker) {
  std::string name = pipetest::UniqueName("id");
  RecordingService service(name.c_str(), 2, WaitBriefly, 3);
  EXPECT_EQ(-1, service.GetId());
  EXPECT_EQ(nullptr, service.Pipe());
  service.Start();
  EXPECT_EQ(-1, service.GetId());
  EXPECT_EQ(nullptr, service.Pipe());
  // The slots are the worker function's: the destructor frees what it finds there.
  service.m_slots[1] = malloc(16);
  EXPECT_EQ(3, service.m_slotCount);
  EXPECT_EQ(0, service.m_slotsUsed);
  service.SetConsole(&service);
  EXPECT_EQ(&service, service.m_console);
  EXPECT_EQ(1, service.Stop(5000, 0));
}

// The echo: each string received is sent back with "echo:" in front.
void Echo(CPipeService* service) {
  if (!service->WaitForConn())
    return;
  CNamedPipe* pipe = service->Pipe();
  char text[256];
  while (!service->m_stop && pipe->IsConnected()) {
    if (pipe->ReadString(text, 0)) {
      // "echo:" plus at most 255 characters and a terminator is 261 bytes, so the 300-byte reply
      // never truncates.
      char reply[300];
      snprintf(reply, sizeof reply, "echo:%s", text);
      pipe->WriteString(reply);
    } else {
      Sleep(1);
    }
  }
  pipe->Disconnect();
}

// Four clients run 20 rounds each against four workers. After Stop, the m_connections counts of
// all the pipes add up to the number of clients.
TEST_F(PipeService, EchoServiceServesSeveralClientsAtOnce) {
  const int kClients = 4;
  std::string name = pipetest::UniqueName("echo");
  RecordingService service(name.c_str(), kClients, Echo);
  service.Start();
  std::atomic<int> connected{0};
  std::atomic<int> failures{0};
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i) {
    // i is captured by value because the loop variable changes before the thread reads it.
    clients.emplace_back([&, i] {
      CNamedPipe client;
      if (!ConnectClient(client, name)) {
        ++failures;
        return;
      }
      ++connected;
      // Everyone is connected before anyone speaks: the workers serve them side by side.
      WaitUntil([&] { return connected == kClients; });
      for (int round = 0; round < 20; ++round) {
        char text[64], back[64], expected[80];
        snprintf(text, sizeof text, "client %d round %d", i, round);
        snprintf(expected, sizeof expected, "echo:%s", text);
        if (!client.WriteString(text) || !pipetest::WaitString(client, Family::Timed, back) ||
            strcmp(back, expected) != 0)
          ++failures;
      }
    });
  }
  for (std::thread& t : clients)
    t.join();
  EXPECT_EQ(kClients, connected.load());
  EXPECT_EQ(0, failures.load());
  EXPECT_EQ(1, service.Stop(5000, 0));
  int connections = 0;
  for (int worker = 0; worker < kClients; ++worker)
    connections += service.m_pipes[worker]->m_connections;
  EXPECT_EQ(kClients, connections);
}

} // namespace
