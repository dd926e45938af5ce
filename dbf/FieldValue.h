// FieldValue.h - a field's stored bytes as text or as an integer, and text or numbers stored
// into them, for every kind of field the layer reads.
#pragma once

#include "dbf/FieldLayout.h"

#include <cstddef>
#include <cstdint>

namespace zt {
namespace dbf {

// Writes the field's text (at most size - 1 characters, terminated; size >= 1) taken from
// record, which holds the whole record, and returns its length. Text kinds give their bytes
// as stored, up to a NUL byte.
std::size_t FieldText(const FieldLayout& field, const unsigned char* record, char* out,
                      std::size_t size);

// FieldText with the trailing blanks removed, then cut to size - 1 characters (size >= 1).
std::size_t TrimmedFieldText(const FieldLayout& field, const unsigned char* record, char* out,
                             std::size_t size);

// The field as an integer: leading digits of text (blanks skipped, sign, digits up to the
// first other character, so "12.50" is 12), clamped to the 32-bit range; 1 or 0 for logicals.
std::int32_t FieldInteger(const FieldLayout& field, const unsigned char* record);

// Store into the record; false where the kind cannot be written (date-times, raw bytes).
// Text longer than the field is cut; a number too wide for a numeric field fills it with '*'.
bool StoreText(const FieldLayout& field, unsigned char* record, const char* text);
bool StoreNumber(const FieldLayout& field, unsigned char* record, double value);

} // namespace dbf
} // namespace zt
