// ErrorBox_win.cpp - the warning box: exclamation icon, one OK button, owned by the active
// window so that it stays in front of the dialog that caused it.
#include "platform/ErrorBox.h"

#include <windows.h>

namespace zt {

void ShowErrorBox(const char* caption, const char* text) {
  MessageBoxA(GetActiveWindow(), text, caption, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace zt
