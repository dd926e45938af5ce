// Control.h - base of the control wrappers: a window handle bound to a dialog control.
#pragma once
#include <windows.h>

#include <string>

class Control {
public:
  void Attach(HWND window) { m_hWnd = window; }
  HWND GetSafeHwnd() const { return m_hWnd; }

  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return SendMessageA(m_hWnd, message, wParam, lParam);
  }
  void Show(bool visible) const { ShowWindow(m_hWnd, visible ? SW_SHOW : SW_HIDE); }
  bool IsVisible() const { return IsWindowVisible(m_hWnd) != FALSE; }
  void Enable(bool enabled) const { EnableWindow(m_hWnd, enabled ? TRUE : FALSE); }
  bool IsEnabled() const { return IsWindowEnabled(m_hWnd) != FALSE; }
  void SetFocus() const { ::SetFocus(m_hWnd); }
  void SetText(const std::string& text) const { SetWindowTextA(m_hWnd, text.c_str()); }
  std::string GetText() const;

protected:
  HWND m_hWnd = nullptr;
};

// The text of any window.
std::string WindowText(HWND window);
