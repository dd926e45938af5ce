// PlanText.h - small text helpers of the plan format: bounded copies, ASCII lower case,
// the number of an action, and splitting a line into fields.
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
const char* SkipBlanks(const char* text);

// The leading decimal integer of an action after optional blanks, 0 when there is none;
// values beyond the int range are clamped.
int ActionNumber(const char* action);

// Splits a line in place into fields: each call skips the separators in front of the next
// field and ends that field at the next of the given separators. A missing field is "".
class FieldSplitter {
public:
  explicit FieldSplitter(char* line) : m_rest(line) {}
  const char* Next(const char* separators);

private:
  char* m_rest;
};
