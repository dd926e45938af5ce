// Context.h - the table layer's process-wide context: options and the reason of the last
// failed open or create.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zt {
namespace dbf {

// A fixed record of 576 bytes that its owner keeps in static storage; the words are addressed
// by byte offset so that an owner can set the options it wants after InitContext.
struct Context {
  std::uint32_t words[144];
};
static_assert(sizeof(Context) == 576, "the context is a 576-byte record");

// Byte offsets of the words the layer uses; the other words are reserved and kept at 0.
enum ContextWord : std::size_t {
  kMagic = 0x00,       // set by InitContext
  kLastFailure = 0x04, // Failure of the last OpenTable or CreateTable
  kLastSystemError = 0x08,
  kExclusive = 0x6c,   // non-zero: a table is locked as a whole while it is open (default 1)
  kReadOnly = 0x70,    // non-zero: tables are opened for reading only (default 0)
  kLockSeconds = 0x74, // how long a lock held by another process is retried (default 0)
};

enum class Failure : std::uint32_t {
  None,
  System,        // the file could not be opened, read or written (see kLastSystemError)
  TooShort,      // shorter than a table header
  NotATable,     // version byte of no known dBASE or FoxPro table
  Unsupported,   // a dBASE level 7 or dBASE II table
  HeaderSize,    // header length disagrees with the fields or with the file
  BadField,      // a field descriptor with an unknown type or a width past the record
  RecordSize,    // record length zero or shorter than its fields
  InUse,         // locked by another process
  BadDefinition, // CreateTable: an invalid FIELD4INFO array
  OutOfMemory,
};

void InitContext(Context* context);
// The word at a byte offset (a multiple of 4 below 576).
std::uint32_t& ContextValue(Context* context, std::size_t offset);
Failure LastFailure(const Context* context);
int LastSystemError(const Context* context);
const char* FailureText(Failure failure);

} // namespace dbf
} // namespace zt
