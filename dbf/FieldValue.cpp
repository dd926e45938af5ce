// FieldValue.cpp - conversions between a field's stored bytes and text or numbers.
#include "dbf/FieldValue.h"

#include "dbf/Header.h"
#include "dbf/WordScan.h"
#include "platform/TextTools.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace zt {
namespace dbf {

namespace {

// Builds the value from the top byte down, so p[0] ends up lowest and p[7] highest. The memcpy
// then reinterprets the bits as signed, so a set top bit gives a negative number. Example: bytes
// 10 27 00 00 00 00 00 00 give 0x2710, which is 10000.
std::int64_t ReadLe64(const unsigned char* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i)
    v = v << 8 | p[i];
  std::int64_t result;
  std::memcpy(&result, &v, sizeof result);
  return result;
}

// Byte i gets bits 8*i to 8*i+7, so p[0] holds the lowest byte. Signed values are passed already
// reinterpreted as unsigned.
void WriteLe64(unsigned char* p, std::uint64_t value) {
  for (int i = 0; i < 8; ++i)
    p[i] = static_cast<unsigned char>(value >> (8 * i));
}

// NaN becomes 0 and anything at or past either limit saturates. The rest is truncated toward zero
// by the cast, so 3.9 gives 3 and -3.9 gives -3.
std::int32_t ClampToInt(double value) {
  if (std::isnan(value))
    return 0;
  if (value >= 2147483647.0)
    return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0)
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// A length byte is a control character below the width; full-width text ends printable.
std::size_t VarTextLength(const FieldLayout& field, const unsigned char* p) {
  std::size_t length = field.storedWidth;
  // The last byte is read as a length only when it is below 0x20 and also below width - 1.
  // Example: with width 10, a last byte of 3 gives length 3, while a printable last byte or a
  // value of 9 keeps all 10 bytes. A width of 0 gives 0.
  if (length > 0 && p[length - 1] < 0x20 && p[length - 1] < length - 1)
    length = p[length - 1];
  return length;
}

// The bytes of a field that is stored as text and how many of them are its text; false for
// the kinds stored in binary, whose text is computed.
bool StoredText(const FieldLayout& field, const unsigned char* record, const char** text,
                std::size_t* length) {
  // text and length are written only when true is returned.
  const unsigned char* p = record + field.offset;
  switch (field.kind) {
  case FieldKind::Character:
  case FieldKind::Numeric:
  case FieldKind::Date:
  case FieldKind::Logical:
  case FieldKind::MemoText:
    *length = field.storedWidth;
    break;
  case FieldKind::VarText:
    *length = VarTextLength(field, p);
    break;
  case FieldKind::BinaryInt:
  case FieldKind::Currency:
  case FieldKind::Double:
  case FieldKind::DateTime:
  case FieldKind::Bytes:
    return false;
  }
  *text = reinterpret_cast<const char*>(p);
  return true;
}

// Copies at most size - 1 bytes and stops earlier at a NUL, always terminating. size must be at
// least 1, because size - 1 wraps for 0. Example: "AB\0CD" with length 5 and size 10 copies 2
// bytes and returns 2.
std::size_t Put(char* out, std::size_t size, const char* text, std::size_t length) {
  std::size_t n = length < size - 1 ? length : size - 1;
  if (const void* end = std::memchr(text, '\0', n))
    n = static_cast<std::size_t>(static_cast<const char*>(end) - text);
  std::memcpy(out, text, n);
  out[n] = '\0';
  return n;
}

// Julian day number to the civil date (proleptic Gregorian).
void CivilFromJulian(std::int64_t jd, int* year, int* month, int* day) {
  // The year is shifted to start in March (m counts from March), so February and its leap day come
  // last. The day count is split into 400-year cycles (b), days in them (c), 4-year cycles (d) and
  // days in the year (e). Example: jd 2451545 gives b 67, c 36465, d 99, e 306, m 10, which is day
  // 1, month 1, year 2000.
  std::int64_t a = jd + 32044;
  std::int64_t b = (4 * a + 3) / 146097;
  std::int64_t c = a - 146097 * b / 4;
  std::int64_t d = (4 * c + 3) / 1461;
  std::int64_t e = c - 1461 * d / 4;
  std::int64_t m = (5 * e + 2) / 153;
  *day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
  *month = static_cast<int>(m + 3 - 12 * (m / 10));
  *year = static_cast<int>(100 * b + d - 4800 + m / 10);
}

// Right-aligns text in the field, or fills it with '*' when it does not fit.
void StoreRightAligned(unsigned char* dst, std::size_t width, const char* text,
                       std::size_t length) {
  // Text that is too long is never cut: the whole width becomes '*', so a number is not shown with
  // digits missing. Example: "3.5" in width 6 becomes three blanks then 3.5.
  if (length > width) {
    std::memset(dst, '*', width);
    return;
  }
  std::memset(dst, ' ', width - length);
  std::memcpy(dst + (width - length), text, length);
}

// A plain decimal number given as text gets the field's decimals, as a number would: with
// fewer decimals it is padded with zeros, with more it is rounded. Other text is not touched.
bool StoreDecimal(const FieldLayout& field, unsigned char* dst, const char* text,
                  std::size_t length) {
  // point == length means no point has been seen yet, and decimals counts the digits after it.
  // Only an optional sign, digits and one point are accepted. Blanks, an exponent or a second
  // point return false, and the caller then stores the text as given.
  std::size_t i = 0, digits = 0, point = length, decimals = 0;
  if (i < length && (text[i] == '-' || text[i] == '+'))
    ++i;
  for (; i < length; ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      ++digits;
      if (point != length)
        ++decimals;
    } else if (text[i] == '.' && point == length) {
      point = i;
    } else {
      return false;
    }
  }
  // A lone sign or "." has no digits. The 64-byte limit keeps the padded copy inside formatted: 64
  // bytes, a point and at most 255 zeros for a one-byte decimals count.
  if (digits == 0 || length > 64)
    return false;
  char formatted[400];
  std::size_t n = 0;
  // The text is parsed from a NUL-ended copy, because text need not end at length, and printed
  // again with the field's decimals, which rounds: "1.236" with 2 decimals becomes "1.24". A
  // failed or oversized snprintf gives width + 1, so the field fills with '*'.
  if (decimals > field.decimals) {
    std::string copy(text, length);
    int written =
        std::snprintf(formatted, sizeof formatted, "%.*f", static_cast<int>(field.decimals),
                      std::strtod(copy.c_str(), nullptr));
    n = written > 0 && static_cast<std::size_t>(written) < sizeof formatted
            ? static_cast<std::size_t>(written)
            : field.storedWidth + 1;
  } else {
    // The text is kept and zeros are appended: "12" with 2 decimals becomes "12.00", and "1.5"
    // becomes "1.50".
    std::memcpy(formatted, text, length);
    n = length;
    if (field.decimals > 0 && point == length)
      formatted[n++] = '.';
    for (std::size_t d = decimals; d < field.decimals; ++d)
      formatted[n++] = '0';
    if (field.decimals == 0 && point != length)
      n = point; // "12." keeps its digits only
  }
  StoreRightAligned(dst, field.storedWidth, formatted, n);
  return true;
}

} // namespace

// Text kinds are copied through Put. Binary kinds are formatted into text first, except raw bytes,
// which go straight into out as hex.
std::size_t FieldText(const FieldLayout& field, const unsigned char* record, char* out,
                      std::size_t size) {
  const char* stored = nullptr;
  std::size_t length = 0;
  if (StoredText(field, record, &stored, &length))
    return Put(out, size, stored, length);
  const unsigned char* p = record + field.offset;
  char text[48];
  int n = 0;
  switch (field.kind) {
  case FieldKind::BinaryInt: {
    std::uint32_t u = ReadLe32(p);
    std::int32_t v;
    std::memcpy(&v, &u, sizeof v);
    n = std::snprintf(text, sizeof text, "%ld", static_cast<long>(v));
    break;
  }
  case FieldKind::Currency: {
    std::int64_t v = ReadLe64(p);
    // The value counts ten-thousandths. The magnitude is negated in unsigned arithmetic, so the
    // most negative value does not overflow. Example: -12345 prints "-1.2345".
    std::uint64_t magnitude =
        v < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    n = std::snprintf(text, sizeof text, "%s%llu.%04u", v < 0 ? "-" : "",
                      static_cast<unsigned long long>(magnitude / 10000),
                      static_cast<unsigned>(magnitude % 10000));
    break;
  }
  case FieldKind::Double: {
    std::int64_t bits = ReadLe64(p);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    // 17 significant digits read back as the same double, and 48 bytes hold the longest such text.
    n = std::snprintf(text, sizeof text, "%.17g", v);
    break;
  }
  case FieldKind::DateTime: {
    std::uint32_t jd = ReadLe32(p), ms = ReadLe32(p + 4);
    // n stays 0 here, so the result is the empty string.
    if (jd == 0 && ms == 0)
      break; // an empty date-time
    int year, month, day;
    CivilFromJulian(jd, &year, &month, &day);
    // Milliseconds past one day wrap around, and the time is printed as HHMMSS after YYYYMMDD, 14
    // characters in all. Example: ms 45296000 gives 12, 34, 56, so "123456".
    ms %= 86400000u;
    n = std::snprintf(text, sizeof text, "%04d%02d%02d%02u%02u%02u", year % 10000, month, day,
                      ms / 3600000u, ms / 60000u % 60u, ms / 1000u % 60u);
    break;
  }
  case FieldKind::Bytes: {
    static const char hex[] = "0123456789ABCDEF";
    // Only whole hex pairs that fit in size - 1 are written. Example: width 3 and size 6 leave
    // room 5, so 2 bytes become 4 characters.
    std::size_t room = size - 1;
    std::size_t i = 0;
    for (; i < field.storedWidth && 2 * i + 2 <= room; ++i) {
      out[2 * i] = hex[p[i] >> 4];
      out[2 * i + 1] = hex[p[i] & 15];
    }
    out[2 * i] = '\0';
    return 2 * i;
  }
  default: // stored as text, taken above
    break;
  }
  // A failed snprintf (n < 0) gives the empty text.
  return Put(out, size, text, n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::size_t TrimmedFieldText(const FieldLayout& field, const unsigned char* record, char* out,
                             std::size_t size) {
  const char* p = nullptr;
  std::size_t n = 0;
  if (!StoredText(field, record, &p, &n)) {
    // Computed texts end in no blank, so cutting before trimming gives the same result.
    n = WithoutTrailingBlanks(out, FieldText(field, record, out, size));
    out[n] = '\0';
    return n;
  }
  // Bytes as stored, up to a NUL byte; the blanks go before the bytes are copied.
  n = WithoutTrailingBlanks(p, n);
  if (n <= size - 1) {
    const std::size_t copied = CopyUpToNul(p, n, out);
    if (copied == n)
      return n;
    n = WithoutTrailingBlanks(out, copied); // a NUL byte ended the text
  } else {
    // The text does not fit in out: the NUL search and the trim run on the stored bytes first, and
    // only then is it cut to size - 1.
    if (const void* nul = std::memchr(p, '\0', n))
      n = WithoutTrailingBlanks(p, static_cast<std::size_t>(static_cast<const char*>(nul) - p));
    if (n > size - 1)
      n = size - 1;
    std::memcpy(out, p, n);
  }
  out[n] = '\0';
  return n;
}

std::int32_t FieldInteger(const FieldLayout& field, const unsigned char* record) {
  const unsigned char* p = record + field.offset;
  switch (field.kind) {
  case FieldKind::Logical: {
    // A zero-width field counts as blank. Only T, t, Y and y give 1; a blank, '?' or anything else
    // gives 0.
    const unsigned char c = field.storedWidth > 0 ? p[0] : ' ';
    return c == 'T' || c == 't' || c == 'Y' || c == 'y' ? 1 : 0;
  }
  case FieldKind::BinaryInt: {
    std::uint32_t u = ReadLe32(p);
    std::int32_t v;
    std::memcpy(&v, &u, sizeof v);
    return v;
  }
  case FieldKind::Currency:
    // Integer division drops the four decimal places toward zero before clamping: 19999 gives 1,
    // and -19999 gives -1.
    return ClampToInt(static_cast<double>(ReadLe64(p) / 10000));
  case FieldKind::Double: {
    std::int64_t bits = ReadLe64(p);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return ClampToInt(v);
  }
  case FieldKind::DateTime:
  case FieldKind::Bytes:
    return 0;
  default:
    return LeadingInteger(reinterpret_cast<const char*>(p), field.storedWidth, " ");
  }
}

bool StoreText(const FieldLayout& field, unsigned char* record, const char* text) {
  unsigned char* dst = record + field.offset;
  const std::size_t width = field.storedWidth;
  std::size_t length = std::strlen(text);
  switch (field.kind) {
  case FieldKind::Character:
  case FieldKind::VarText:
  case FieldKind::Date: {
    // Text is cut to the width and padded with blanks. A blank last byte is not below 0x20, so
    // VarTextLength reads the whole width back.
    std::size_t n = length < width ? length : width;
    std::memcpy(dst, text, n);
    std::memset(dst + n, ' ', width - n);
    return true;
  }
  case FieldKind::Logical:
    if (width > 0)
      dst[0] = static_cast<unsigned char>(length > 0 ? text[0] : ' ');
    return true;
  case FieldKind::Numeric:
  case FieldKind::MemoText: {
    // Blanks are trimmed at both ends before right-aligning. Example: " 7 " in a numeric field
    // with 2 decimals is stored as "7.00".
    while (length > 0 && text[length - 1] == ' ')
      --length;
    while (length > 0 && *text == ' ') {
      ++text;
      --length;
    }
    if (field.kind == FieldKind::Numeric && StoreDecimal(field, dst, text, length))
      return true;
    StoreRightAligned(dst, width, text, length);
    return true;
  }
  case FieldKind::BinaryInt:
  case FieldKind::Currency:
  case FieldKind::Double:
    // Text that strtod cannot convert stores 0.
    return StoreNumber(field, record, std::strtod(text, nullptr));
  case FieldKind::DateTime:
  case FieldKind::Bytes:
    return false;
  }
  return false;
}

bool StoreNumber(const FieldLayout& field, unsigned char* record, double value) {
  unsigned char* dst = record + field.offset;
  char text[400];
  switch (field.kind) {
  case FieldKind::Numeric: {
    // Infinity and NaN fill the field with '*'.
    if (!std::isfinite(value)) {
      std::memset(dst, '*', field.storedWidth);
      return true;
    }
    int n = std::snprintf(text, sizeof text, "%.*f", static_cast<int>(field.decimals), value);
    // Example: 1234.5 with 2 decimals prints "1234.50", 7 characters, which fills a 6-wide field
    // with '*'.
    std::size_t length = n > 0 && static_cast<std::size_t>(n) < sizeof text
                             ? static_cast<std::size_t>(n)
                             : field.storedWidth + 1;
    StoreRightAligned(dst, field.storedWidth, text, length);
    return true;
  }
  case FieldKind::Character:
  case FieldKind::VarText:
  case FieldKind::Date:
  case FieldKind::MemoText: {
    // Whole numbers below 1e15 print without a point ("42"), and others with up to 15 significant
    // digits ("0.1"). StoreText then cuts the text to the field.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
      std::snprintf(text, sizeof text, "%.0f", value);
    else
      std::snprintf(text, sizeof text, "%.15g", value);
    return StoreText(field, record, text);
  }
  case FieldKind::Logical:
    if (field.storedWidth > 0)
      dst[0] = value != 0 ? 'T' : 'F';
    return true;
  case FieldKind::BinaryInt: {
    std::int32_t v = ClampToInt(value);
    std::uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    WriteLe32(dst, u);
    return true;
  }
  case FieldKind::Currency: {
    // Example: 1.23456 scales to 12346. A non-finite value, or one beyond about 9.2e18
    // ten-thousandths (just under the int64 limit), stores 0.
    double scaled = std::round(value * 10000.0);
    std::int64_t v = 0;
    if (std::isfinite(scaled) && std::fabs(scaled) < 9.2e18)
      v = static_cast<std::int64_t>(scaled);
    WriteLe64(dst, static_cast<std::uint64_t>(v));
    return true;
  }
  case FieldKind::Double: {
    std::uint64_t bits;
    // The double is stored bit for bit.
    std::memcpy(&bits, &value, sizeof bits);
    WriteLe64(dst, bits);
    return true;
  }
  case FieldKind::DateTime:
  case FieldKind::Bytes:
    return false;
  }
  return false;
}

} // namespace dbf
} // namespace zt
