// SecondStartTest.cpp - the real ztsched.exe: a second start finds the first one's window,
// brings it to the front and ends with status 0; a refused argument is named in a warning.
#include "tests/app/AppFixture.h"
#include "tests/testing/ProcessWindow.h"

#include <windows.h>

#include <string>

namespace {

using testing_windows::FindProcessWindow;

PROCESS_INFORMATION Launch(const std::string& exe, const std::string& folder,
                           const std::string& arguments = "") {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  std::string commandLine = "\"" + exe + "\" " + arguments;
  EXPECT_TRUE(CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                             folder.c_str(), &startup, &process))
      << exe << ": " << GetLastError();
  return process;
}

// Handles this thread's messages while it waits: the hand-over deactivates a window of this
// thread, and the program doing it waits until that window has answered.
void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// Waits for `process` to end, handling messages meanwhile; false after `ms` milliseconds.
bool WaitForExit(HANDLE process, DWORD ms) {
  DWORD start = GetTickCount();
  for (;;) {
    DWORD elapsed = GetTickCount() - start;
    if (elapsed >= ms)
      return false;
    DWORD woke = MsgWaitForMultipleObjects(1, &process, FALSE, ms - elapsed, QS_ALLINPUT);
    if (woke == WAIT_OBJECT_0)
      return true;
    PumpMessages();
  }
}

// The foreground window once `window` has become it, or whatever it is after `ms`
// milliseconds. Polled: the activation happens in the other process, which tells nobody.
HWND ForegroundBecomes(HWND window, DWORD ms) {
  DWORD start = GetTickCount();
  while (GetForegroundWindow() != window && GetTickCount() - start < ms) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    PumpMessages();
  }
  return GetForegroundWindow();
}

DWORD ExitCode(HANDLE process) {
  DWORD code = 12345;
  GetExitCodeProcess(process, &code);
  return code;
}

TEST(SecondStart, FindsTheFirstWindowBringsItForwardAndEnds) {
  TempFolder work;
  std::string exe = WindowsPath(ZTSCHED_EXE);
  PROCESS_INFORMATION first = Launch(exe, work.Path());
  ASSERT_NE(first.hProcess, nullptr);
  // Idle once its modal loop waits for input, so its window exists.
  ASSERT_EQ(WaitForInputIdle(first.hProcess, 20000), 0u);
  HWND window = FindProcessWindow(first.dwProcessId);
  ASSERT_NE(window, nullptr);
  // This prefix has no mailbox table: the opening says so before the window shows.
  char boxCaption[64] = "";
  GetWindowTextA(window, boxCaption, sizeof boxCaption);
  if (std::string(boxCaption) == "Error !") {
    PostMessageA(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
    HWND box = window;
    DWORD start = GetTickCount();
    do {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      window = FindProcessWindow(first.dwProcessId);
    } while ((!window || window == box) && GetTickCount() - start < 20000);
    ASSERT_NE(window, nullptr);
  }
  char title[128] = "";
  GetWindowTextA(window, title, sizeof title);
  EXPECT_STREQ(title, "Quorvane Scheduler");

  // Another window in front, so that the hand-over shows.
  HWND other = CreateWindowExA(0, "STATIC", "in front", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                               100, nullptr, nullptr, nullptr, nullptr);
  SetForegroundWindow(other);
  EXPECT_EQ(ForegroundBecomes(other, 5000), other);

  PROCESS_INFORMATION second = Launch(exe, work.Path());
  ASSERT_NE(second.hProcess, nullptr);
  ASSERT_TRUE(WaitForExit(second.hProcess, 20000));
  EXPECT_EQ(ExitCode(second.hProcess), 0u);
  EXPECT_EQ(ForegroundBecomes(window, 5000), window);
  EXPECT_EQ(WaitForSingleObject(first.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));

  // Exit ends the first one, with status 0 as well.
  PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  EXPECT_EQ(WaitForSingleObject(first.hProcess, 20000), WAIT_OBJECT_0);
  EXPECT_EQ(ExitCode(first.hProcess), 0u);
  if (WaitForSingleObject(first.hProcess, 0) != WAIT_OBJECT_0)
    TerminateProcess(first.hProcess, 1);
  DestroyWindow(other);
  for (PROCESS_INFORMATION* p : {&first, &second}) {
    CloseHandle(p->hThread);
    CloseHandle(p->hProcess);
  }
}

// The text of control `id` of a window of another process.
std::string OtherProcessText(HWND window, int id) {
  char text[512] = "";
  SendDlgItemMessageA(window, id, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

TEST(SecondStart, RefusedArgumentOfTheRealProgramIsNamedInAWarning) {
  TempFolder work;
  PROCESS_INFORMATION program =
      Launch(WindowsPath(ZTSCHED_EXE), work.Path(), "/switch abcdefghijklmnopqrstuvwxyz");
  ASSERT_NE(program.hProcess, nullptr);
  // The box is the program's only window: idle means it is up.
  ASSERT_EQ(WaitForInputIdle(program.hProcess, 20000), 0u);
  HWND window = FindProcessWindow(program.dwProcessId);
  ASSERT_NE(window, nullptr);
  char caption[64] = "";
  GetWindowTextA(window, caption, sizeof caption);
  EXPECT_STREQ(caption, "Error !");
  EXPECT_EQ(OtherProcessText(window, 0xFFFF),
            "The plan name abcdefghijklmnopqrstuvwxyz is too long (at most 15 characters) !");
  PostMessageA(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
  EXPECT_EQ(WaitForSingleObject(program.hProcess, 20000), WAIT_OBJECT_0);
  EXPECT_EQ(ExitCode(program.hProcess), 0u);
  if (WaitForSingleObject(program.hProcess, 0) != WAIT_OBJECT_0)
    TerminateProcess(program.hProcess, 1);
  CloseHandle(program.hThread);
  CloseHandle(program.hProcess);
}

} // namespace
