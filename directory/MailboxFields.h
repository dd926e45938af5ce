// MailboxFields.h - the 99 fields of the mailbox table and the MailboxRecord member each fills.
#pragma once

#include "directory/MailboxRecord.h"

#include <cstddef>

struct MailboxField {
  const char* name;   // "T01" .. "T99"
  std::size_t offset; // of the member in MailboxRecord
  std::size_t size;   // of a text member, terminator included; 0 for an integer member
};

constexpr int kMailboxFieldCount = 99;
extern const MailboxField kMailboxFields[kMailboxFieldCount];
