// CMailboxTable.cpp - reading mailbox records field by field.
#include "directory/CMailboxTable.h"

#include "directory/MailboxFields.h"

CMailboxTable::CMailboxTable(const char* path) {
  Open(path);
}

int CMailboxTable::Open(const char* path) {
  return CDatabase::Open(path);
}

// Each entry of kMailboxFields places one field at a byte offset in destination. A size of 0 marks
// an integer field, stored as 32 bits; any other size is the room ReadText may fill.
int CMailboxTable::ReadRecord(int record, MailboxRecord* destination) {
  if (m_table == nullptr)
    return 0;
  Go(static_cast<unsigned>(record));
  char* base = reinterpret_cast<char*>(destination);
  for (const MailboxField& field : kMailboxFields) {
    if (field.size == 0) {
      int value;
      if (Read(field.name, &value))
        *reinterpret_cast<std::int32_t*>(base + field.offset) = value;
    } else {
      ReadText(field.name, base + field.offset, field.size);
    }
  }
  return 1;
}

int CMailboxTable::ReadStatus(int record, MailboxRecord* destination) {
  if (m_table == nullptr)
    return 0;
  Go(static_cast<unsigned>(record));
  int status;
  // A failed Read leaves destination->status as it was.
  if (Read("T02", &status))
    destination->status = status;
  return 1;
}
