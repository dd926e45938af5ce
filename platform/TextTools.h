// TextTools.h - the text helpers every part of the program shares: bounded copies, ASCII lower
// case, searching, blanks, and the leading integer of a text.
#pragma once

#include <cstddef>
#include <string>

// Copies src into dst of the given size, cutting it to size - 1 characters; returns false
// when it had to cut.
bool CopyText(char* dst, std::size_t size, const char* src);
template <std::size_t N> bool CopyText(char (&dst)[N], const char* src) {
  return CopyText(dst, N, src);
}
template <std::size_t N> bool CopyText(char (&dst)[N], const std::string& src) {
  return CopyText(dst, N, src.c_str());
}

// Lower case in place; only ASCII letters change, as the plan files were always written.
void LowerText(char* text);

bool ContainsText(const char* text, const char* part);

// The one blank of texts such as the plan files', for their reader and writer alike: a space
// or a tab.
constexpr char kBlanks[] = " \t";
inline bool IsBlank(char c) {
  return c == kBlanks[0] || c == kBlanks[1];
}

// Past the blanks at the start.
const char* SkipBlanks(const char* text);

// From the last character backwards every space (the padding of table fields; a tab stays)
// becomes a terminator, up to the first other character or the start; leading spaces stay
// and an empty text stays empty.
void StripTrailingBlanks(char* text);

// What ScanInteger found in a text.
struct IntegerScan {
  int value = 0;          // the number, clamped to the int range
  std::size_t digits = 0; // digits read; none gives the value 0
  std::size_t end = 0;    // where reading stopped: after the digits, or after blanks and sign
  bool clamped = false;   // the number lay beyond the int range
};

// The leading decimal integer of the first `length` characters of text: the characters of
// `blanks` are skipped, then an optional sign and the digits up to the first other character
// ("12.50" gives 12).
IntegerScan ScanInteger(const char* text, std::size_t length, const char* blanks);
int LeadingInteger(const char* text, std::size_t length, const char* blanks);

// The same over a terminated text after blanks, such as the number of an action.
int ActionNumber(const char* text);
