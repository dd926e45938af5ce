// StripTrailingBlanks.h - removes the blanks at the end of a terminated text, in place.
#pragma once

#include <cstring>

// From the last character backwards every blank becomes a terminator, up to the first
// non-blank character or the start; leading blanks stay and an empty text stays empty.
inline void StripTrailingBlanks(char* text) {
  std::size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ')
    text[--n] = '\0';
}
