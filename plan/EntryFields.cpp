// EntryFields.cpp - reading the time and date fields of entry lines.
#include "plan/EntryFields.h"

#include <cstdio>

#include "platform/TextTools.h"

namespace {

// The value of a field of one to maxDigits digits between blanks, -1 for anything else.
int SmallNumber(const char* field, std::size_t maxDigits) {
  std::string digits = TrimBlanks(field);
  if (digits.empty() || digits.size() > maxDigits)
    return -1;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9')
      return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

// What does not read as a time or date stays as it stands, only cut to the model's length;
// the caller learns whether the cut took anything away.
EntryField AsItStands(const std::string& joined, std::size_t length) {
  std::string text = TrimBlanks(joined);
  bool kept = text.size() <= length;
  if (!kept)
    text = TrimBlanks(text.substr(0, length));
  return {text, kept};
}

} // namespace

std::string TrimBlanks(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin]))
    ++begin;
  while (end > begin && IsBlank(text[end - 1]))
    --end;
  return text.substr(begin, end - begin);
}

EntryField ReadTime(const char* hour, const char* minute) {
  int h = SmallNumber(hour, 2);
  int m = SmallNumber(minute, 2);
  if (InRange(h, 0, 23) && InRange(m, 0, 59)) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", h, m);
    return {text, true};
  }
  return AsItStands(std::string(hour) + ":" + minute, 5);
}

EntryField ReadDate(const char* day, const char* month, const char* year, int currentYear) {
  bool blankYear = TrimBlanks(year).empty();
  std::string y = blankYear ? std::to_string(currentYear) : TrimBlanks(year);
  int d = SmallNumber(day, 2);
  int m = SmallNumber(month, 2);
  int yy = SmallNumber(y.c_str(), 4);
  if (InRange(d, 1, 31) && InRange(m, 1, 12) && y.size() == 4 && yy >= 0) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", d, m, yy);
    return {text, true};
  }
  return AsItStands(std::string(day) + "." + month + "." + (blankYear ? y : year), 10);
}
