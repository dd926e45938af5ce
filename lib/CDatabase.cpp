// CDatabase.cpp - the exported table class on top of the dBASE table layer.
#include "lib/CDatabase.h"

#include "dbf/Context.h"
#include "dbf/Table.h"
#include "platform/ErrorBox.h"
#include "platform/File.h"

#include <cstring>
#include <memory>
#include <new>

namespace dbf = zt::dbf;

namespace {

// One context is shared by every CDatabase in the process. It is set up on first use by a
// constructor or by DatabaseLibraryContext.
dbf::Context libraryContext;
bool libraryContextReady = false;

void DefaultReporter(const char* text) {
  zt::ShowErrorBox("Error", text);
}
// The reporter is never null, because SetDatabaseErrorReporter turns null into DefaultReporter, so
// Report calls it unchecked.
DatabaseErrorReporter reporter = DefaultReporter;

void Report(const char* text) {
  reporter(text);
}

// The options every table of this process is opened with: shared between processes, read
// and write, a lock held by another process waited for one second; the reserved words of
// other options are cleared as well.
void SetUpLibraryContext() {
  dbf::InitContext(&libraryContext);
  dbf::ContextValue(&libraryContext, dbf::kLockSeconds) = 1;
  const std::size_t cleared[] = {
      dbf::kExclusive, dbf::kReadOnly, 0x78, 0x80, 0x84, 0x88, 0x8c, 0x94, 0x98, 0xa4, 0xa8};
  for (std::size_t offset : cleared)
    dbf::ContextValue(&libraryContext, offset) = 0;
  // The flag is set only after every value has been written.
  libraryContextReady = true;
}

} // namespace

DatabaseErrorReporter SetDatabaseErrorReporter(DatabaseErrorReporter replacement) {
  DatabaseErrorReporter previous = reporter;
  reporter = replacement ? replacement : DefaultReporter;
  return previous;
}

zt::dbf::Context* DatabaseLibraryContext() {
  if (!libraryContextReady)
    SetUpLibraryContext();
  return &libraryContext;
}

CDatabase::CDatabase()
    : m_table(nullptr), m_selected(nullptr), m_fieldCount(0), m_fields(nullptr), m_flush(0) {
  if (!libraryContextReady)
    SetUpLibraryContext();
}

// Copy and assignment share the table handle and field cache with the other object. The destructor
// releases nothing, so these are released only through Close.
CDatabase::CDatabase(const CDatabase& other)
    : m_table(other.m_table), m_selected(other.m_selected), m_fieldCount(other.m_fieldCount),
      m_fields(other.m_fields), m_flush(other.m_flush) {}

CDatabase& CDatabase::operator=(const CDatabase& other) {
  m_table = other.m_table;
  m_selected = other.m_selected;
  m_fieldCount = other.m_fieldCount;
  m_fields = other.m_fields;
  m_flush = other.m_flush;
  return *this;
}

CDatabase::~CDatabase() {}

int CDatabase::Open(const char* path) {
  // Opening again first releases the previous table and its cache.
  if (m_table != nullptr)
    Close();
  m_table = dbf::OpenTable(&libraryContext, path);
  if (m_table == nullptr)
    return 0;
  // When the cache cannot be built, the table is closed so the object is not left half open.
  if (!GetFieldsAddrs()) {
    Close();
    return 0;
  }
  // m_flush is reset to 1 on every open, so a SetFlush(0) made before Open does not carry over.
  m_selected = dbf::SelectableOrder(m_table);
  dbf::SelectOrder(m_table, m_selected);
  m_flush = 1;
  return 1;
}

int CDatabase::GetFieldsAddrs() {
  // An existing cache is refused, which is why Open and Create call Close before they start.
  if (m_fields != nullptr)
    return 0;
  m_fieldCount = dbf::FieldCount(m_table);
  // With nothrow new, a failed allocation gives null. unique_ptr frees the array on any early
  // return, and the loop frees the buffers already made.
  std::unique_ptr<FieldAddr[]> fields(new (std::nothrow) FieldAddr[m_fieldCount]);
  if (!fields)
    return 0;
  for (std::uint32_t i = 0; i < m_fieldCount; ++i) {
    FieldAddr& entry = fields[i];
    // Field numbers start at 1, so entry i holds field i + 1. Lookup relies on this when it
    // subtracts 1.
    entry.field = dbf::FieldByNumber(m_table, i + 1);
    entry.length = dbf::FieldWidth(entry.field);
    // A value buffer that cannot be had fails the cache rather than a later read.
    entry.buffer = new (std::nothrow) char[entry.length + 1];
    if (entry.buffer == nullptr) {
      for (std::uint32_t j = 0; j < i; ++j)
        delete[] fields[j].buffer;
      return 0;
    }
    entry.buffer[0] = '\0';
  }
  // The array is released only once every buffer exists, so m_fields is either complete or null.
  m_fields = fields.release();
  return 1;
}

int CDatabase::Create(const char* path, const FIELD4INFO* fields) {
  if (m_table != nullptr)
    Close();
  // Any file already at the path is removed, so the table is created anew.
  zt::RemoveFile(path);
  m_table = dbf::CreateTable(&libraryContext, path, fields, nullptr);
  if (m_table == nullptr) {
    Report("CDatabase::Create");
    return 0;
  }
  // Opening again closes the creation handle and builds the field cache.
  return Open(path);
}

int CDatabase::Close() {
  if (m_fields != nullptr) {
    for (std::uint32_t i = 0; i < m_fieldCount; ++i)
      delete[] m_fields[i].buffer;
    delete[] m_fields;
    m_fields = nullptr;
  }
  dbf::CloseTable(m_table);
  m_table = nullptr;
  return 1;
}

void CDatabase::Top() {
  if (dbf::GoTop(m_table) != 0)
    Report("CDatabase::Top");
}

void CDatabase::Bottom() {
  if (dbf::GoBottom(m_table) != 0)
    Report("CDatabase::Bottom");
}

void CDatabase::Go(unsigned record) {
  if (dbf::GoTo(m_table, record) != 0)
    Report("CDatabase::Go");
}

// Returns the record number after the move. Find treats an unchanged number as the end of the
// table.
unsigned CDatabase::Skip(int count) {
  dbf::Skip(m_table, count);
  return dbf::RecordNumber(m_table);
}

unsigned CDatabase::RecNo() {
  return dbf::RecordNumber(m_table);
}
unsigned CDatabase::RecCount() {
  return dbf::RecordCount(m_table);
}
void CDatabase::Lock() {
  dbf::LockTable(m_table);
}
void CDatabase::Unlock() {
  dbf::UnlockTable(m_table);
}
void CDatabase::SetFlush(int flag) {
  m_flush = flag;
}

// The table is unlocked even when the flush fails.
void CDatabase::Flush() {
  if (dbf::FlushTable(m_table) != 0)
    Report("CDatabase::Flush");
  dbf::UnlockTable(m_table);
}

FieldAddr* CDatabase::Lookup(const char* name) {
  // Without a cache, every lookup fails, so reads and writes on a closed table return 0. An
  // unknown name gives a number below 1 and also fails.
  int number = m_fields != nullptr ? dbf::FieldNumber(m_table, name) : 0;
  return number >= 1 ? &m_fields[number - 1] : nullptr;
}

int CDatabase::IsField(const char* name) {
  return dbf::FieldNumber(m_table, name) > 0 ? 1 : 0;
}

const char* CDatabase::Fieldname(unsigned number) {
  return dbf::FieldName(dbf::FieldByNumber(m_table, number));
}

unsigned CDatabase::FieldLength(const char* name) {
  FieldAddr* entry = Lookup(name);
  return entry ? entry->length : 0;
}

int CDatabase::Read(const char* name, int* value) {
  FieldAddr* entry = Lookup(name);
  if (entry == nullptr)
    return 0;
  *value = dbf::FieldInteger(entry->field);
  return 1;
}

int CDatabase::Read(const char* name, char* text) {
  FieldAddr* entry = Lookup(name);
  if (entry == nullptr)
    return 0;
  // Straight into the destination, which has room for length + 1 bytes: one copy per read.
  dbf::CopyTrimmedText(entry->field, text, entry->length + 1);
  return 1;
}

int CDatabase::ReadText(const char* name, char* text, std::size_t size) {
  FieldAddr* entry = Lookup(name);
  if (entry == nullptr)
    return 0;
  dbf::CopyTrimmedText(entry->field, text, size);
  return 1;
}

// With m_flush at 0, writes stay unflushed, but the lock is still released after every write.
void CDatabase::WriteTail(const char* operation) {
  if (m_flush && dbf::FlushTable(m_table) != 0)
    Report(operation);
  dbf::UnlockTable(m_table);
}

int CDatabase::Replace(const char* name, int value) {
  FieldAddr* entry = Lookup(name);
  if (entry == nullptr)
    return 0;
  // Converting an int to double is exact for every int value.
  dbf::AssignNumber(entry->field, static_cast<double>(value));
  WriteTail("CDatabase::Replace");
  return 1;
}

int CDatabase::Replace(const char* name, const char* text) {
  FieldAddr* entry = Lookup(name);
  if (entry == nullptr)
    return 0;
  dbf::AssignText(entry->field, text);
  WriteTail("CDatabase::Replace");
  return 1;
}

int CDatabase::Append() {
  // The table layer returns 0 on success, which is mapped to 1. The table is unlocked either way.
  int result = dbf::AppendRecord(m_table);
  dbf::UnlockTable(m_table);
  return result == 0 ? 1 : 0;
}

void CDatabase::Blank() {
  dbf::BlankRecord(m_table);
  WriteTail("CDatabase::Blank");
}

void CDatabase::Delete() {
  dbf::DeleteRecord(m_table);
  WriteTail("CDatabase::Delete");
}

void CDatabase::Recall() {
  dbf::RecallRecord(m_table);
  WriteTail("CDatabase::Recall");
}

void CDatabase::Pack() {
  dbf::PackTable(m_table);
  dbf::UnlockTable(m_table);
}

unsigned CDatabase::Find(const char* name, const char* key) {
  if (dbf::FieldNumber(m_table, name) < 1)
    return 0;
  // The buffer is sized from the cached width, so Read stays within it. The search starts at the
  // current record, not the top, and gives the first matching record number or 0.
  std::unique_ptr<char[]> scratch(new char[FieldLength(name) + 1]);
  for (;;) {
    scratch[0] = '\0';
    Read(name, scratch.get());
    if (std::strcmp(scratch.get(), key) == 0)
      return RecNo();
    unsigned before = RecNo();
    // When Skip(1) leaves the record number unchanged, there is no further record and the search
    // stops.
    if (Skip(1) == before)
      return 0;
  }
}

unsigned CDatabase::Find(const char* name, int key) {
  if (dbf::FieldNumber(m_table, name) < 1)
    return 0;
  for (;;) {
    // The value starts at 0 on each pass, so a read that fails compares as 0.
    int value = 0;
    Read(name, &value);
    if (value == key)
      return RecNo();
    unsigned before = RecNo();
    if (Skip(1) == before)
      return 0;
  }
}

void CDatabase::CopyRecord(unsigned source, unsigned target) {
  Go(source);
  // Two passes are needed because every source field must be held before Go moves to the target.
  // Each field's cache buffer holds it, as text.
  for (std::uint32_t i = 0; i < m_fieldCount; ++i)
    dbf::CopyFieldText(m_fields[i].field, m_fields[i].buffer, m_fields[i].length + 1);
  Go(target);
  for (std::uint32_t i = 0; i < m_fieldCount; ++i)
    dbf::AssignText(m_fields[i].field, m_fields[i].buffer);
  // One flush and unlock covers all the fields copied.
  WriteTail("CDatabase::CopyRecord");
}
