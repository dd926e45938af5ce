// EntryTime.cpp - entry times taken apart, put together and turned into keys.
#include "plan/EntryTime.h"

#include <algorithm>
#include <cstring>

#include "platform/TextTools.h"

// The strlen bound keeps the copy inside the text: "07:30" from 3 gives "30", while "7:3" from 3
// is already past its end and gives "".
std::string TextPart(const char* text, std::size_t from, std::size_t length) {
  std::size_t size = std::strlen(text);
  return from < size ? std::string(text + from, std::min(length, size - from)) : std::string();
}

long TimeKey(const std::string& hour, const std::string& minute) {
  return ActionNumber((hour + minute).c_str());
}

long TimeKey(const char* time) {
  // Only the first colon is removed, so "08:30" becomes "0830" before the key is taken.
  std::string digits(time);
  std::size_t colon = digits.find(':');
  if (colon != std::string::npos)
    digits.erase(colon, 1);
  return ActionNumber(digits.c_str());
}

std::string HourOf(const char* time) {
  return TextPart(time, 0, 2);
}

std::string MinuteOf(const char* time) {
  return TextPart(time, 3, 2);
}

void JoinTime(char (&time)[kTimeSize], const std::string& hour, const std::string& minute) {
  // Cut to five characters: "123" and "45" give "123:4".
  CopyText(time, (hour + ":" + minute).substr(0, 5));
}
