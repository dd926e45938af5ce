// Locking.cpp - byte-range locks between processes that share a table, and the table user's
// LockTable and UnlockTable on top of them.
//
// The scheme: locks lie in an area past any real table's data, starting at 1 GiB, so that
// no lock ever covers bytes another process needs to read (Windows enforces locks on reads).
//   - byte kLockBase                : the header; held while a record is appended
//   - byte kLockBase + n            : record n; held from the first change of the record
//                                     until the table is unlocked
//   - kLockBase .. + kLockSpan      : the whole table (LockTable, packing, exclusive opening)
// Readers take no locks. A lock held by another process is retried for the context's
// kLockSeconds and then given up; the write that needed it fails and FlushTable reports it.
#include "dbf/TableData.h"

#include <chrono>
#include <thread>

namespace zt {
namespace dbf {

namespace {
const std::uint64_t kLockBase = 0x40000000u;
const std::uint64_t kLockSpan = 0x40000000u;
} // namespace

bool LockRange(Table* table, std::uint64_t offset, std::uint64_t length) {
  const auto limit = std::chrono::steady_clock::now() +
                     std::chrono::seconds(ContextValue(table->context, kLockSeconds));
  for (;;) {
    if (table->file.TryLock(offset, length))
      return true;
    if (std::chrono::steady_clock::now() >= limit)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void UnlockRange(Table* table, std::uint64_t offset, std::uint64_t length) {
  table->file.Unlock(offset, length);
}

bool LockWholeTable(Table* table) {
  if (table->tableLocked)
    return true;
  // One handle's ranges must not overlap on Windows: give up the record lock first.
  if (table->lockedRecord != 0) {
    WriteRecord(table);
    UnlockRange(table, kLockBase + table->lockedRecord, 1);
    table->lockedRecord = 0;
  }
  table->tableLocked = LockRange(table, kLockBase, kLockSpan);
  return table->tableLocked;
}

bool LockRecord(Table* table, std::uint32_t record) {
  if (table->tableLocked || table->lockedRecord == record)
    return true;
  if (record >= kLockSpan)
    return LockWholeTable(table);
  if (table->lockedRecord != 0) {
    UnlockRange(table, kLockBase + table->lockedRecord, 1);
    table->lockedRecord = 0;
  }
  if (!LockRange(table, kLockBase + record, 1))
    return false;
  table->lockedRecord = record;
  return true;
}

bool LockAppend(Table* table) {
  return table->tableLocked || LockRange(table, kLockBase, 1);
}

void UnlockAppend(Table* table) {
  if (!table->tableLocked)
    UnlockRange(table, kLockBase, 1);
}

void ReleaseLocks(Table* table) {
  if (table->lockedRecord != 0)
    UnlockRange(table, kLockBase + table->lockedRecord, 1);
  table->lockedRecord = 0;
  if (table->tableLocked && !table->exclusive) {
    UnlockRange(table, kLockBase, kLockSpan);
    table->tableLocked = false;
  }
}

int LockTable(Table* table) {
  if (table == nullptr)
    return 1;
  WriteRecord(table);
  if (!LockWholeTable(table))
    return 1;
  RefreshCount(table);
  DropWindow(table);
  if (table->current != 0 && !LoadRecord(table, table->current))
    table->current = 0;
  return 0;
}

void UnlockTable(Table* table) {
  if (table == nullptr)
    return;
  WriteRecord(table);
  WriteHeader(table);
  ReleaseLocks(table);
}

} // namespace dbf
} // namespace zt
