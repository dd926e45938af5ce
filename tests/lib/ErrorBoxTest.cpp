// ErrorBoxTest.cpp - the default reporter shows a real warning box: caption "Error", the
// operation's name as text, owned by the active window (Windows build only).
#include "tests/dbf/TableTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

struct SeenBox {
  HWND box = nullptr;
  HWND owner = nullptr;
  std::string caption, text;
  bool hasExclamation = false;
};
SeenBox seen;
UINT_PTR answerTimer = 0, giveUpTimer = 0;

BOOL CALLBACK FindBox(HWND window, LPARAM) {
  char cls[16] = "";
  GetClassNameA(window, cls, sizeof cls);
  if (std::string(cls) != "#32770" || !IsWindowVisible(window))
    return TRUE;
  seen.box = window;
  return FALSE;
}

// Runs inside the box's modal loop: notes what the box shows and presses OK.
void CALLBACK Answer(HWND, UINT, UINT_PTR, DWORD) {
  seen.box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindBox, 0);
  if (seen.box == nullptr)
    return;
  char buffer[256] = "";
  GetWindowTextA(seen.box, buffer, sizeof buffer);
  seen.caption = buffer;
  GetDlgItemTextA(seen.box, 0xFFFF, buffer, sizeof buffer);
  seen.text = buffer;
  seen.owner = GetWindow(seen.box, GW_OWNER);
  // The icon control is 0x14 on Windows and 0x440 under Wine; either shows the system's icon.
  HWND icon = GetDlgItem(seen.box, 0x14) ? GetDlgItem(seen.box, 0x14) : GetDlgItem(seen.box, 0x440);
  seen.hasExclamation =
      icon != nullptr && reinterpret_cast<HICON>(SendMessageA(icon, STM_GETICON, 0, 0)) ==
                             LoadIconA(nullptr, IDI_EXCLAMATION);
  KillTimer(nullptr, answerTimer);
  PostMessageA(GetDlgItem(seen.box, IDOK), BM_CLICK, 0, 0);
}

// A box that never appears or never closes must not hang the test.
void CALLBACK GiveUp(HWND, UINT, UINT_PTR, DWORD) {
  KillTimer(nullptr, giveUpTimer);
  EnumThreadWindows(GetCurrentThreadId(), FindBox, 0);
  if (seen.box != nullptr)
    PostMessageA(seen.box, WM_CLOSE, 0, 0);
}

TEST(DbfErrorBox, GoToAMissingRecordShowsTheWarningBoxOwnedByTheActiveWindow) {
  testsupport::ScratchPath path("box");
  const FIELD4INFO fields[] = {{"NAME", 'C', 5, 0}, {nullptr, 0, 0, 0}};
  CDatabase table;
  ASSERT_EQ(table.Create(path.c_str(), fields), 1);
  HWND owner = CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                               100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(owner, nullptr);
  SetActiveWindow(owner);
  answerTimer = SetTimer(nullptr, 0, 20, Answer);
  giveUpTimer = SetTimer(nullptr, 0, 10000, GiveUp);
  table.Go(5); // returns when the box is answered
  KillTimer(nullptr, answerTimer);
  KillTimer(nullptr, giveUpTimer);
  table.Close();
  EXPECT_EQ(seen.caption, "Error");
  EXPECT_EQ(seen.text, "CDatabase::Go");
  EXPECT_EQ(seen.owner, owner);
  EXPECT_TRUE(seen.hasExclamation);
  DestroyWindow(owner);
}

} // namespace
