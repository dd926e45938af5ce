// Shows every dialog layout of one resource module in turn, for a script to photograph.
// render_dialogs.exe [language library]: without an argument the built-in layouts are shown.
// For each view it prints "VIEW name left top right bottom" (screen pixels, frame included) once
// the dialog is painted, then waits for a line on standard input before going to the next one;
// "DONE" follows the last. The main window and the entry dialogs are also shown in the states
// that the program puts them in, with the texts it sets at run time, so that those can be seen
// to fit.
#include "resources/resource.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

HINSTANCE module;

std::string Text(UINT id, const char* arg = "") {
  char buffer[512];
  int n = LoadStringA(module, id, buffer, sizeof buffer);
  std::string text(buffer, n > 0 ? static_cast<size_t>(n) : 0);
  for (size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at))
    text.replace(at, 2, arg), at += std::string(arg).size();
  return text;
}

void Show(HWND dlg, std::initializer_list<int> ids, bool show) {
  for (int id : ids)
    ShowWindow(GetDlgItem(dlg, id), show ? SW_SHOWNA : SW_HIDE);
}

void SetText(HWND dlg, int id, const std::string& text) {
  SetDlgItemTextA(dlg, id, text.c_str());
}

void Columns(HWND dlg, std::initializer_list<UINT> ids) {
  HWND list = GetDlgItem(dlg, IDC_ENTRY_LIST);
  int column = 0;
  for (UINT id : ids) {
    std::string title = Text(id);
    LVCOLUMNA c{};
    c.mask = LVCF_TEXT | LVCF_WIDTH;
    c.cx = 90;
    c.pszText = &title[0];
    SendMessageA(list, LVM_INSERTCOLUMNA, column++, reinterpret_cast<LPARAM>(&c));
  }
}

// The main window's panel for a text-or-mailbox plan showing the mailbox number.
void MainMailbox(HWND d) {
  SetText(d, IDC_PLAN_GROUP, Text(IDS_WEEKPLAN_TITLE, "aa_demo.ztw"));
  Show(d,
       {IDC_START_GROUP_RADIO, IDC_START_KEY_RADIO, IDC_START_OFFSET_RADIO, IDC_EDIT_OFFSET_BUTTON,
        IDC_DEFAULT_KEY_COMBO, IDC_DEFAULT_GROUP_COMBO, IDC_USE_DEFAULT_RADIO,
        IDC_CHECK_WEEKPLAN_RADIO, IDC_DEFAULT_TEXT_EDIT, IDC_OFFSET_DEFAULT_LABEL},
       false);
  Show(d,
       {IDC_SET_BUTTON, IDC_DEFAULT_MAILBOX_EDIT, IDC_DEFAULT_MAILBOX_SPIN, IDC_TEXT_RADIO,
        IDC_MAILBOX_RADIO, IDC_DEFAULT_LABEL},
       true);
  SetText(d, IDC_DEFAULT_LABEL, Text(IDS_DEFAULT_MAILBOX));
  CheckDlgButton(d, IDC_MAILBOX_RADIO, BST_CHECKED);
  SetDlgItemInt(d, IDC_DEFAULT_MAILBOX_EDIT, 10, FALSE);
  Columns(d, {IDS_COL_WEEKDAY, IDS_COL_BEGIN, IDS_COL_END, IDS_COL_MAILBOX});
}

// Alarm week plan started by alarm key: label, key selector, start radios.
void MainAlarmWeek(HWND d) {
  SetText(d, IDC_PLAN_GROUP, Text(IDS_WEEKPLAN_TITLE, "zta_demo.ztw"));
  SetText(d, IDC_START_OFFSET_RADIO, Text(IDS_OFFSET_AT_NIGHT, "100"));
  Show(d,
       {IDC_DEFAULT_TEXT_EDIT, IDC_OFFSET_DEFAULT_LABEL, IDC_TEXT_RADIO, IDC_MAILBOX_RADIO,
        IDC_DEFAULT_MAILBOX_EDIT, IDC_DEFAULT_MAILBOX_SPIN, IDC_SET_BUTTON, IDC_USE_DEFAULT_RADIO,
        IDC_CHECK_WEEKPLAN_RADIO, IDC_DEFAULT_GROUP_COMBO},
       false);
  Show(d,
       {IDC_DEFAULT_LABEL, IDC_START_GROUP_RADIO, IDC_START_KEY_RADIO, IDC_START_OFFSET_RADIO,
        IDC_EDIT_OFFSET_BUTTON, IDC_DEFAULT_KEY_COMBO},
       true);
  SetText(d, IDC_DEFAULT_LABEL, Text(IDS_DEFAULT_ALARMKEY));
  EnableWindow(GetDlgItem(d, IDC_EDIT_OFFSET_BUTTON), FALSE);
  CheckDlgButton(d, IDC_START_KEY_RADIO, BST_CHECKED);
  std::string row = "12  " + Text(IDS_NO_NAME_DEFINED);
  SetText(d, IDC_DEFAULT_KEY_COMBO, row);
  Columns(d, {IDS_COL_WEEKDAY, IDS_COL_BEGIN, IDS_COL_END, IDS_ALARMKEY_LABEL});
}

// Alarm schedule plan started by alarm group, with the two default-action radios.
void MainAlarmSchedule(HWND d) {
  MainAlarmWeek(d);
  SetText(d, IDC_PLAN_GROUP, Text(IDS_SCHEDULEPLAN_TITLE, "zta_demo.zth"));
  SetText(d, IDC_START_OFFSET_RADIO, Text(IDS_OFFSET_ON_HOLIDAY, "9999"));
  Show(d, {IDC_DEFAULT_LABEL, IDC_DEFAULT_KEY_COMBO}, false);
  Show(d, {IDC_USE_DEFAULT_RADIO, IDC_CHECK_WEEKPLAN_RADIO, IDC_DEFAULT_GROUP_COMBO}, true);
  CheckDlgButton(d, IDC_START_KEY_RADIO, BST_UNCHECKED);
  CheckDlgButton(d, IDC_START_GROUP_RADIO, BST_CHECKED);
  CheckDlgButton(d, IDC_USE_DEFAULT_RADIO, BST_CHECKED);
  SetText(d, IDC_DEFAULT_GROUP_COMBO, Text(IDS_NO_VALID_GROUP));
}

// Alarm schedule plan with the offset: only the offset label in the default place.
void MainOffset(HWND d) {
  MainAlarmSchedule(d);
  Show(d, {IDC_USE_DEFAULT_RADIO, IDC_CHECK_WEEKPLAN_RADIO, IDC_DEFAULT_GROUP_COMBO}, false);
  Show(d, {IDC_OFFSET_DEFAULT_LABEL}, true);
  SetText(d, IDC_OFFSET_DEFAULT_LABEL, Text(IDS_DEFAULT_CHECK_WEEKPLAN));
  EnableWindow(GetDlgItem(d, IDC_EDIT_OFFSET_BUTTON), TRUE);
  CheckDlgButton(d, IDC_START_GROUP_RADIO, BST_UNCHECKED);
  CheckDlgButton(d, IDC_START_OFFSET_RADIO, BST_CHECKED);
}

void WeekEdit(HWND d) {
  SetWindowTextA(d, Text(IDS_EDIT_ENTRY_CAPTION).c_str());
  SetText(d, IDC_WEEK_ENTRY_GROUP, Text(IDS_EDIT_WEEK_ENTRY));
  SetText(d, IDC_ACTION_LABEL, Text(IDS_ACTION));
  HWND day = GetDlgItem(d, IDC_WEEKDAY_COMBO);
  std::string wednesday = Text(IDS_WEDNESDAY);
  SendMessageA(day, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wednesday.c_str()));
  SendMessageA(day, CB_SETCURSEL, 0, 0);
}

void WeekAddAlarm(HWND d) {
  SetWindowTextA(d, Text(IDS_ADD_ENTRY_CAPTION).c_str());
  SetText(d, IDC_WEEK_ENTRY_GROUP, Text(IDS_ADD_WEEK_ENTRY));
  SetText(d, IDC_ACTION_LABEL, Text(IDS_ALARMGROUP_LABEL));
  Show(d, {IDC_ACTION_TEXT_EDIT}, false);
  Show(d, {IDC_ACTION_COMBO}, true);
  HWND list = GetDlgItem(d, IDC_ACTION_COMBO);
  std::string row = Text(IDS_NO_ALARM);
  SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
  SendMessageA(list, CB_SETCURSEL, 0, 0);
}

void ScheduleAddMailbox(HWND d) {
  SetWindowTextA(d, Text(IDS_ADD_ENTRY_CAPTION).c_str());
  SetText(d, IDC_SCHEDULE_ENTRY_GROUP, Text(IDS_ADD_SCHEDULE_ENTRY));
  SetText(d, IDC_ACTION_LABEL, Text(IDS_MAILBOX_LABEL));
  Show(d, {IDC_ACTION_TEXT_EDIT}, false);
  Show(d, {IDC_MAILBOX_EDIT, IDC_MAILBOX_SPIN}, true);
  SendDlgItemMessageA(d, IDC_MAILBOX_SPIN, UDM_SETRANGE32, 10, 9999);
  SetDlgItemInt(d, IDC_MAILBOX_EDIT, 10, FALSE);
  HWND month = GetDlgItem(d, IDC_BEGIN_MONTH_COMBO);
  std::string september = Text(IDS_SEPTEMBER);
  SendMessageA(month, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(september.c_str()));
  SendMessageA(month, CB_SETCURSEL, 0, 0);
}

void ScheduleEdit(HWND d) {
  SetWindowTextA(d, Text(IDS_EDIT_ENTRY_CAPTION).c_str());
  SetText(d, IDC_SCHEDULE_ENTRY_GROUP, Text(IDS_EDIT_SCHEDULE_ENTRY));
  SetText(d, IDC_ACTION_LABEL, Text(IDS_ACTION));
}

void CreatePlan(HWND d) {
  SetText(d, IDC_CREATE_PLAN_GROUP, Text(IDS_CREATE_PLAN_TITLE));
  SetText(d, IDC_CREATE_WEEK_CHECK, Text(IDS_CREATE_WEEKPLAN, "zta_headoffice1.ztw"));
  SetText(d, IDC_CREATE_SCHEDULE_CHECK, Text(IDS_CREATE_SCHEDULEPLAN, "zta_headoffice1.zth"));
}

struct View {
  const char* name;
  int dialog;
  void (*prepare)(HWND);
};

const View views[] = {
    {"100-about", IDD_ABOUT, nullptr},
    {"102-main", IDD_SCHEDULER, nullptr},
    {"102-main-mailbox", IDD_SCHEDULER, MainMailbox},
    {"102-main-alarm-week", IDD_SCHEDULER, MainAlarmWeek},
    {"102-main-alarm-schedule", IDD_SCHEDULER, MainAlarmSchedule},
    {"102-main-offset", IDD_SCHEDULER, MainOffset},
    {"129-schedule-entry", IDD_SCHEDULE_ENTRY, nullptr},
    {"129-schedule-entry-add-mailbox", IDD_SCHEDULE_ENTRY, ScheduleAddMailbox},
    {"129-schedule-entry-edit", IDD_SCHEDULE_ENTRY, ScheduleEdit},
    {"130-week-entry", IDD_WEEK_ENTRY, nullptr},
    {"130-week-entry-add-alarm", IDD_WEEK_ENTRY, WeekAddAlarm},
    {"130-week-entry-edit", IDD_WEEK_ENTRY, WeekEdit},
    {"131-offset", IDD_OFFSET, nullptr},
    {"134-new-schedule-plan", IDD_NEW_SCHEDULE_PLAN, nullptr},
    {"135-new-week-plan", IDD_NEW_WEEK_PLAN, nullptr},
    {"136-create-plan", IDD_CREATE_PLAN, nullptr},
    {"136-create-plan-names", IDD_CREATE_PLAN, CreatePlan},
};

INT_PTR CALLBACK Quiet(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

// Standard input is read on its own thread so that the windows keep being served meanwhile.
DWORD WINAPI ReadInput(LPVOID thread) {
  DWORD uiThread = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(thread));
  char line[64];
  while (fgets(line, sizeof line, stdin))
    PostThreadMessageA(uiThread, WM_APP, 0, 0);
  PostThreadMessageA(uiThread, WM_QUIT, 0, 0);
  return 0;
}

const UINT_PTR settleTimer = 1;

} // namespace

int main(int argc, char** argv) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  module = argc > 1 ? LoadLibraryA(argv[1]) : GetModuleHandleA(nullptr);
  if (!module) {
    fprintf(stderr, "cannot load %s (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  // Wine paints into an off-screen surface and hands it to the X server while the loop runs;
  // the pause lets that happen before the picture is taken.
  UINT_PTR timer = SetTimer(nullptr, settleTimer, 300, nullptr);
  size_t next = 0;
  HWND current = nullptr;
  bool waiting = true; // for the timer, not for input
  CreateThread(nullptr, 0, ReadInput,
               reinterpret_cast<LPVOID>(static_cast<UINT_PTR>(GetCurrentThreadId())), 0, nullptr);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (msg.hwnd == nullptr && msg.message == WM_APP) {
      if (current)
        DestroyWindow(current);
      current = nullptr;
      if (next == sizeof views / sizeof views[0]) {
        printf("DONE\n");
        fflush(stdout);
        continue;
      }
      const View& v = views[next++];
      current = CreateDialogParamA(module, MAKEINTRESOURCEA(v.dialog), nullptr, Quiet, 0);
      if (!current) {
        printf("FAILED %s %lu\n", v.name, GetLastError());
        fflush(stdout);
        continue;
      }
      if (v.prepare)
        v.prepare(current);
      SetWindowPos(current, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
      RedrawWindow(current, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
      waiting = true;
      timer = SetTimer(nullptr, settleTimer, 300, nullptr);
      continue;
    }
    if (msg.hwnd == nullptr && msg.message == WM_TIMER && waiting) {
      KillTimer(nullptr, timer);
      waiting = false;
      if (current) {
        RECT r;
        GetWindowRect(current, &r);
        printf("VIEW %s %ld %ld %ld %ld\n", views[next - 1].name, r.left, r.top, r.right, r.bottom);
      } else {
        printf("START\n");
      }
      fflush(stdout);
      continue;
    }
    if (!current || !IsDialogMessageA(current, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  return 0;
}
