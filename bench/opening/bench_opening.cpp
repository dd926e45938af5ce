// bench_opening - times ztsched.exe from its start until its main window shows and until the
// window's entry list holds the plan's rows, against starting a program that ends at once:
//   bench_opening ZTSCHED.EXE PLAN [REPEATS]
//   bench_opening --noop   (ends at once: the floor of a process start)
#include "resources/resource.h"
#include "tests/testing/ProcessWindow.h"

#include <windows.h>
// after windows.h, which it builds on
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER count;
  QueryPerformanceCounter(&count);
  return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The main window: the one with the entry list (a message box may come first).
bool IsMainWindow(HWND window) {
  return GetDlgItem(window, IDC_ENTRY_LIST) != nullptr;
}

bool Start(const std::string& commandLine, PROCESS_INFORMATION& process) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  return CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process) != 0;
}

struct Opening {
  double shown = 0;  // seconds until the main window is visible
  double listed = 0; // seconds until its entry list holds rows
};

// One start of the program; polled, as nothing tells another process when a list fills.
bool OpenOnce(const std::string& commandLine, Opening& opening) {
  PROCESS_INFORMATION process;
  double start = Now();
  if (!Start(commandLine, process))
    return false;
  HWND window = nullptr;
  bool listed = false;
  while (Now() - start < 60) {
    if (!window) {
      window = testing_windows::FindProcessWindow(process.dwProcessId, IsMainWindow);
      if (window)
        opening.shown = Now() - start;
    }
    if (window && SendMessageA(GetDlgItem(window, IDC_ENTRY_LIST), LVM_GETITEMCOUNT, 0, 0) > 0) {
      opening.listed = Now() - start;
      listed = true;
      break;
    }
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0)
      break; // ended before it listed anything
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return listed;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--noop")
    return 0;
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_opening ZTSCHED.EXE PLAN [REPEATS]\n");
    return 2;
  }
  const int repeats = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, sizeof self);
  std::vector<double> floor, shown, listed;
  for (int i = 0; i < repeats; ++i) {
    PROCESS_INFORMATION process;
    double start = Now();
    if (!Start(std::string("\"") + self + "\" --noop", process))
      return 1;
    WaitForSingleObject(process.hProcess, INFINITE);
    floor.push_back(Now() - start);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    Opening opening;
    if (!OpenOnce(std::string("\"") + argv[1] + "\" " + argv[2], opening)) {
      std::fprintf(stderr, "bench_opening: the window never listed %s\n", argv[2]);
      return 1;
    }
    shown.push_back(opening.shown);
    listed.push_back(opening.listed);
  }
  std::printf("process start and end (floor): %.0f ms\n", Median(floor) * 1e3);
  std::printf("main window shown:             %.0f ms\n", Median(shown) * 1e3);
  std::printf("plan listed:                   %.0f ms (median of %d; best %.0f ms)\n",
              Median(listed) * 1e3, repeats, *std::min_element(listed.begin(), listed.end()) * 1e3);
  return 0;
}
