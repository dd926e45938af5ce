// Header.cpp - parsing and checking of dBASE III/IV and FoxPro headers.
#include "dbf/Header.h"

#include <cstring>
#include <ctime>

namespace zt {
namespace dbf {

namespace {

bool IsVisualFoxPro(std::uint8_t version) {
  return version >= 0x30 && version <= 0x32;
}

// dBASE III, dBASE IV and FoxPro tables all carry level 3 in the low bits of the version
// byte (with memo and SQL flags above); FoxPro 2 with memo is 0xF5 and Visual FoxPro has
// its own three values.
Failure CheckVersion(std::uint8_t version) {
  // Example: 0x83 & 0x07 is 3, so it is accepted with the flag bit set, while 0xF5 & 0x07 is 5 and
  // needs its own test.
  if (IsVisualFoxPro(version) || (version & 0x07) == 0x03 || version == 0xF5)
    return Failure::None;
  if (version == 0x02 || version == 0x04 || version == 0x8C)
    return Failure::Unsupported; // other header shapes: 16- or 48-byte descriptors
  return Failure::NotATable;
}

// Sets kind and the width of the field's text, which for binary kinds differs from the stored
// width. false makes ParseHeader reject the descriptor as BadField.
bool KindOf(char type, std::uint32_t storedWidth, bool visualFoxPro, FieldKind* kind,
            std::uint32_t* width) {
  *width = storedWidth;
  switch (type) {
  case 'C':
    *kind = FieldKind::Character;
    return true;
  case 'V':
    *kind = FieldKind::VarText;
    return true;
  case 'N':
  case 'F':
    *kind = FieldKind::Numeric;
    return true;
  case 'D':
    *kind = FieldKind::Date;
    return true;
  case 'L':
    *kind = FieldKind::Logical;
    return true;
  case 'M':
  case 'G':
  case 'P':
    // In Visual FoxPro a 4-byte field of these types is read as a 32-bit integer, whose text needs
    // at most 11 characters ("-2147483648").
    if (visualFoxPro && storedWidth == 4) {
      *kind = FieldKind::BinaryInt;
      *width = 11;
    } else {
      *kind = FieldKind::MemoText;
    }
    return true;
  case 'B':
    // In Visual FoxPro 'B' is an 8-byte double whose text is up to 24 characters; in other
    // versions it is a memo.
    if (visualFoxPro) {
      if (storedWidth != 8)
        return false;
      *kind = FieldKind::Double;
      *width = 24;
    } else {
      *kind = FieldKind::MemoText;
    }
    return true;
  case 'I':
    *kind = FieldKind::BinaryInt;
    *width = 11;
    // For 'I', 'Y' and 'T' the kind is set even when the stored width is wrong, but false still
    // rejects the field.
    return storedWidth == 4;
  case 'Y':
    *kind = FieldKind::Currency;
    *width = 21;
    return storedWidth == 8;
  case 'T':
    *kind = FieldKind::DateTime;
    *width = 14;
    return storedWidth == 8;
  case 'Q':
  case 'W':
  case '0':
    *kind = FieldKind::Bytes;
    *width = storedWidth * 2;
    return true;
  default:
    return false;
  }
}

} // namespace

std::uint32_t ReadLe16(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8;
}

void WriteLe16(unsigned char* p, std::uint32_t value) {
  p[0] = static_cast<unsigned char>(value);
  p[1] = static_cast<unsigned char>(value >> 8);
}

std::uint32_t ReadLe32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void WriteLe32(unsigned char* p, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    p[i] = static_cast<unsigned char>(value >> (8 * i));
}

void WriteToday(unsigned char* date) {
  std::time_t now = std::time(nullptr);
  const std::tm* today = std::localtime(&now);
  date[0] = static_cast<unsigned char>(today ? today->tm_year : 0);
  date[1] = static_cast<unsigned char>(today ? today->tm_mon + 1 : 1);
  date[2] = static_cast<unsigned char>(today ? today->tm_mday : 1);
}

std::uint32_t StoredHeaderLength(const unsigned char* prolog) {
  return ReadLe16(prolog + kPrologHeaderLength);
}

std::uint32_t WholeRecords(const Layout& layout, std::uint32_t claimed, std::uint64_t fileSize) {
  // With no room for a record after the header, or a zero record length, there are no records. The
  // division drops a partial last record. Example: header 97, record 10 and file 130 give 3
  // records, so a claim of 5 becomes 3.
  if (fileSize <= layout.headerLength || layout.recordLength == 0)
    return 0;
  std::uint64_t present = (fileSize - layout.headerLength) / layout.recordLength;
  return present < claimed ? static_cast<std::uint32_t>(present) : claimed;
}

Failure ParseHeader(const unsigned char* header, std::size_t length, std::uint64_t fileSize,
                    Layout* layout) {
  if (length < kPrologSize || fileSize < kPrologSize)
    return Failure::TooShort;
  Layout result;
  result.version = header[0];
  Failure failure = CheckVersion(result.version);
  if (failure != Failure::None)
    return failure;
  result.headerLength = StoredHeaderLength(header);
  result.recordLength = ReadLe16(header + kPrologRecordLength);
  result.codepage = header[kPrologCodepage];
  const bool vfp = IsVisualFoxPro(result.version);
  // The header must hold the prolog plus at least the terminator byte, and fit in both the file
  // and the bytes read. This way the descriptor loop never reads past header.
  if (result.headerLength < kPrologSize + 1 || result.headerLength > fileSize ||
      result.headerLength > length)
    return Failure::HeaderSize;
  if (result.recordLength == 0)
    return Failure::RecordSize;

  // Descriptors follow the prolog up to the terminator; a header that ends exactly after its
  // last descriptor is taken as ended there.
  std::uint32_t offset = 1; // the deletion flag comes first
  std::size_t pos = kPrologSize;
  while (pos < result.headerLength && header[pos] != kHeaderEnd) {
    // A descriptor cut off by the header's end is rejected, not read past it.
    if (pos + kDescriptorSize > result.headerLength)
      return Failure::HeaderSize;
    const unsigned char* d = header + pos;
    FieldLayout field;
    std::memset(&field, 0, sizeof field);
    std::memcpy(field.name, d, kDescriptorNameBytes);
    field.type = static_cast<char>(d[kDescriptorType]);
    field.storedWidth = d[kDescriptorWidth];
    field.decimals = d[kDescriptorDecimals];
    field.offset = offset;
    if (!KindOf(field.type, field.storedWidth, vfp, &field.kind, &field.width))
      return Failure::BadField;
    offset += field.storedWidth;
    // Each field must end within the record, so offset + storedWidth <= recordLength holds for
    // every accepted field.
    if (offset > result.recordLength)
      return Failure::BadField;
    result.fields.push_back(field);
    pos += kDescriptorSize;
  }
  // The count in the prolog is believed only as far as the file size allows.
  result.recordCount = WholeRecords(result, ReadLe32(header + kPrologCount), fileSize);
  *layout = std::move(result);
  return Failure::None;
}

} // namespace dbf
} // namespace zt
