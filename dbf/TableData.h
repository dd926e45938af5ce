// TableData.h - what an open table holds; shared by the files of the table layer only.
#pragma once

#include "dbf/FieldNames.h"
#include "dbf/Header.h"
#include "dbf/Table.h"
#include "platform/File.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zt {
namespace dbf {

struct Field {
  Table* table;
  FieldLayout layout;
};

struct Order {};

struct Table {
  Context* context = nullptr;
  File file;
  bool writable = false;
  bool exclusive = false;
  Layout layout;
  std::vector<Field> fields;
  FieldNames names;

  std::uint32_t current = 0;           // 0: no record (empty table)
  std::vector<unsigned char> record;   // the current record once it is being changed
  const unsigned char* view = nullptr; // the current record for reading: record or window
  bool recordDirty = false;            // record changed and not yet written
  bool headerDirty = false;            // date or count changed and not yet written
  bool unsynced = false;               // written since the last flush to the disk
  bool failed = false;                 // a write failed since the last flush

  // Records read ahead for sequential reading; dropped whenever another process's changes
  // must be seen (a new scan from the top, a lock taken).
  std::vector<unsigned char> window;
  std::uint32_t windowFirst = 0;
  std::uint32_t windowCount = 0;

  bool tableLocked = false;
  std::uint32_t lockedRecord = 0; // 0: none
  Order naturalOrder;
  Order* selectedOrder = nullptr;
};

// Opening and creating (Table.cpp). SetFailure keeps the reason of a failure in the context.
// FinishOpening takes the outcome of reading the header: once it is accepted the table is set
// up (the first record becomes current) and handed out, otherwise dropped with the reason.
void SetFailure(Context* context, Failure failure, int systemError = 0);
Table* FinishOpening(Context* context, std::unique_ptr<Table> table, Failure failure);

// Locking (Locking.cpp).
bool LockRange(Table* table, std::uint64_t offset, std::uint64_t length);
void UnlockRange(Table* table, std::uint64_t offset, std::uint64_t length);
bool LockWholeTable(Table* table);
bool LockRecord(Table* table, std::uint32_t record);
bool LockAppend(Table* table);
void UnlockAppend(Table* table);
void ReleaseLocks(Table* table);

// Reading records (Table.cpp).
bool LoadRecord(Table* table, std::uint32_t number);
void DropWindow(Table* table);
void RefreshCount(Table* table);
void MakeBlank(const Table* table, unsigned char* record);
// Makes the record buffer hold the current record, so that it can be changed.
void UseRecordBuffer(Table* table);

// Writing what is pending: the current record, the header's date and count (Write.cpp).
void WriteRecord(Table* table);
void WriteHeader(Table* table);

} // namespace dbf
} // namespace zt
