// FieldSplitter.cpp - splitting a plan line into its fields.
#include "plan/FieldSplitter.h"

#include <cstring>

const char* FieldSplitter::Next(const char* separators) {
  char* start = m_rest + std::strspn(m_rest, separators);
  if (*start == '\0') {
    m_rest = start;
    return "";
  }
  char* end = start + std::strcspn(start, separators);
  // The ending separator is overwritten by a NUL and the next call starts past it; at the line's
  // end m_rest stays on the NUL.
  if (*end != '\0') {
    *end = '\0';
    m_rest = end + 1;
  } else {
    m_rest = end;
  }
  return start;
}
