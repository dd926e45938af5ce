// CMailboxTable.h - the mailbox table (vm001.dbf) of the telephone system, read record by
// record into a MailboxRecord.
#pragma once

#include "directory/MailboxRecord.h"
#include "lib/CDatabase.h"

class CMailboxTable : public CDatabase {
public:
  // Opens the table at `path` through Open; whether that worked shows in later results.
  explicit CMailboxTable(const char* path);

  int Open(const char* path) override;

  // Goes to `record` and reads T01..T99 into `destination`: integers whole, texts without
  // their trailing blanks and cut to their member. A field the table lacks leaves its member
  // as it was. 0 when no table is open, else 1.
  int ReadRecord(int record, MailboxRecord* destination);
  // Goes to `record` and reads only its status (T02) into `destination`; 0 without a table.
  int ReadStatus(int record, MailboxRecord* destination);
};
