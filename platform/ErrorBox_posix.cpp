// ErrorBox_posix.cpp - without a desktop the warning goes to standard error.
#include "platform/ErrorBox.h"

#include <cstdio>

namespace zt {

void ShowErrorBox(const char* caption, const char* text) {
  std::fprintf(stderr, "%s: %s\n", caption, text);
}

} // namespace zt
