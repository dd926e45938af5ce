// FieldLayout.h - one field of a table as the header describes it, and how its bytes are read.
#pragma once

#include <cstdint>

namespace zt {
namespace dbf {

// How a field's stored bytes turn into text; the type letter alone does not say it, since
// Visual FoxPro stores some types in binary that older versions store as text.
enum class FieldKind : std::uint8_t {
  Character, // C: text as stored
  VarText,   // V: text; when shorter than the field its last byte holds its length
  Numeric,   // N, F: right-aligned digits
  Date,      // D: YYYYMMDD
  Logical,   // L: one of T F Y N ? or blank
  MemoText,  // M, B, G, P of dBASE III/IV and FoxPro: block number as text
  BinaryInt, // I, and M G P of Visual FoxPro: 32-bit little-endian integer
  Currency,  // Y: 64-bit integer in ten-thousandths
  Double,    // B of Visual FoxPro: 64-bit floating point
  DateTime,  // T: Julian day and milliseconds, two 32-bit integers
  Bytes,     // Q, W, 0: raw bytes, shown in hexadecimal
};

struct FieldLayout {
  char name[12]; // terminated
  char type;
  std::uint8_t decimals;
  FieldKind kind;
  std::uint32_t offset;      // within the record, after the deletion flag
  std::uint32_t storedWidth; // bytes in the record
  std::uint32_t width;       // characters of its text form
};

} // namespace dbf
} // namespace zt
