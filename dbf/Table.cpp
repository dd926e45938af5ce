// Table.cpp - opening and closing tables, their fields, moving between records and reading
// values.
#include "dbf/TableData.h"

#include "dbf/FieldValue.h"
#include "platform/TextTools.h"

#include <cstring>
#include <memory>
#include <new>

namespace zt {
namespace dbf {

namespace {

// Size of the read-ahead window of records that LoadRecord fills.
const std::size_t kWindowBytes = 64 * 1024;

Failure ReadHeader(Table* table) {
  std::int64_t size = table->file.Size();
  if (size < 0)
    return Failure::System;
  unsigned char prolog[kPrologSize];
  std::int64_t got = table->file.ReadAt(0, prolog, sizeof prolog);
  if (got < 0)
    return Failure::System;
  if (got < static_cast<std::int64_t>(kPrologSize))
    return Failure::TooShort;
  // The prolog gives the header length, and the whole header is read again from offset 0. A stored
  // length below 32 is raised to 32, so ParseHeader sees the prolog and reports HeaderSize itself.
  // A shorter file just gives a smaller got, which ParseHeader checks.
  std::vector<unsigned char> header(StoredHeaderLength(prolog));
  if (header.size() < kPrologSize)
    header.resize(kPrologSize);
  got = table->file.ReadAt(0, header.data(), header.size());
  if (got < 0)
    return Failure::System;
  return ParseHeader(header.data(), static_cast<std::size_t>(got), static_cast<std::uint64_t>(size),
                     &table->layout);
}

// Sets up everything after the header has been accepted; the first record becomes current.
Failure PrepareTable(Table* table) {
  Layout& layout = table->layout;
  table->fields.resize(layout.fields.size());
  std::vector<const char*> names;
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    Field& field = table->fields[i];
    field.table = table;
    field.layout = layout.fields[i];
    // Field names end at the first terminator; blanks some writers pad them with are dropped.
    StripTrailingBlanks(field.layout.name);
    // names points into table->fields, which was sized before the loop, so the pointers do not
    // move while Build uses them.
    names.push_back(field.layout.name);
  }
  table->names.Build(names);
  // MakeBlank leaves byte 0 alone, so the blank fill here also gives a blank deletion flag.
  table->record.assign(layout.recordLength, ' ');
  MakeBlank(table, table->record.data());
  table->view = table->record.data();
  table->selectedOrder = &table->naturalOrder;
  // An exclusive opening takes the whole-table lock at once and fails with InUse if another
  // process holds any lock.
  if (ContextValue(table->context, kExclusive) != 0) {
    table->exclusive = true;
    if (!LockWholeTable(table))
      return Failure::InUse;
  }
  if (layout.recordCount > 0) {
    if (!LoadRecord(table, 1))
      return Failure::System;
    table->current = 1;
  }
  return Failure::None;
}

} // namespace

void SetFailure(Context* context, Failure failure, int systemError) {
  ContextValue(context, kLastFailure) = static_cast<std::uint32_t>(failure);
  ContextValue(context, kLastSystemError) = static_cast<std::uint32_t>(systemError);
}

// table is owned here: on any failure the unique_ptr deletes it, and the file's system error is
// recorded only for Failure::System.
Table* FinishOpening(Context* context, std::unique_ptr<Table> table, Failure failure) {
  if (failure == Failure::None)
    failure = PrepareTable(table.get());
  if (failure != Failure::None) {
    SetFailure(context, failure, failure == Failure::System ? table->file.LastError() : 0);
    return nullptr;
  }
  SetFailure(context, Failure::None);
  return table.release();
}

// Text kinds become blanks and binary kinds zeros. An all-zero date-time then reads back as empty
// text, and byte 0, the deletion flag, is not touched.
void MakeBlank(const Table* table, unsigned char* record) {
  std::memset(record + 1, ' ', table->layout.recordLength - 1);
  for (const FieldLayout& field : table->layout.fields) {
    switch (field.kind) {
    case FieldKind::BinaryInt:
    case FieldKind::Currency:
    case FieldKind::Double:
    case FieldKind::DateTime:
    case FieldKind::Bytes:
      std::memset(record + field.offset, 0, field.storedWidth);
      break;
    default:
      break;
    }
  }
}

// The function try block also catches allocation failures thrown while reading the header or
// preparing the table.
Table* OpenTable(Context* context, const char* path) try {
  std::unique_ptr<Table> table(new Table);
  table->context = context;
  // A table others may write is opened for writing too; a read-only file still reads.
  table->writable =
      ContextValue(context, kReadOnly) == 0 && table->file.Open(path, File::Mode::ReadWrite);
  if (!table->writable && !table->file.Open(path, File::Mode::Read))
    return FinishOpening(context, std::move(table), Failure::System);
  const Failure failure = ReadHeader(table.get());
  return FinishOpening(context, std::move(table), failure);
} catch (const std::bad_alloc&) {
  SetFailure(context, Failure::OutOfMemory);
  return nullptr;
}

void CloseTable(Table* table) {
  if (table == nullptr)
    return;
  WriteRecord(table);
  WriteHeader(table);
  delete table; // closing the file releases its locks
}

std::uint32_t FieldCount(const Table* table) {
  if (table == nullptr)
    return 0;
  return static_cast<std::uint32_t>(table->fields.size());
}

Field* FieldByNumber(Table* table, std::uint32_t number) {
  // Field numbers are 1-based, as FieldNames::Find returns them.
  if (table == nullptr || number < 1 || number > table->fields.size())
    return nullptr;
  return &table->fields[number - 1];
}

std::uint32_t FieldWidth(const Field* field) {
  return field ? field->layout.width : 0;
}
const char* FieldName(const Field* field) {
  return field ? field->layout.name : "";
}
char FieldType(const Field* field) {
  return field ? field->layout.type : '\0';
}
std::uint8_t TableVersion(const Table* table) {
  return table->layout.version;
}

int FieldNumber(const Table* table, const char* name) {
  if (table == nullptr || name == nullptr)
    return 0;
  return table->names.Find(name);
}

Order* SelectableOrder(Table* table) {
  return table ? &table->naturalOrder : nullptr;
}
void SelectOrder(Table* table, Order* order) {
  if (table == nullptr)
    return;
  // A null order selects the natural order again.
  table->selectedOrder = order ? order : &table->naturalOrder;
}

void UseRecordBuffer(Table* table) {
  // Moves a record viewed inside the window into the record buffer, so refilling the window cannot
  // change it.
  if (table->view != table->record.data()) {
    std::memcpy(table->record.data(), table->view, table->layout.recordLength);
    table->view = table->record.data();
  }
}

void DropWindow(Table* table) {
  table->windowCount = 0;
}

bool LoadRecord(Table* table, std::uint32_t number) {
  const std::uint32_t length = table->layout.recordLength;
  if (number == 0 || number > table->layout.recordCount)
    return false;
  // The first comparison keeps the unsigned subtraction from wrapping.
  if (number < table->windowFirst || number - table->windowFirst >= table->windowCount) {
    // The window is about to be refilled: a current record read from it is kept aside.
    UseRecordBuffer(table);
    // Example: with 100-byte records the window holds 655 records. At record 1000 of 1200 only 201
    // are left, so it reads 201.
    std::size_t span = kWindowBytes / length;
    if (span < 1)
      span = 1;
    std::size_t left = table->layout.recordCount - number + 1;
    if (span > left)
      span = left;
    table->window.resize(span * length);
    std::int64_t got =
        table->file.ReadAt(table->layout.headerLength + std::uint64_t(number - 1) * length,
                           table->window.data(), table->window.size());
    table->windowFirst = number;
    // A short read keeps only whole records.
    table->windowCount = got > 0 ? static_cast<std::uint32_t>(got / length) : 0;
    if (table->windowCount == 0)
      return false; // the file was cut short since it was opened
  }
  table->view = table->window.data() + std::size_t(number - table->windowFirst) * length;
  return true;
}

void RefreshCount(Table* table) {
  unsigned char count[4];
  std::int64_t size = table->file.Size();
  // If the size or the count cannot be read, the old count is kept.
  if (size < 0 || table->file.ReadAt(kPrologCount, count, sizeof count) != 4)
    return;
  table->layout.recordCount =
      WholeRecords(table->layout, ReadLe32(count), static_cast<std::uint64_t>(size));
}

namespace {
// False when the file has been cut short of the record since the count was read: another
// handle packed the table. The records read ahead would still show it.
bool InFile(Table* table, std::uint32_t record) {
  const std::int64_t size = table->file.Size();
  // A size that cannot be read counts as in the file.
  return size < 0 ||
         static_cast<std::uint64_t>(size) >=
             table->layout.headerLength + std::uint64_t(record) * table->layout.recordLength;
}
} // namespace

int GoTo(Table* table, std::uint32_t record) {
  if (table == nullptr)
    return 1;
  // A record outside the known count, or past the file's end, makes the count be re-read before
  // the request is refused.
  if (record == 0 || record > table->layout.recordCount || !InFile(table, record)) {
    RefreshCount(table); // another handle may have appended it, or cut it away
    if (record == 0 || record > table->layout.recordCount)
      return 1;
  }
  // Moving to the current record writes nothing and reloads nothing.
  if (record == table->current)
    return 0;
  WriteRecord(table);
  if (!LoadRecord(table, record))
    return 1;
  table->current = record;
  return 0;
}

namespace {
int GoEnd(Table* table, bool last) {
  if (table == nullptr)
    return 1;
  WriteRecord(table);
  RefreshCount(table);
  DropWindow(table); // a new scan sees what others wrote
  const std::uint32_t count = table->layout.recordCount;
  // An empty table has no current record, and its view is a blank record that is not marked
  // deleted.
  if (count == 0) {
    table->current = 0;
    table->record[0] = ' ';
    MakeBlank(table, table->record.data());
    table->view = table->record.data();
    return 0;
  }
  const std::uint32_t target = last ? count : 1;
  if (!LoadRecord(table, target))
    return 1;
  table->current = target;
  return 0;
}
} // namespace

int GoTop(Table* table) {
  return GoEnd(table, false);
}
int GoBottom(Table* table) {
  return GoEnd(table, true);
}

int Skip(Table* table, int count) {
  if (table == nullptr)
    return 1;
  const std::int64_t records = table->layout.recordCount;
  if (records == 0)
    return 0;
  // The target is clamped to the first and last records. Example: at record 3, a count of -10 goes
  // to record 1. An empty table returns 0 without moving.
  std::int64_t target = static_cast<std::int64_t>(table->current) + count;
  if (target < 1)
    target = 1;
  if (target > records)
    target = records;
  return GoTo(table, static_cast<std::uint32_t>(target));
}

std::uint32_t RecordNumber(const Table* table) {
  return table ? table->current : 0;
}

std::uint32_t RecordCount(Table* table) {
  if (table == nullptr)
    return 0;
  RefreshCount(table);
  return table->layout.recordCount;
}

bool IsDeleted(const Table* table) {
  // With no current record, IsDeleted is always false.
  return table != nullptr && table->current != 0 && table->view[0] == '*';
}

namespace {
// One of the text rules of FieldValue.h applied to the current record.
using TextRule = std::size_t (*)(const FieldLayout&, const unsigned char*, char*, std::size_t);
std::size_t CopyText(const Field* field, char* buffer, std::size_t size, TextRule rule) {
  // A size of 0 writes nothing. A null field gives the empty text. Otherwise the text is read from
  // view, wherever the current record lies.
  if (size == 0)
    return 0;
  if (field == nullptr) {
    buffer[0] = '\0';
    return 0;
  }
  return rule(field->layout, field->table->view, buffer, size);
}
} // namespace

std::size_t CopyFieldText(const Field* field, char* buffer, std::size_t size) {
  return CopyText(field, buffer, size, &FieldText);
}

std::size_t CopyTrimmedText(const Field* field, char* buffer, std::size_t size) {
  return CopyText(field, buffer, size, &TrimmedFieldText);
}

std::int32_t FieldInteger(const Field* field) {
  if (field == nullptr)
    return 0;
  return FieldInteger(field->layout, field->table->view);
}

} // namespace dbf
} // namespace zt
