// TextTools.cpp - the shared text helpers.
#include "platform/TextTools.h"

#include <climits>
#include <cstring>

// When size > 0 the result is always terminated. For example, "abcdef" into size 4 gives "abc" and
// false. Size 0 writes nothing and returns false.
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
  while (IsBlank(*text))
    ++text;
  return text;
}

void StripTrailingBlanks(char* text) {
  std::size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ')
    text[--n] = '\0';
}

// The cap of 2^31 lets "-2147483648" give INT_MIN with clamped false, while "-2147483649" also
// gives INT_MIN but with clamped true. On the positive side, "2147483648" gives INT_MAX with
// clamped true.
IntegerScan ScanInteger(const char* text, std::size_t length, const char* blanks) {
  IntegerScan scan;
  std::size_t at = 0;
  // A NUL byte is never a blank, though strchr would find the terminator.
  while (at < length && text[at] != '\0' && std::strchr(blanks, text[at]) != nullptr)
    ++at;
  bool negative = false;
  if (at < length && (text[at] == '-' || text[at] == '+'))
    negative = text[at++] == '-';
  // Held at 2^31 once past it, so more digits cannot overflow or change the clamped result.
  const long long kLimit = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  bool beyond = false;
  for (; at < length && text[at] >= '0' && text[at] <= '9'; ++at, ++scan.digits) {
    magnitude = magnitude * 10 + (text[at] - '0');
    if (magnitude > kLimit) {
      magnitude = kLimit;
      beyond = true;
    }
  }
  // With no digits, end still counts the skipped blanks and the sign: " -x" gives end 2, digits 0,
  // value 0.
  scan.end = at;
  if (negative) {
    scan.value = static_cast<int>(-magnitude);
    scan.clamped = beyond;
  } else {
    scan.value = magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
    scan.clamped = magnitude > INT_MAX;
  }
  return scan;
}

int LeadingInteger(const char* text, std::size_t length, const char* blanks) {
  return ScanInteger(text, length, blanks).value;
}

// The text is read up to its terminator; kBlanks skips spaces and tabs before the number.
int ActionNumber(const char* text) {
  return LeadingInteger(text, std::strlen(text), kBlanks);
}
