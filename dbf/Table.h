// Table.h - the dBASE table layer: one function per operation a table user needs (open,
// create, fields, moving, locking, values, writing). Reads dBASE III, dBASE IV and FoxPro
// tables (Visual FoxPro included) and writes dBASE III tables. Never trusts the file.
//
// Results: the moving, flushing and appending calls return 0 on success and non-zero on
// failure; record numbers are 1-based and 0 means "no record" (an empty table).
#pragma once

#include "dbf/Context.h"
#include "lib/Field4Info.h"

#include <cstddef>
#include <cstdint>

namespace zt {
namespace dbf {

struct Table; // an open table; owned by the caller until CloseTable
struct Field; // one field of an open table; lives as long as the table
struct Order; // the record order selected on a table (only the natural order exists)

// Opening and closing. Both return null on failure and leave the reason in the context.
Table* OpenTable(Context* context, const char* path);
// Creates (or empties) a dBASE III table with the given fields; reserved must be null.
Table* CreateTable(Context* context, const char* path, const FIELD4INFO* fields,
                   const void* reserved);
// Writes what is pending, releases every lock and frees the table.
void CloseTable(Table* table);

// Fields, numbered from 1 in the table's order.
std::uint32_t FieldCount(const Table* table);
Field* FieldByNumber(Table* table, std::uint32_t number); // null when out of range
std::uint32_t FieldWidth(const Field* field);             // characters of its text
const char* FieldName(const Field* field);
int FieldNumber(const Table* table, const char* name); // letter case ignored; 0 if none
char FieldType(const Field* field);
std::uint8_t TableVersion(const Table* table);

// The record order to select after opening, and selecting it.
Order* SelectableOrder(Table* table);
void SelectOrder(Table* table, Order* order);

// Moving. Go to a record that does not exist fails and keeps the current record; Skip stops
// on the first or last record. Top and Bottom of an empty table succeed with record 0.
int GoTop(Table* table);
int GoBottom(Table* table);
int GoTo(Table* table, std::uint32_t record);
int Skip(Table* table, int count);
std::uint32_t RecordNumber(const Table* table);
std::uint32_t RecordCount(Table* table);
bool IsDeleted(const Table* table); // the current record's deletion mark

// Locking between processes (the scheme is described in Locking.cpp). Lock takes the whole
// table; every write takes what it needs by itself. Unlock writes pending changes to the
// file and releases every lock of this table.
int LockTable(Table* table);
void UnlockTable(Table* table);
// Writes the pending record and the header and puts them on the disk. Non-zero when that or
// any write since the last flush failed (a lock not obtained, a read-only file, a full disk).
int FlushTable(Table* table);

// Values of the current record.
// The text (at most size - 1 characters, terminated); returns its length.
std::size_t CopyFieldText(const Field* field, char* buffer, std::size_t size);
// The same without its trailing blanks, cut after they are removed.
std::size_t CopyTrimmedText(const Field* field, char* buffer, std::size_t size);
std::int32_t FieldInteger(const Field* field);
void AssignText(Field* field, const char* text);
void AssignNumber(Field* field, double value);

// Writing records.
int AppendRecord(Table* table); // a blank record at the end, made current
void BlankRecord(Table* table);
void DeleteRecord(Table* table);
void RecallRecord(Table* table);
void PackTable(Table* table); // removes deleted records; the table is then on its first

} // namespace dbf
} // namespace zt
