// Header.h - a table's header: where its values lie, the limits of a field we create, and
// reading and checking it (the sizes, the field descriptors and how many whole records the
// file really holds).
#pragma once

#include "dbf/Context.h"
#include "dbf/FieldLayout.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zt {
namespace dbf {

const std::size_t kPrologSize = 32;     // fixed part of every header
const std::size_t kDescriptorSize = 32; // one field descriptor
const std::size_t kBacklinkSize = 263;  // Visual FoxPro's database container path
// Where the prolog keeps its values.
const std::size_t kPrologDate = 1;          // three bytes: years since 1900, month, day
const std::size_t kPrologCount = 4;         // records, 32 bits
const std::size_t kPrologHeaderLength = 8;  // 16 bits
const std::size_t kPrologRecordLength = 10; // 16 bits
const std::size_t kPrologCodepage = 29;
// Where a field descriptor keeps its values; its name comes first, zero-padded.
const std::size_t kDescriptorNameBytes = 11;
const std::size_t kDescriptorType = 11;
const std::size_t kDescriptorWidth = 16; // bytes in the record
const std::size_t kDescriptorDecimals = 17;
// What a created dBASE III field may be: a name that leaves room for its terminator in the
// descriptor, a text of up to 254 characters, a number of up to 20.
const std::size_t kLongestFieldName = kDescriptorNameBytes - 1;
const unsigned kWidestTextField = 254;
const unsigned kWidestNumberField = 20;
// The marks after the header and after the last record.
const unsigned char kHeaderEnd = 0x0D;
const unsigned char kFileEnd = 0x1A;

struct Layout {
  std::uint8_t version = 0;
  std::uint8_t codepage = 0;
  std::uint32_t headerLength = 0;
  std::uint32_t recordLength = 0;
  std::uint32_t recordCount = 0; // whole records present, at most what the header says
  std::vector<FieldLayout> fields;
};

// The header length stored in the first bytes of a table (at least kPrologSize available).
std::uint32_t StoredHeaderLength(const unsigned char* prolog);

// Checks the header (header bytes, as many as StoredHeaderLength says, or fewer if the file is
// shorter) against itself and the file size and fills layout. Trusts nothing in the bytes.
Failure ParseHeader(const unsigned char* header, std::size_t length, std::uint64_t fileSize,
                    Layout* layout);

// Whole records that fit between the header and the end of the file, at most claimed.
std::uint32_t WholeRecords(const Layout& layout, std::uint32_t claimed, std::uint64_t fileSize);

std::uint32_t ReadLe16(const unsigned char* p);
void WriteLe16(unsigned char* p, std::uint32_t value);
std::uint32_t ReadLe32(const unsigned char* p);
void WriteLe32(unsigned char* p, std::uint32_t value);
// Today's date as the prolog holds it, into three bytes (kPrologDate).
void WriteToday(unsigned char* date);

} // namespace dbf
} // namespace zt
