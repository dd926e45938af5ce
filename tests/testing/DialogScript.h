// DialogScript.h - runs test steps inside the modal loops of dialogs and message boxes.
// A thread timer is dispatched by every modal loop of the thread, so each tick can run the
// next step on the user-interface thread while DoModal (or a nested box) is open.
// Tests that show the main window register with PROPERTIES RESOURCE_LOCK main-window: a start
// of the program in another test finds a window by that title and hands over to it.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class DialogScript {
public:
  // A step returns true when it is done; false runs it again on the next tick (waiting for a
  // dialog to appear, for example).
  using Step = std::function<bool()>;

  // `timeoutMs` counts from the first tick, that is from the first modal loop.
  explicit DialogScript(unsigned timeoutMs = 10000);
  ~DialogScript();
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  // Adds a step; steps run in order, one per tick at most.
  DialogScript& Then(Step step);
  // Adds a step that always succeeds.
  DialogScript& Do(std::function<void()> action);
  // Starts ticking; call before DoModal (or whatever opens the first dialog).
  void Start();
  // All steps ran.
  bool Finished() const { return m_next == m_steps.size(); }
  // The time-out struck: every dialog of the thread was cancelled.
  bool TimedOut() const { return m_timedOut; }
  // What the script was waiting for when it timed out.
  std::string Failure() const;

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void RunStep();

  std::vector<Step> m_steps;
  size_t m_next = 0;
  unsigned m_timeoutMs;
  DWORD m_started = 0;
  bool m_ticking = false;
  UINT_PTR m_timer = 0;
  bool m_timedOut = false;
  bool m_running = false;
};

// The dialog the user could act on: the last-created visible, enabled dialog (#32770) of this
// thread, which is the innermost of nested modal dialogs and message boxes; null when none.
HWND ActiveDialog();
// The visible dialog of this thread whose caption is `caption`, or null.
HWND FindDialog(const std::string& caption);
// The text of control `id` of `dialog`; a message box's text is control 0xFFFF.
std::string ItemText(HWND dialog, int id);
// Presses button `id` as a click would, after the current step has returned.
void Click(HWND dialog, int id);
// Chooses `row` of combo `id` and sends CBN_SELCHANGE, as a user's choice does.
void ChooseComboRow(HWND dialog, int id, int row);
// Types `text` into field `id` (its text replaced), sending EN_CHANGE as typing does.
void SetItemText(HWND dialog, int id, const std::string& text);
// Cancels every dialog of this thread, innermost first.
void CancelAllDialogs();
