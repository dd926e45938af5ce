// Dialog.cpp - the dialog procedure and the default handlers.
#include "toolkit/Dialog.h"

#include "toolkit/ResourceModule.h"

#include <commctrl.h>

// The static flag makes every later call return at once.
void InitCommonControlsOnce() {
  static bool done = false;
  if (done)
    return;
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  done = true;
}

Dialog::Dialog(UINT templateId, HWND parent) : m_parent(parent), m_templateId(templateId) {}

INT_PTR Dialog::DoModal() {
  InitCommonControlsOnce();
  // Resource type 5 is RT_DIALOG. The template is loaded from whichever module FindResourceModule
  // returns for that id.
  HINSTANCE module = FindResourceModule(m_templateId, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
  // Passing `this` as the init parameter lets DialogProc bind the window to this object on
  // WM_INITDIALOG.
  return DialogBoxParamA(module, MAKEINTRESOURCEA(m_templateId), m_parent, DialogProc,
                         reinterpret_cast<LPARAM>(this));
}

void Dialog::EndDialog(INT_PTR result) {
  ::EndDialog(m_hWnd, result);
}

bool Dialog::UpdateData(bool fromWindow) {
  // A new DataExchange per call means a failure in one exchange does not carry over to the next.
  DataExchange dx(m_hWnd, fromWindow);
  DoDataExchange(dx);
  return !dx.Failed();
}

BOOL Dialog::OnInitDialog() {
  // The exchange result is ignored, since the exchange to the window only sets controls.
  UpdateData(false);
  return TRUE;
}

void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::OnOK() {
  // On failure the dialog stays open, with the focus already on the field that failed.
  if (UpdateData(true))
    EndDialog(IDOK);
}

void Dialog::OnCancel() {
  EndDialog(IDCANCEL);
}

bool Dialog::OnCommand(WORD, WORD, HWND) {
  return false;
}

bool Dialog::OnNotify(NMHDR*, LRESULT&) {
  return false;
}

bool Dialog::OnSysCommand(WPARAM, LPARAM) {
  return false;
}

bool Dialog::OnPaint() {
  return false;
}

HICON Dialog::OnQueryDragIcon() {
  return nullptr;
}

bool Dialog::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) {
  return false;
}

INT_PTR CALLBACK Dialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Dialog* dialog;
  if (message == WM_INITDIALOG) {
    // The pointer arrives as WM_INITDIALOG's lParam and is kept in DWLP_USER so that later
    // messages can find the object.
    dialog = reinterpret_cast<Dialog*>(lParam);
    dialog->m_hWnd = window;
    SetWindowLongPtrA(window, DWLP_USER, lParam);
  } else {
    dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrA(window, DWLP_USER));
  }
  // Messages before WM_INITDIALOG (WM_SETFONT ...) find no dialog yet.
  if (!dialog)
    return FALSE;
  INT_PTR handled = dialog->Handle(message, wParam, lParam);
  // After WM_NCDESTROY the window no longer exists, so m_hWnd is cleared and GetSafeHwnd then
  // returns null.
  if (message == WM_NCDESTROY)
    dialog->m_hWnd = nullptr;
  return handled;
}

INT_PTR Dialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  switch (message) {
  case WM_INITDIALOG:
    // The BOOL from OnInitDialog goes straight back to the dialog manager, which decides on the
    // focus from it.
    return OnInitDialog();
  case WM_COMMAND: {
    WORD id = LOWORD(wParam);
    WORD code = HIWORD(wParam);
    // OnCommand runs first, so a subclass that handles IDOK or IDCANCEL there keeps OnOK and
    // OnCancel from running.
    if (OnCommand(id, code, reinterpret_cast<HWND>(lParam)))
      return TRUE;
    if (code == BN_CLICKED && id == IDOK) {
      OnOK();
      return TRUE;
    }
    if (code == BN_CLICKED && id == IDCANCEL) {
      OnCancel();
      return TRUE;
    }
    return FALSE;
  }
  case WM_NOTIFY:
    if (!OnNotify(reinterpret_cast<NMHDR*>(lParam), result))
      return FALSE;
    // A dialog procedure's return value only says whether the message was handled. The
    // notification's own result therefore has to go through DWLP_MSGRESULT.
    SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, result);
    return TRUE;
  case WM_SYSCOMMAND:
    return OnSysCommand(wParam, lParam) ? TRUE : FALSE;
  case WM_PAINT:
    return OnPaint() ? TRUE : FALSE;
  case WM_QUERYDRAGICON:
    // One of the messages whose result a dialog procedure returns directly.
    return reinterpret_cast<INT_PTR>(OnQueryDragIcon());
  default:
    if (!OnMessage(message, wParam, lParam, result))
      return FALSE;
    // The same DWLP_MSGRESULT rule applies to any other handled message.
    SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, result);
    return TRUE;
  }
}
