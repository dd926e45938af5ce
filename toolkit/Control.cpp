// Control.cpp - window texts.
#include "toolkit/Control.h"

#include <vector>

std::string WindowText(HWND window) {
  // Zero or an error gives "".
  int length = GetWindowTextLengthA(window);
  if (length <= 0)
    return std::string();
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  int got = GetWindowTextA(window, buffer.data(), length + 1);
  // GetWindowTextA may copy fewer characters than the length reported, so the string uses its
  // count.
  return std::string(buffer.data(), got > 0 ? static_cast<size_t>(got) : 0);
}

std::string Control::GetText() const {
  return WindowText(m_hWnd);
}
