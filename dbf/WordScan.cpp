// WordScan.cpp - word-at-a-time scans over stored field bytes.
#include "dbf/WordScan.h"

#include <cstring>

// Byte i of a loaded word is text[i] in its low-order bits, which the trailing-blank count needs.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "word scans assume little-endian");

namespace zt {
namespace dbf {

namespace {

using Word = std::uint64_t;
const Word kOnes = 0x0101010101010101ULL;
const Word kHigh = kOnes * 0x80;
const Word kBlanks = kOnes * ' ';

Word Load8(const void* p) {
  Word w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

bool HasZeroByte(Word w) {
  return ((w - kOnes) & ~w & kHigh) != 0;
}

} // namespace

std::size_t WithoutTrailingBlanks(const char* text, std::size_t n) {
  while (n >= 8) {
    const Word w = Load8(text + n - 8) ^ kBlanks;
    if (w != 0) // the highest non-blank byte ends the text
      return n - static_cast<std::size_t>(__builtin_clzll(w)) / 8;
    n -= 8;
  }
  while (n > 0 && text[n - 1] == ' ')
    --n;
  return n;
}

std::size_t CopyUpToNul(const char* text, std::size_t n, char* out) {
  std::size_t i = 0;
  if (n >= 8) {
    for (; i + 8 < n; i += 8) {
      const Word w = Load8(text + i);
      if (HasZeroByte(w))
        break;
      std::memcpy(out + i, &w, sizeof w);
    }
    if (i + 8 >= n) {
      // The last eight bytes, overlapping what was copied when n is not a multiple of eight.
      const Word w = Load8(text + n - 8);
      if (!HasZeroByte(w)) {
        std::memcpy(out + n - 8, &w, sizeof w);
        out[n] = '\0';
        return n;
      }
    }
  }
  for (; i < n && text[i] != '\0'; ++i)
    out[i] = text[i];
  out[i] = '\0';
  return i;
}

} // namespace dbf
} // namespace zt
