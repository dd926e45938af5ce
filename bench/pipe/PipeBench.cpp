// PipeBench.cpp - round trips per second of short strings through a CPipeService echo with 1, 4
// and 16 clients, beside the same exchange over bare Win32 pipe calls, in one run.
//   pipe_bench [seconds per measurement, default 2]
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "lib/CNamedPipe.h"
#include "lib/CPipeService.h"

namespace {

const char kMessage[] = "ping 0123456789";

// The service's worker function: echoes every string back. The class polls by design, so an
// idle worker yields the processor between looks.
void Echo(CPipeService* service) {
  if (!service->WaitForConn())
    return;
  CNamedPipe* pipe = service->Pipe();
  char text[256];
  while (!service->m_stop && pipe->IsConnected()) {
    if (pipe->ReadString(text, 0))
      pipe->WriteString(text);
    else
      Sleep(0);
  }
  pipe->Disconnect();
}

// Runs `clients` threads, each doing `exchange` until the time is up once all are connected,
// then `hangUp`; returns the round trips per second of all of them together.
template <typename Connect, typename Exchange, typename HangUp>
double Measure(int clients, double seconds, Connect connect, Exchange exchange, HangUp hangUp) {
  std::atomic<int> ready{0};
  std::atomic<bool> go{false}, stop{false};
  std::atomic<long long> total{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < clients; ++i) {
    threads.emplace_back([&] {
      auto end = connect();
      ++ready;
      while (!go)
        Sleep(1);
      long long count = 0;
      while (!stop && exchange(end))
        ++count;
      total += count;
      hangUp(end);
    });
  }
  while (ready < clients)
    Sleep(1);
  LARGE_INTEGER frequency, begin, finish;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&begin);
  go = true;
  Sleep(static_cast<DWORD>(seconds * 1000));
  stop = true;
  for (std::thread& t : threads)
    t.join();
  QueryPerformanceCounter(&finish);
  double elapsed = double(finish.QuadPart - begin.QuadPart) / double(frequency.QuadPart);
  return double(total.load()) / elapsed;
}

double ServiceRoundTrips(int clients, double seconds, const std::string& name) {
  CPipeService service(name.c_str(), clients, reinterpret_cast<void*>(Echo), 0);
  service.Start();
  double rate = Measure(
      clients, seconds,
      [&] {
        CNamedPipe* client = new CNamedPipe;
        client->InitClient(nullptr, name.c_str());
        while (!client->Connect(clients, nullptr, 10))
          Sleep(10);
        return client;
      },
      [](CNamedPipe* client) {
        char text[sizeof kMessage] = {};
        std::string message = kMessage;
        if (!client->WriteString(&message[0]))
          return false;
        while (!client->ReadString(text, nullptr, 0))
          Sleep(0);
        return strcmp(text, kMessage) == 0;
      },
      [](CNamedPipe* client) { delete client; });
  service.Stop(5000, 1);
  return rate;
}

// The same exchange with blocking byte pipes: ReadFile and WriteFile, one server thread each.
double BareRoundTrips(int clients, double seconds, const std::string& name) {
  std::string path = "\\\\.\\PIPE\\" + name;
  std::vector<std::thread> servers;
  for (int i = 0; i < clients; ++i) {
    servers.emplace_back([&] {
      HANDLE pipe = CreateNamedPipeA(path.c_str(), PIPE_ACCESS_DUPLEX,
                                     PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT,
                                     static_cast<DWORD>(clients), 4096, 4096, 1000, nullptr);
      ConnectNamedPipe(pipe, nullptr);
      char buffer[256];
      DWORD got = 0, put = 0;
      while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0 &&
             WriteFile(pipe, buffer, got, &put, nullptr)) {
      }
      DisconnectNamedPipe(pipe);
      CloseHandle(pipe);
    });
  }
  double rate = Measure(
      clients, seconds,
      [&] {
        HANDLE pipe;
        while ((pipe = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                   OPEN_EXISTING, 0, nullptr)) == INVALID_HANDLE_VALUE)
          Sleep(10);
        return pipe;
      },
      [](HANDLE pipe) {
        char text[sizeof kMessage];
        DWORD put = 0, got = 0, have = 0;
        if (!WriteFile(pipe, kMessage, sizeof kMessage, &put, nullptr))
          return false;
        while (have < sizeof kMessage) {
          if (!ReadFile(pipe, text + have, sizeof kMessage - have, &got, nullptr) || got == 0)
            return false;
          have += got;
        }
        return memcmp(text, kMessage, sizeof kMessage) == 0;
      },
      [](HANDLE pipe) { CloseHandle(pipe); }); // the server thread sees the end and stops
  for (std::thread& t : servers)
    t.join();
  return rate;
}

} // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? atof(argv[1]) : 2.0;
  if (seconds <= 0)
    seconds = 2.0;
  printf("Round trips per second of a %u-byte string (echo), %.1f s each\n",
         static_cast<unsigned>(sizeof kMessage), seconds);
  printf("%8s %16s %16s\n", "clients", "CPipeService", "bare Win32");
  int serial = 0;
  for (int clients : {1, 4, 16}) {
    char name[40];
    snprintf(name, sizeof name, "ztbench_%lu_%d", GetCurrentProcessId(), ++serial);
    double service = ServiceRoundTrips(clients, seconds, name);
    snprintf(name, sizeof name, "ztbench_%lu_%d", GetCurrentProcessId(), ++serial);
    double bare = BareRoundTrips(clients, seconds, name);
    printf("%8d %16.0f %16.0f\n", clients, service, bare);
    fflush(stdout);
  }
  return 0;
}
