// DialogScript.cpp - the timer-driven test script and helpers to find and press dialogs.
#include "tests/testing/DialogScript.h"

#include "toolkit/Control.h"

namespace {
DialogScript* current = nullptr; // the script of this (single) user-interface thread

bool IsDialog(HWND window) {
  char className[16] = "";
  GetClassNameA(window, className, sizeof className);
  return lstrcmpA(className, "#32770") == 0;
}

BOOL CALLBACK AddDialog(HWND window, LPARAM list) {
  if (IsDialog(window) && IsWindowVisible(window))
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

std::vector<HWND> ThreadDialogs() {
  std::vector<HWND> dialogs;
  EnumThreadWindows(GetCurrentThreadId(), AddDialog, reinterpret_cast<LPARAM>(&dialogs));
  return dialogs;
}
} // namespace

DialogScript::DialogScript(unsigned timeoutMs) : m_timeoutMs(timeoutMs) {}

DialogScript::~DialogScript() {
  if (m_timer)
    KillTimer(nullptr, m_timer);
  if (current == this)
    current = nullptr;
}

DialogScript& DialogScript::Then(Step step) {
  m_steps.push_back(std::move(step));
  return *this;
}

DialogScript& DialogScript::Do(std::function<void()> action) {
  return Then([action] {
    action();
    return true;
  });
}

void DialogScript::Start() {
  current = this;
  m_ticking = false;
  m_timer = SetTimer(nullptr, 0, 15, Tick);
}

std::string DialogScript::Failure() const {
  if (!m_timedOut)
    return std::string();
  return "timed out at step " + std::to_string(m_next + 1) + " of " +
         std::to_string(m_steps.size());
}

void CALLBACK DialogScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (current)
    current->RunStep();
}

void DialogScript::RunStep() {
  // A step may open a nested modal loop (a message box); its ticks must not re-enter.
  if (m_timedOut) {
    // Keep cancelling: a dialog may open in place of the one just cancelled.
    CancelAllDialogs();
    return;
  }
  if (m_running || Finished())
    return;
  // The time runs from the first tick, once a modal loop runs: how long a busy machine takes
  // to build the first dialog is no part of the script.
  if (!m_ticking) {
    m_ticking = true;
    m_started = GetTickCount();
  }
  if (GetTickCount() - m_started > m_timeoutMs) {
    m_timedOut = true;
    CancelAllDialogs();
    return;
  }
  m_running = true;
  bool done = m_steps[m_next]();
  m_running = false;
  if (done)
    ++m_next;
}

HWND ActiveDialog() {
  HWND found = nullptr;
  // A modal loop disables the window that owns it, so only the innermost one is enabled.
  for (HWND dialog : ThreadDialogs()) {
    if (IsWindowEnabled(dialog)) {
      found = dialog;
      break;
    }
  }
  return found;
}

HWND FindDialog(const std::string& caption) {
  for (HWND dialog : ThreadDialogs()) {
    if (WindowText(dialog) == caption)
      return dialog;
  }
  return nullptr;
}

std::string ItemText(HWND dialog, int id) {
  return WindowText(GetDlgItem(dialog, id));
}

void Click(HWND dialog, int id) {
  PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

void ChooseComboRow(HWND dialog, int id, int row) {
  HWND combo = GetDlgItem(dialog, id);
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

void SetItemText(HWND dialog, int id, const std::string& text) {
  SetDlgItemTextA(dialog, id, text.c_str());
}

void CancelAllDialogs() {
  for (HWND dialog : ThreadDialogs())
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}
