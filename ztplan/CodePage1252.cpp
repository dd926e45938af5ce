// CodePage1252.cpp - the code page's 0x80..0x9F row differs from Latin-1; the rest maps to
// the same code points.
#include "ztplan/CodePage1252.h"

namespace {

// Code points of 0x80..0x9F; 0 where the code page has no character.
const unsigned kHighRow[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one code point as one to three UTF-8 bytes, which covers every value below 0x10000. For
// example, 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// ASCII and 0xA0..0xFF map to the same byte. Any other code point is searched for in the high row,
// and its index plus 0x80 is the byte. Gaps hold 0 and never match.
bool ToByte(unsigned cp, char& byte) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
    byte = static_cast<char>(cp);
    return true;
  }
  for (unsigned i = 0; i < 32; ++i) {
    if (kHighRow[i] != 0 && kHighRow[i] == cp) {
      byte = static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}

} // namespace

bool Utf8ToCodePage1252(const std::string& utf8, std::string& out) {
  out.clear();
  std::size_t i = 0;
  // Decodes one sequence of up to three bytes at a time into cp, then maps cp to a single byte;
  // any failure returns at once, leaving out with what was converted so far.
  while (i < utf8.size()) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    unsigned cp = 0;
    std::size_t more = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      more = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      more = 2;
    } else {
      return false; // four-byte characters are beyond the code page anyway
    }
    // A lead byte whose continuation bytes would run past the end of the text is refused before
    // they are read.
    if (i + more >= utf8.size() && more > 0)
      return false;
    for (std::size_t k = 1; k <= more; ++k) {
      unsigned char next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80)
        return false;
      // Each continuation byte adds its low six bits below the bits gathered so far.
      cp = (cp << 6) | (next & 0x3F);
    }
    i += more + 1;
    char byte = 0;
    if (!ToByte(cp, byte))
      return false;
    out += byte;
  }
  return true;
}

std::string CodePage1252ToUtf8(const std::string& text) {
  std::string out;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    // Bytes 0x80..0x9F are looked up in the high row; every other byte is its own code point. Row
    // entries of 0 come out as U+FFFD.
    unsigned cp = c >= 0x80 && c < 0xA0 ? kHighRow[c - 0x80] : c;
    AppendUtf8(out, cp ? cp : 0xFFFD);
  }
  return out;
}
