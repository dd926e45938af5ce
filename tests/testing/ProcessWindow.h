// ProcessWindow.h - finding a program's window from another process, for the tests, the
// installer probe and the opening benchmark that start ztsched.exe and look at it.
#pragma once
#include <windows.h>

namespace testing_windows {

struct WindowSearch {
  DWORD processId;
  bool (*accept)(HWND);
  HWND found;
};

inline BOOL CALLBACK MatchProcessWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<WindowSearch*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window) ||
      (search->accept && !search->accept(window)))
    return TRUE;
  search->found = window;
  return FALSE;
}

// The first visible top-level window of the process that `accept` takes (any, without one);
// null when there is none yet.
inline HWND FindProcessWindow(DWORD processId, bool (*accept)(HWND) = nullptr) {
  WindowSearch search = {processId, accept, nullptr};
  EnumWindows(MatchProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

} // namespace testing_windows
