// Write.cpp - changing tables: field values, appending, blanking, deletion marks, packing and
// flushing. Changes to a record are kept until the table moves, unlocks or flushes.
#include "dbf/TableData.h"

#include "dbf/FieldValue.h"

#include <cstring>

namespace zt {
namespace dbf {

namespace {

std::uint64_t RecordOffset(const Table* table, std::uint32_t number) {
  return table->layout.headerLength + std::uint64_t(number - 1) * table->layout.recordLength;
}

// Takes the current record's lock and reads the record afresh, since another process may
// have changed it since it was read. False (and the failure noted) when it cannot be written.
bool PrepareWrite(Table* table) {
  if (table == nullptr)
    return false;
  if (!table->writable || table->current == 0) {
    table->failed = true;
    return false;
  }
  if (!table->tableLocked && table->lockedRecord != table->current) {
    if (!LockRecord(table, table->current)) {
      table->failed = true;
      return false;
    }
    DropWindow(table);
    if (!LoadRecord(table, table->current)) {
      table->failed = true;
      return false;
    }
  }
  UseRecordBuffer(table);
  return true;
}

void Changed(Table* table) {
  table->recordDirty = true;
  table->headerDirty = true;
}

} // namespace

void WriteRecord(Table* table) {
  if (!table->recordDirty)
    return;
  table->recordDirty = false;
  const std::uint32_t length = table->layout.recordLength;
  if (table->file.WriteAt(RecordOffset(table, table->current), table->record.data(), length) !=
      length) {
    table->failed = true;
    return;
  }
  table->unsynced = true;
  if (table->current >= table->windowFirst &&
      table->current - table->windowFirst < table->windowCount)
    std::memcpy(table->window.data() + std::size_t(table->current - table->windowFirst) * length,
                table->record.data(), length);
}

namespace {
// The date of the last change and, from the handle that changed it under the lock (appending,
// packing), the record count. Any other write leaves the count alone: this handle's copy may
// be older than what another one appended since.
void WriteHeaderBytes(Table* table, bool withCount) {
  table->headerDirty = false;
  // The count follows the date, so that one write takes both.
  static_assert(kPrologCount == kPrologDate + 3, "the count follows the date");
  unsigned char bytes[7];
  WriteToday(bytes);
  WriteLe32(bytes + 3, table->layout.recordCount);
  const std::size_t length = withCount ? sizeof bytes : 3;
  if (table->file.WriteAt(kPrologDate, bytes, length) != static_cast<std::int64_t>(length)) {
    table->failed = true;
    return;
  }
  table->unsynced = true;
}

// Writes the record count of an append or a pack into the header. Only the count on the disk
// makes records part of the table, so when it cannot be written the change has failed: the
// count stays as it was, and so does the flag for the next flush (the caller reports).
bool WriteCount(Table* table, std::uint32_t count) {
  const bool failedBefore = table->failed;
  const std::uint32_t countBefore = table->layout.recordCount;
  table->failed = false;
  table->layout.recordCount = count;
  WriteHeaderBytes(table, true);
  const bool written = !table->failed;
  table->failed = failedBefore;
  if (!written)
    table->layout.recordCount = countBefore;
  return written;
}

// After a failed append the file ends after the counted records again, so that readers that
// read up to the end mark (not by the count) do not take a half-written record for one.
void RestoreEnd(Table* table, std::uint32_t number) {
  const std::uint64_t end = RecordOffset(table, number);
  if (table->file.Truncate(end))
    table->file.WriteAt(end, &kFileEnd, 1);
  table->unsynced = true;
}
} // namespace

void WriteHeader(Table* table) {
  if (table->headerDirty)
    WriteHeaderBytes(table, false);
}

void AssignText(Field* field, const char* text) {
  if (field == nullptr || text == nullptr)
    return;
  Table* table = field->table;
  if (!PrepareWrite(table))
    return;
  if (!StoreText(field->layout, table->record.data(), text)) {
    table->failed = true;
    return;
  }
  Changed(table);
}

void AssignNumber(Field* field, double value) {
  if (field == nullptr)
    return;
  Table* table = field->table;
  if (!PrepareWrite(table))
    return;
  if (!StoreNumber(field->layout, table->record.data(), value)) {
    table->failed = true;
    return;
  }
  Changed(table);
}

void BlankRecord(Table* table) {
  if (!PrepareWrite(table))
    return;
  MakeBlank(table, table->record.data()); // the deletion mark stays
  Changed(table);
}

void DeleteRecord(Table* table) {
  if (!PrepareWrite(table))
    return;
  table->record[0] = '*';
  Changed(table);
}

void RecallRecord(Table* table) {
  if (!PrepareWrite(table))
    return;
  table->record[0] = ' ';
  Changed(table);
}

int AppendRecord(Table* table) {
  if (table == nullptr || !table->writable)
    return 1;
  WriteRecord(table);
  if (!LockAppend(table))
    return 1;
  // The count on the disk is the true one: another process may have appended meanwhile.
  RefreshCount(table);
  const std::uint32_t number = table->layout.recordCount + 1;
  std::vector<unsigned char> bytes(table->layout.recordLength + 1);
  bytes[0] = ' ';
  MakeBlank(table, bytes.data());
  bytes.back() = kFileEnd;
  bool ok = false;
  if (number != 0 && LockRecord(table, number)) {
    ok = table->file.WriteAt(RecordOffset(table, number), bytes.data(), bytes.size()) ==
         static_cast<std::int64_t>(bytes.size());
    if (ok)
      ok = WriteCount(table, number);
    if (!ok)
      RestoreEnd(table, number);
  }
  if (ok) {
    table->current = number;
    std::memcpy(table->record.data(), bytes.data(), table->layout.recordLength);
    table->view = table->record.data();
    DropWindow(table);
  }
  UnlockAppend(table);
  return ok ? 0 : 1;
}

void PackTable(Table* table) {
  if (table == nullptr)
    return;
  if (!table->writable) {
    table->failed = true;
    return;
  }
  WriteRecord(table);
  const bool lockedBefore = table->tableLocked;
  if (!LockWholeTable(table)) {
    table->failed = true;
    return;
  }
  RefreshCount(table);
  DropWindow(table);
  const std::uint32_t length = table->layout.recordLength;
  const std::uint32_t count = table->layout.recordCount;
  std::vector<unsigned char> chunk(std::size_t(length) * (length < 65536 ? 65536 / length : 1));
  const std::uint32_t perChunk = static_cast<std::uint32_t>(chunk.size() / length);
  std::uint32_t kept = 0;
  bool ok = true;
  // Records only ever move towards the start, and each chunk is read before any of it is
  // overwritten, so the table can be compacted in place.
  for (std::uint32_t first = 1; first <= count && ok; first += perChunk) {
    std::uint32_t n = count - first + 1 < perChunk ? count - first + 1 : perChunk;
    std::size_t bytes = std::size_t(n) * length;
    if (table->file.ReadAt(RecordOffset(table, first), chunk.data(), bytes) !=
        static_cast<std::int64_t>(bytes)) {
      ok = false;
      break;
    }
    for (std::uint32_t i = 0; i < n; ++i) {
      const unsigned char* rec = chunk.data() + std::size_t(i) * length;
      if (rec[0] == '*')
        continue;
      ++kept;
      // A move that fails ends the packing: moving on would overwrite the record it failed
      // to save.
      if (kept != first + i &&
          table->file.WriteAt(RecordOffset(table, kept), rec, length) != length) {
        ok = false;
        break;
      }
    }
  }
  // The count first, then the end: a header never counts records the file has lost. The end
  // mark goes before the cut, and the cut is made without it too, so that readers that read up
  // to the mark do not see the records left behind when one of the two fails.
  if (ok && WriteCount(table, kept)) {
    const std::uint64_t end = RecordOffset(table, kept + 1);
    const bool marked = table->file.WriteAt(end, &kFileEnd, 1) == 1;
    ok = table->file.Truncate(marked ? end + 1 : end) && marked;
    table->unsynced = true;
  } else {
    ok = false;
  }
  if (!ok)
    table->failed = true;
  if (!lockedBefore && !table->exclusive) {
    ReleaseLocks(table);
  }
  table->current = 0;
  if (table->layout.recordCount > 0 && LoadRecord(table, 1))
    table->current = 1;
  else {
    MakeBlank(table, table->record.data());
    table->view = table->record.data();
  }
}

int FlushTable(Table* table) {
  if (table == nullptr)
    return 1;
  WriteRecord(table);
  WriteHeader(table);
  if (table->unsynced) {
    table->unsynced = false;
    if (!table->file.Flush())
      table->failed = true;
  }
  const bool failed = table->failed;
  table->failed = false;
  return failed ? 1 : 0;
}

} // namespace dbf
} // namespace zt
