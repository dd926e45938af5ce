// PlanText.cpp - small text helpers of the plan format.
#include "plan/PlanText.h"

#include <climits>
#include <cstring>

// With size 0 nothing is written, not even a terminator; otherwise at most size - 1 characters go
// over, so size 4 and "plans" copy "pla" plus the terminator and return false.
bool CopyText(char* dst, std::size_t size, const char* src) {
  if (size == 0)
    return false;
  std::size_t n = std::strlen(src);
  bool whole = n < size;
  if (!whole)
    n = size - 1;
  std::memcpy(dst, src, n);
  dst[n] = '\0';
  return whole;
}

void LowerText(char* text) {
  for (; *text; ++text)
    if (*text >= 'A' && *text <= 'Z')
      *text = static_cast<char>(*text - 'A' + 'a');
}

bool ContainsText(const char* text, const char* part) {
  return std::strstr(text, part) != nullptr;
}

const char* SkipBlanks(const char* text) {
  while (*text == ' ' || *text == '\t')
    ++text;
  return text;
}

int ActionNumber(const char* action) {
  const char* p = SkipBlanks(action);
  bool negative = false;
  if (*p == '-' || *p == '+') {
    negative = *p == '-';
    ++p;
  }
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    // Capping at INT_MAX + 1 keeps long digit runs from overflowing and still lets "-2147483648"
    // reach INT_MIN; a positive value that large is clamped below.
    if (value > static_cast<long long>(INT_MAX) + 1)
      value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative)
    value = -value;
  if (value > INT_MAX)
    value = INT_MAX;
  return static_cast<int>(value);
}

// Only the one separator after a field is overwritten; the next call's strspn skips any more, and
// once the line is used up every call returns "".
const char* FieldSplitter::Next(const char* separators) {
  char* start = m_rest + std::strspn(m_rest, separators);
  if (*start == '\0') {
    m_rest = start;
    return "";
  }
  char* end = start + std::strcspn(start, separators);
  if (*end != '\0') {
    *end = '\0';
    m_rest = end + 1;
  } else {
    m_rest = end;
  }
  return start;
}
