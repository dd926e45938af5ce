// ErrorBox.h - a warning for the user: a message box owned by the active window on Windows,
// a line on standard error elsewhere.
#pragma once

namespace zt {

void ShowErrorBox(const char* caption, const char* text);

} // namespace zt
