// InstallerProbe.cpp - what the installer test asks of Windows itself inside the test prefix:
// start the program from its shortcut as Explorer does, close it, and read a file's version
// resource. One command per run; results go to stdout as "key value" lines.
#include <windows.h>

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/testing/ProcessWindow.h"

namespace {

const DWORD kStartTimeoutMs = 60000;

// The program's main window: its only visible top-level window without an owner. Its title
// depends on the language, so the process tells which it is.
HWND FindProgramWindow(DWORD processId) {
  return testing_windows::FindProcessWindow(
      processId, [](HWND window) { return GetWindow(window, GW_OWNER) == nullptr; });
}

// Reads the shortcut through the shell's own link object and starts its target in its "Start
// in" folder, as Explorer does; Wine's ShellExecuteEx gives no process handle for a link.
bool StartShortcut(const char* shortcut, PROCESS_INFORMATION& started) {
  if (FAILED(CoInitialize(nullptr)))
    return false;
  IShellLinkA* link = nullptr;
  IPersistFile* file = nullptr;
  char target[MAX_PATH] = "";
  char folder[MAX_PATH] = "";
  char arguments[1024] = "";
  wchar_t wide[MAX_PATH] = L"";
  MultiByteToWideChar(CP_ACP, 0, shortcut, -1, wide, MAX_PATH);
  bool read = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IShellLinkA, reinterpret_cast<void**>(&link))) &&
              SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
              SUCCEEDED(file->Load(wide, STGM_READ)) &&
              SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, 0)) &&
              SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH)) &&
              SUCCEEDED(link->GetArguments(arguments, sizeof arguments));
  if (file != nullptr)
    file->Release();
  if (link != nullptr)
    link->Release();
  CoUninitialize();
  if (!read) {
    std::printf("error the shortcut %s cannot be read\n", shortcut);
    return false;
  }
  std::printf("target %s\n", target);
  std::printf("folder %s\n", folder);
  std::string commandLine = std::string("\"") + target + "\" " + arguments;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  if (!CreateProcessA(target, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                      folder[0] != '\0' ? folder : nullptr, &startup, &started)) {
    std::printf("error CreateProcess %s: %lu\n", target, GetLastError());
    return false;
  }
  CloseHandle(started.hThread);
  return true;
}

// Starts the program from its shortcut, waits until its window shows and has handled its first
// messages, then prints the process and the window's title and place.
int Start(const char* shortcut) {
  PROCESS_INFORMATION info = {};
  if (!StartShortcut(shortcut, info))
    return 1;
  WaitForInputIdle(info.hProcess, kStartTimeoutMs);
  DWORD processId = info.dwProcessId;
  HWND window = nullptr;
  // The dialog shows itself when its modal loop first runs idle, just after the process does.
  for (DWORD waited = 0; window == nullptr && waited < kStartTimeoutMs; waited += 50) {
    if (WaitForSingleObject(info.hProcess, 50) == WAIT_OBJECT_0) {
      DWORD code = 0;
      GetExitCodeProcess(info.hProcess, &code);
      std::printf("error the program ended with %lu before its window showed\n", code);
      return 1;
    }
    window = FindProgramWindow(processId);
  }
  if (window == nullptr) {
    std::printf("error no window within %lu ms\n", kStartTimeoutMs);
    return 1;
  }
  // Returns once the program's thread is back in its message loop, its first paint done.
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_BLOCK, kStartTimeoutMs, &ignored);
  RECT rect = {};
  GetWindowRect(window, &rect);
  char title[256] = "";
  GetWindowTextA(window, title, sizeof title);
  std::printf("pid %lu\n", processId);
  std::printf("title %s\n", title);
  std::printf("rect %ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left,
              rect.bottom - rect.top);
  CloseHandle(info.hProcess);
  return 0;
}

// Closes the program's window as its close box does and waits until the program has ended.
int Close(DWORD processId) {
  HWND window = FindProgramWindow(processId);
  if (window == nullptr) {
    std::printf("error no window of process %lu\n", processId);
    return 1;
  }
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
  PostMessageA(window, WM_CLOSE, 0, 0);
  DWORD result = process != nullptr ? WaitForSingleObject(process, kStartTimeoutMs) : WAIT_FAILED;
  if (process != nullptr)
    CloseHandle(process);
  std::printf("closed %s\n", result == WAIT_OBJECT_0 ? "yes" : "no");
  return result == WAIT_OBJECT_0 ? 0 : 1;
}

// The strings of the version resource that the uninstall entry must repeat.
int Version(const char* file) {
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(file, &handle);
  std::string data(size, '\0');
  if (size == 0 || !GetFileVersionInfoA(file, 0, size, &data[0])) {
    std::printf("error no version resource in %s (%lu)\n", file, GetLastError());
    return 1;
  }
  for (const char* name : {"CompanyName", "ProductVersion", "FileVersion", "FileDescription"}) {
    std::string path = std::string("\\StringFileInfo\\040904E4\\") + name;
    char* value = nullptr;
    UINT length = 0;
    if (VerQueryValueA(&data[0], path.c_str(), reinterpret_cast<void**>(&value), &length))
      std::printf("%s %s\n", name, value);
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  std::string command = argc > 1 ? argv[1] : "";
  if (command == "start" && argc == 3)
    return Start(argv[2]);
  if (command == "close" && argc == 3)
    return Close(std::strtoul(argv[2], nullptr, 10));
  if (command == "version" && argc == 3)
    return Version(argv[2]);
  std::fprintf(stderr, "usage: installer_probe start SHORTCUT | close PROCESS-ID | version FILE\n");
  return 2;
}
