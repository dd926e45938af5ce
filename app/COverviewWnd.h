// COverviewWnd.h - the plan overview: a resizable window beside the main window that draws
// the current plan's week grid or year strip, follows the plan while open, closes on Escape.
#pragma once

#include <windows.h>

#include "overview/OverviewScene.h"

class COverviewWnd {
public:
  // Opens the window owned by `owner`, or brings the open one to the front.
  void Open(HWND owner);
  // Draws the current plan again when the window is open; does nothing otherwise.
  void Refresh();
  HWND GetSafeHwnd() const { return m_hWnd; }
  const Scene& CurrentScene() const { return m_scene; }

private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void BuildScene();
  void Paint(HDC dc, const RECT& client) const;

  HWND m_hWnd = nullptr;
  Scene m_scene;
};

// The one overview of the process.
inline COverviewWnd planOverview;
