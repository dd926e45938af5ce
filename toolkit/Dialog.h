// Dialog.h - a modal dialog built from a numbered layout of the active resource module.
#pragma once
#include "toolkit/DataExchange.h"

#include <windows.h>

#include <string>

class Dialog {
public:
  explicit Dialog(UINT templateId, HWND parent = nullptr);
  virtual ~Dialog() = default;
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Shows the dialog and returns when it closes: IDOK, IDCANCEL, the value given to EndDialog,
  // or -1 when the layout could not be loaded.
  INT_PTR DoModal();
  // Closes the dialog with `result` once the current message is handled.
  void EndDialog(INT_PTR result);
  // Runs DoDataExchange to the window (false) or from it (true); false when a field failed.
  bool UpdateData(bool fromWindow = true);

  HWND GetSafeHwnd() const { return m_hWnd; }
  HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }
  // Shows or hides, enables or disables, or sets the text of control `id`.
  void ShowItem(int id, bool visible) const {
    ShowWindow(GetDlgItem(id), visible ? SW_SHOW : SW_HIDE);
  }
  void EnableItem(int id, bool enabled) const {
    EnableWindow(GetDlgItem(id), enabled ? TRUE : FALSE);
  }
  void SetItemText(int id, const std::string& text) const {
    SetDlgItemTextA(m_hWnd, id, text.c_str());
  }
  UINT TemplateId() const { return m_templateId; }

protected:
  // Runs one exchange to the window. Returns TRUE to let the dialog manager put the focus on
  // the first control, FALSE when the dialog has placed the focus itself.
  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(DataExchange& dx);
  // The OK button (or Enter with OK as the default button): exchange from the window, and
  // close with IDOK when it succeeds.
  virtual void OnOK();
  // The Cancel button, Escape or the close box: close with IDCANCEL, no exchange.
  virtual void OnCancel();
  // WM_COMMAND; return true when handled. IDOK and IDCANCEL reach OnOK/OnCancel only when
  // this returns false.
  virtual bool OnCommand(WORD id, WORD code, HWND control);
  // WM_NOTIFY; return true when handled, with `result` the message's result.
  virtual bool OnNotify(NMHDR* header, LRESULT& result);
  // WM_SYSCOMMAND; return true when handled, false for the default handling.
  virtual bool OnSysCommand(WPARAM command, LPARAM lParam);
  // WM_PAINT; return true when painted, false for the default painting.
  virtual bool OnPaint();
  // The image to show while the minimised window is dragged; null for the default.
  virtual HICON OnQueryDragIcon();
  // Any other message; return true when handled, with `result` the message's result.
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  HWND m_hWnd = nullptr;
  HWND m_parent;
  UINT m_templateId;

private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
};

// Registers the common controls (list view, up-down, ...) once per process.
void InitCommonControlsOnce();
