// TestProcess.h - starting a helper program of the tests (from the test's own folder) and
// collecting its exit code.
#pragma once

#include <windows.h>

#include <string>

namespace testproc {

struct Process {
  HANDLE handle = nullptr;
};

// The folder of the running test program, with a trailing backslash.
inline std::string OwnFolder() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string text(path, length);
  return text.substr(0, text.find_last_of("\\/") + 1);
}

// `program` is a path, or a name in the test's own folder.
inline Process Start(const std::string& program, const std::string& args) {
  bool path = program.find_first_of("\\/:") != std::string::npos;
  std::string command = "\"" + (path ? program : OwnFolder() + program) + "\" " + args;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  Process process;
  if (CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                     &info)) {
    CloseHandle(info.hThread);
    process.handle = info.hProcess;
  }
  return process;
}

// The exit code, or -1 when the program did not start or did not end in time (it is then
// ended, so no helper outlives its test).
inline int Finish(Process& process, DWORD timeoutMs) {
  if (!process.handle)
    return -1;
  DWORD code = static_cast<DWORD>(-1);
  if (WaitForSingleObject(process.handle, timeoutMs) == WAIT_OBJECT_0)
    GetExitCodeProcess(process.handle, &code);
  else
    TerminateProcess(process.handle, 99);
  CloseHandle(process.handle);
  process.handle = nullptr;
  return static_cast<int>(code);
}

} // namespace testproc
