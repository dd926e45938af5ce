// FieldValueTest.cpp - a field's stored bytes in, its text and integer out, for every kind of
// field; and text or numbers stored, bytes out.
#include "dbf/FieldValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using zt::dbf::FieldKind;
using zt::dbf::FieldLayout;

FieldLayout Make(FieldKind kind, std::uint32_t storedWidth, std::uint32_t width,
                 std::uint8_t decimals = 0) {
  FieldLayout field;
  // Zeroes every member first, so the members set below are the only ones that differ from zero.
  std::memset(&field, 0, sizeof field);
  field.kind = kind;
  // Offset 1 matches Record, which puts one blank in front of the field bytes as the deletion
  // flag. The field therefore starts at record byte 1.
  field.offset = 1;
  // storedWidth is the number of bytes the field takes in the record. width is the length of its
  // text form. The two differ for binary kinds: a BinaryInt case stores 4 bytes but reads as up to
  // 11 characters.
  field.storedWidth = storedWidth;
  field.width = width;
  field.decimals = decimals;
  return field;
}

// The leading blank stands for the record's deletion flag, so field bytes begin at offset 1, as
// Make's layouts expect.
std::string Record(const std::string& bytes) {
  return " " + bytes;
}

struct ReadCase {
  const char* what;
  FieldKind kind;
  std::string bytes;
  // FieldText gets a buffer of width + 1, which leaves room for the NUL after the longest text.
  std::uint32_t width; // of the text form
  const char* text;
  // The value FieldInteger must give. Examples: leading digits of a character field ("42x " gives
  // 42), numbers clamped to the int32 range, a date as its digits, and 1 for a true logical.
  std::int32_t integer;
};

// Each entry gives a field's stored bytes and the text and integer read from them. A NUL ends
// character text early ("ab\0\0" gives "ab"). Stars and blanks read as 0. A date-time always has
// integer 0, and with all-zero bytes it reads as empty text. A VarText field whose last byte is a
// length keeps only that many characters.
const ReadCase kReadCases[] = {
    {"character as stored", FieldKind::Character, "ab  ", 4, "ab  ", 0},
    {"character leading blanks", FieldKind::Character, "  ab", 4, "  ab", 0},
    {"character digits", FieldKind::Character, "42x ", 4, "42x ", 42},
    {"character NUL padded", FieldKind::Character, std::string("ab\0\0", 4), 4, "ab", 0},
    {"character high bytes", FieldKind::Character, "\xC4\xD6\xDC", 3, "\xC4\xD6\xDC", 0},
    {"numeric", FieldKind::Numeric, "   42", 5, "   42", 42},
    {"numeric negative", FieldKind::Numeric, "  -17", 5, "  -17", -17},
    {"numeric decimals truncate", FieldKind::Numeric, " 12.75", 6, " 12.75", 12},
    {"numeric blank", FieldKind::Numeric, "     ", 5, "     ", 0},
    {"numeric overflow clamps", FieldKind::Numeric, "99999999999", 11, "99999999999", INT32_MAX},
    {"numeric underflow clamps", FieldKind::Numeric, "-99999999999", 12, "-99999999999", INT32_MIN},
    {"numeric stars", FieldKind::Numeric, "*****", 5, "*****", 0},
    {"date", FieldKind::Date, "20240229", 8, "20240229", 20240229},
    {"date blank", FieldKind::Date, "        ", 8, "        ", 0},
    {"logical true", FieldKind::Logical, "T", 1, "T", 1},
    {"logical yes", FieldKind::Logical, "y", 1, "y", 1},
    {"logical false", FieldKind::Logical, "F", 1, "F", 0},
    {"logical unknown", FieldKind::Logical, "?", 1, "?", 0},
    {"memo reference", FieldKind::MemoText, "        12", 10, "        12", 12},
    {"binary integer", FieldKind::BinaryInt, std::string("\x2A\0\0\0", 4), 11, "42", 42},
    {"binary integer negative", FieldKind::BinaryInt, "\xFE\xFF\xFF\xFF", 11, "-2", -2},
    {"binary integer minimum", FieldKind::BinaryInt, std::string("\0\0\0\x80", 4), 11,
     "-2147483648", INT32_MIN},
    {"currency", FieldKind::Currency, std::string("\x60\x5B\x03\0\0\0\0\0", 8), 21, "22.0000", 22},
    {"currency negative", FieldKind::Currency, "\xA0\x15\xFF\xFF\xFF\xFF\xFF\xFF", 21, "-6.0000",
     -6},
    {"double", FieldKind::Double, std::string("\0\0\0\0\0\0\x04\x40", 8), 24, "2.5", 2},
    {"date-time", FieldKind::DateTime, std::string("\xD2\x8A\x25\0\x80\xEE\x36\0", 8), 14,
     "20240229010000", 0},
    {"date-time empty", FieldKind::DateTime, std::string(8, '\0'), 14, "", 0},
    {"bytes", FieldKind::Bytes, "\x01\xAB", 4, "01AB", 0},
    {"varchar with length byte", FieldKind::VarText, "abc  \x03", 6, "abc", 0},
    {"varchar full", FieldKind::VarText, "abcdef", 6, "abcdef", 0},
};

TEST(DbfFieldValue, BytesInTextAndIntegerOut) {
  for (const ReadCase& c : kReadCases) {
    // The stored width is the byte count of the case, so FieldLayout and record agree exactly.
    FieldLayout field = Make(c.kind, static_cast<std::uint32_t>(c.bytes.size()), c.width);
    std::string record = Record(c.bytes);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(record.data());
    // The buffer is filled with '#'. If FieldText left a byte unwritten or omitted the NUL, the
    // '#' would appear in the compared string.
    std::string text(c.width + 1, '#');
    zt::dbf::FieldText(field, bytes, &text[0], text.size());
    EXPECT_STREQ(text.c_str(), c.text) << c.what;
    EXPECT_EQ(zt::dbf::FieldInteger(field, bytes), c.integer) << c.what;
  }
}

// A 4-byte buffer holds at most three characters plus the NUL. The BinaryInt case shows that
// cutting applies to the formatted text: "-2147483648" becomes "-21".
TEST(DbfFieldValue, TextIsCutToTheBuffer) {
  FieldLayout field = Make(FieldKind::Character, 6, 6);
  std::string record = Record("abcdef");
  char out[4] = {'#', '#', '#', '#'};
  zt::dbf::FieldText(field, reinterpret_cast<const unsigned char*>(record.data()), out, sizeof out);
  EXPECT_STREQ(out, "abc");
  FieldLayout ints = Make(FieldKind::BinaryInt, 4, 11);
  std::string digits = Record(std::string("\0\0\0\x80", 4));
  zt::dbf::FieldText(ints, reinterpret_cast<const unsigned char*>(digits.data()), out, sizeof out);
  EXPECT_STREQ(out, "-21");
}

// What the text reads of Read give: FieldText, trailing blanks removed, then cut.
std::string TrimmedByRule(const FieldLayout& field, const unsigned char* record, std::size_t size) {
  // FieldText returns the length it wrote, and the resize keeps exactly that.
  std::string text(field.width + 1, '#');
  text.resize(zt::dbf::FieldText(field, record, &text[0], text.size()));
  // If the text is all blanks or empty, find_last_not_of gives npos, and npos + 1 wraps to 0, so
  // everything is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  // Keeps size - 1 characters, leaving the place of the NUL that the tested function writes. Size
  // 1 therefore gives an empty text.
  return text.substr(0, size - 1);
}

// Runs TrimmedFieldText in a buffer of exactly `size` '#' bytes. It checks that the returned count
// n lands on the NUL and that no earlier NUL cuts the text. `size` must be at least 1 because
// out[n] is read.
std::string Trimmed(const FieldLayout& field, const unsigned char* record, std::size_t size) {
  std::string out(size, '#');
  const std::size_t n = zt::dbf::TrimmedFieldText(field, record, &out[0], size);
  EXPECT_EQ(out[n], '\0');
  EXPECT_EQ(std::strlen(out.c_str()), n);
  return out.substr(0, n);
}

TEST(DbfFieldValue, TrimmedTextOfEveryKind) {
  for (const ReadCase& c : kReadCases) {
    FieldLayout field = Make(c.kind, static_cast<std::uint32_t>(c.bytes.size()), c.width);
    std::string record = Record(c.bytes);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(record.data());
    // The three sizes are the full text, a cut to two characters, and room for the NUL alone.
    for (std::size_t size : {std::size_t(c.width) + 1, std::size_t(3), std::size_t(1)})
      EXPECT_EQ(Trimmed(field, bytes, size), TrimmedByRule(field, bytes, size))
          << c.what << ", size " << size;
  }
}

// Texts of every width up to 40 with blanks and a NUL byte at every place, each in a record
// that ends with the field, so that a scan reading past the field is caught by the sanitizer.
TEST(DbfFieldValue, TrimmedTextWordScansMatchTheRule) {
  // Width 0 is included, so a field with no bytes is checked too.
  for (std::uint32_t width = 0; width <= 40; ++width) {
    // blanksFrom is where the trailing blanks begin. It runs up to width, where no trailing blanks
    // are left.
    for (std::uint32_t blanksFrom = 0; blanksFrom <= width; ++blanksFrom) {
      // nul equal to width means the field holds no NUL byte at all.
      for (std::uint32_t nul = 0; nul <= width; ++nul) {
        // The vector ends with the field's last byte. A read beyond it leaves the allocation,
        // where the sanitizer can catch it.
        std::vector<unsigned char> record(1 + width);
        record[0] = ' ';
        for (std::uint32_t i = 0; i < width; ++i)
          record[1 + i] = i >= blanksFrom ? ' '
                          : i % 3 == 1    ? ' '
                                          : static_cast<unsigned char>('a' + i % 26);
        if (nul < width)
          record[1 + nul] = '\0';
        FieldLayout field = Make(FieldKind::Character, width, width);
        // Sizes are the full width + 1 and half of it + 1, so cutting is combined with trimming.
        // At width 0 both sizes are 1.
        for (std::size_t size : {std::size_t(width) + 1, std::size_t(width / 2) + 1})
          ASSERT_EQ(Trimmed(field, record.data(), size), TrimmedByRule(field, record.data(), size))
              << "width " << width << ", blanks from " << blanksFrom << ", NUL at " << nul
              << ", size " << size;
      }
    }
  }
}

// One value to store into a freshly filled field, and the exact bytes expected afterwards.
struct StoreCase {
  const char* what;
  FieldKind kind;
  std::uint32_t width;
  std::uint8_t decimals;
  const char* text; // stored as text when not null, else value as a number
  double value;
  std::string bytes;
};

// Character text is padded with blanks or cut to the width. Numeric text is right-aligned and
// given the field's decimals with rounding. Text that is not a number is kept right-aligned, and
// anything wider than the field becomes stars across the full width. Numbers take the same path,
// with a non-finite value also giving stars. A number stored into a logical field gives "F", and
// into a character field it gives left-aligned digits.
const StoreCase kStoreCases[] = {
    {"character padded", FieldKind::Character, 5, 0, "ab", 0, "ab   "},
    {"character cut", FieldKind::Character, 3, 0, "abcdef", 0, "abc"},
    {"character empty", FieldKind::Character, 3, 0, "", 0, "   "},
    {"numeric text right-aligned", FieldKind::Numeric, 5, 0, " 42 ", 0, "   42"},
    {"numeric text too wide", FieldKind::Numeric, 3, 0, "1234", 0, "***"},
    {"numeric text gets the decimals", FieldKind::Numeric, 6, 2, "3.5", 0, "  3.50"},
    {"numeric text rounded to the decimals", FieldKind::Numeric, 6, 2, "-3.456", 0, " -3.46"},
    {"numeric text without decimals", FieldKind::Numeric, 4, 0, "12.", 0, "  12"},
    {"numeric text not a number kept", FieldKind::Numeric, 5, 2, "1-2", 0, "  1-2"},
    {"numeric text blank", FieldKind::Numeric, 3, 0, "", 0, "   "},
    {"numeric integer", FieldKind::Numeric, 5, 0, nullptr, 7, "    7"},
    {"numeric decimals", FieldKind::Numeric, 6, 2, nullptr, 7, "  7.00"},
    {"numeric negative rounded", FieldKind::Numeric, 6, 1, nullptr, -3.25, "  -3.2"},
    {"numeric too wide", FieldKind::Numeric, 3, 0, nullptr, 12345, "***"},
    {"numeric not finite", FieldKind::Numeric, 3, 0, nullptr, 1e308 * 10, "***"},
    {"date", FieldKind::Date, 8, 0, "20240101", 0, "20240101"},
    {"logical", FieldKind::Logical, 1, 0, "T", 0, "T"},
    {"logical number", FieldKind::Logical, 1, 0, nullptr, 0, "F"},
    {"character number", FieldKind::Character, 6, 0, nullptr, -12, "-12   "},
    {"binary integer", FieldKind::BinaryInt, 4, 0, nullptr, 258, std::string("\x02\x01\0\0", 4)},
    {"binary integer text", FieldKind::BinaryInt, 4, 0, "-1", 0, "\xFF\xFF\xFF\xFF"},
    {"currency", FieldKind::Currency, 8, 0, nullptr, 22, std::string("\x60\x5B\x03\0\0\0\0\0", 8)},
};

TEST(DbfFieldValue, TextAndNumbersInBytesOut) {
  for (const StoreCase& c : kStoreCases) {
    FieldLayout field = Make(c.kind, c.width, c.width, c.decimals);
    // The field bytes start as '#', so any byte a store fails to write shows in the comparison.
    std::string record = Record(std::string(c.width, '#'));
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&record[0]);
    // A non-null text chooses StoreText, otherwise the number goes to StoreNumber.
    bool stored = c.text ? zt::dbf::StoreText(field, bytes, c.text)
                         : zt::dbf::StoreNumber(field, bytes, c.value);
    EXPECT_TRUE(stored) << c.what;
    EXPECT_EQ(record.substr(1), c.bytes) << c.what;
    EXPECT_EQ(record[0], ' ') << c.what; // the deletion flag is never touched
  }
}

TEST(DbfFieldValue, KindsThatCannotBeWrittenRefuseAndKeepTheBytes) {
  for (FieldKind kind : {FieldKind::DateTime, FieldKind::Bytes}) {
    // The stored width of 8 matches the 8 bytes of the record, and the text width 16 differs from
    // it.
    FieldLayout field = Make(kind, 8, 16);
    std::string record = Record("12345678");
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&record[0]);
    EXPECT_FALSE(zt::dbf::StoreText(field, bytes, "x"));
    EXPECT_FALSE(zt::dbf::StoreNumber(field, bytes, 1));
    // A refused store must leave the deletion flag and all eight field bytes as they were.
    EXPECT_EQ(record, " 12345678");
  }
}

} // namespace
