// Context.cpp - defaults of the table layer's context and the texts of its failures.
#include "dbf/Context.h"

#include <cstring>

namespace zt {
namespace dbf {

// Zeroes all 576 bytes, so every reserved word and option starts at 0. It then sets only the magic
// word and whole-table locking, which an owner can change through ContextValue afterwards.
void InitContext(Context* context) {
  std::memset(context, 0, sizeof *context);
  ContextValue(context, kMagic) = 0x34424446u;
  ContextValue(context, kExclusive) = 1;
}

// Turns the byte offset into a word index, for example kExclusive 0x6c = 108 gives word 27. The
// offset is not checked, so the caller must pass a multiple of 4 below 576.
std::uint32_t& ContextValue(Context* context, std::size_t offset) {
  return context->words[offset / sizeof(std::uint32_t)];
}

Failure LastFailure(const Context* context) {
  return static_cast<Failure>(context->words[kLastFailure / sizeof(std::uint32_t)]);
}

int LastSystemError(const Context* context) {
  return static_cast<int>(context->words[kLastSystemError / sizeof(std::uint32_t)]);
}

// A stored value outside the enumeration matches no case and falls through to the final text.
const char* FailureText(Failure failure) {
  switch (failure) {
  case Failure::None:
    return "no failure";
  case Failure::System:
    return "the file could not be opened or read";
  case Failure::TooShort:
    return "the file is too short for a dBASE table";
  case Failure::NotATable:
    return "not a dBASE table (unknown version byte)";
  case Failure::Unsupported:
    return "dBASE II and dBASE level 7 tables are not supported";
  case Failure::HeaderSize:
    return "the header length disagrees with the fields or the file";
  case Failure::BadField:
    return "a field descriptor is damaged (unknown type or width past the record)";
  case Failure::RecordSize:
    return "the record length disagrees with the fields";
  case Failure::InUse:
    return "the table is locked by another process";
  case Failure::BadDefinition:
    return "invalid field definitions";
  case Failure::OutOfMemory:
    return "out of memory";
  }
  return "unknown failure";
}

} // namespace dbf
} // namespace zt
