// CDatabase.h - access to a dBASE table (.dbf) by field name: the exported table class.
//
// A typical reader, as the scheduler's directories use it:
//   CDatabase table;
//   if (table.Open("ztgroups.dbf")) {            // 0: missing or not a table; nothing shown
//     unsigned count = table.RecCount();
//     for (unsigned r = 1; r <= count; ++r) {
//       table.Go(r);
//       char name[40];
//       table.ReadText("NAME", name);             // cut to the array; trailing blanks removed
//     }
//     table.Close();                              // always close before destroying
//   }
// Field names ignore letter case. Record numbers start at 1. Failures of the table library
// are shown through the reporter of DatabaseErrors.h; operations named there report by result.
#pragma once

#include "lib/DatabaseErrors.h"
#include "lib/Field4Info.h"
#include "lib/ztapi.h"

#include <cstddef>
#include <cstdint>

namespace zt {
namespace dbf {
struct Table;
struct Field;
struct Order;
} // namespace dbf
} // namespace zt

// One field of the open table, cached when the table is opened.
struct FieldAddr {
  zt::dbf::Field* field;
  std::uint32_t length; // width of the field's text in characters
  char* buffer;         // length + 1 bytes, reused by every read
};

class ZT_API CDatabase {
public:
  CDatabase();
  // Shallow: both objects then share the open table; only one of them may Close it.
  CDatabase(const CDatabase& other);
  CDatabase& operator=(const CDatabase& other);

  // The table operations, in the order of their virtual slots. A derived class may replace
  // any of them; Create calls Close and Open, Open calls Close, Find calls Read, RecNo and
  // Skip, CopyRecord calls Go, all through the virtual table.
  virtual int Open(const char* path);                             // 1 opened, 0 failed
  virtual int Create(const char* path, const FIELD4INFO* fields); // deletes the file first
  virtual int Close();                                            // always 1
  virtual void Top();
  virtual void Bottom();
  virtual void Go(unsigned record); // a record that does not exist: box, record unchanged
  virtual unsigned Skip(int count); // stops on the first or last record; the record number
  virtual unsigned RecNo();
  virtual unsigned RecCount();
  virtual void Lock();
  virtual void Unlock();
  virtual void SetFlush(int flag); // 0: writes are not flushed to disk (Open sets 1)
  virtual void Flush();            // flushes, then unlocks
  virtual int IsField(const char* name);
  // Searches from the current record onwards for an exact (case-sensitive) value of the
  // field; returns the matching record number, on which the table stays, or 0.
  virtual unsigned Find(const char* name, int key);
  virtual unsigned Find(const char* name, const char* key);
  // 1 read, or 0 (destination unchanged) when the table has no such field.
  virtual int Read(const char* name, int* value);
  // Text form: the caller's destination must hold FieldLength(name) + 1 bytes; nothing checks
  // it. Our own code uses ReadText below, which is bounded.
  virtual int Read(const char* name, char* text);
  // 1 written, or 0 (nothing done) when the table has no such field. Every write is flushed
  // when the flush flag is set and then unlocks the table.
  virtual int Replace(const char* name, int value);
  virtual int Replace(const char* name, const char* text);
  virtual int Append(); // 1 appended (a blank record, made current), 0 failed
  virtual void Blank();
  virtual void Delete();
  virtual void Recall();
  virtual void Pack();
  virtual void CopyRecord(unsigned source, unsigned target);

  // Does nothing to the table: close it first. Virtual (after the table slots) so that a
  // derived object deleted through this class is destroyed whole.
  virtual ~CDatabase();

  const char* Fieldname(unsigned number); // 1-based; "" when the table has no such field
  unsigned FieldLength(const char* name); // 0 when the table has no such field

  // The text form of Read, cut to size - 1 characters and terminated; the same result.
  int ReadText(const char* name, char* text, std::size_t size);
  template <std::size_t N> int ReadText(const char* name, char (&text)[N]) {
    return ReadText(name, text, N);
  }

protected:
  zt::dbf::Table* m_table;
  zt::dbf::Order* m_selected;
  std::uint32_t m_fieldCount;
  FieldAddr* m_fields;
  int m_flush;

private:
  int GetFieldsAddrs();
  FieldAddr* Lookup(const char* name);
  void WriteTail(const char* operation);
};
