// CAboutDlg.h - the About box: program icon, name and version, and OK.
#pragma once
#include "resources/resource.h"
#include "toolkit/Dialog.h"

class CAboutDlg : public Dialog {
public:
  explicit CAboutDlg(HWND parent = nullptr) : Dialog(IDD_ABOUT, parent) {}
};
