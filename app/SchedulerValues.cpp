// SchedulerValues.cpp - resetting the process-wide values.
#include "app/SchedulerValues.h"

#include <cstring>

void ResetSchedulerValues() {
  schedulerValues = SchedulerValues{};
}

void CopyText(char* buffer, size_t size, const std::string& text) {
  if (size == 0)
    return;
  size_t length = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}
