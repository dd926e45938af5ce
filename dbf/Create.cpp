// Create.cpp - creating a dBASE III table: checking the field definitions, writing the header
// of the empty table, and opening it as OpenTable would.
#include "dbf/TableData.h"

#include <cstring>
#include <memory>
#include <new>

namespace zt {
namespace dbf {

namespace {

// Refuses a null or empty name, one longer than kLongestFieldName, and any name holding a byte
// below 0x21, which covers space and control characters.
bool ValidName(const char* name) {
  std::size_t n = name ? std::strlen(name) : 0;
  if (n == 0 || n > kLongestFieldName)
    return false;
  for (std::size_t i = 0; i < n; ++i)
    if (name[i] == ' ' || static_cast<unsigned char>(name[i]) < 0x21)
      return false;
  return true;
}

// The descriptor bytes of one field to create, or false when the definition is invalid.
bool Describe(const FIELD4INFO& info, unsigned char* d, std::uint32_t* width) {
  if (!ValidName(info.name))
    return false;
  unsigned w = info.width, dec = 0;
  switch (info.type) {
  case 'C':
    if (w < 1 || w > kWidestTextField)
      return false;
    break;
  case 'N':
  case 'F':
    dec = info.decimals;
    if (w < 1 || w > kWidestNumberField || (dec > 0 && dec + 2 > w))
      return false;
    break;
  case 'D':
    w = 8;
    break;
  case 'L':
    w = 1;
    break;
  case 'M':
    w = 10;
    break;
  default:
    return false;
  }
  std::memset(d, 0, kDescriptorSize);
  // The name is copied without its terminator; the zeroed descriptor ends any shorter name, and
  // ValidName bounds its length.
  std::memcpy(d, info.name, std::strlen(info.name));
  d[kDescriptorType] = static_cast<unsigned char>(info.type);
  d[kDescriptorWidth] = static_cast<unsigned char>(w);
  d[kDescriptorDecimals] = static_cast<unsigned char>(dec);
  *width = w;
  return true;
}

// The header of a new, empty dBASE III table followed by its end mark.
bool BuildEmptyTable(const FIELD4INFO* fields, std::vector<unsigned char>* bytes) {
  // The definitions end at the first entry whose name is null; with none, the header is the prolog
  // and its end mark.
  std::size_t count = 0;
  while (fields[count].name != nullptr)
    ++count;
  const std::size_t headerLength = kPrologSize + count * kDescriptorSize + 1;
  if (headerLength > 0xFFFF)
    return false;
  // One byte beyond the header holds the file's end mark.
  bytes->assign(headerLength + 1, 0);
  unsigned char* h = bytes->data();
  // Starts at 1 for the deletion flag that precedes the fields in each record.
  std::uint32_t recordLength = 1;
  for (std::size_t i = 0; i < count; ++i) {
    // Duplicate names are compared without regard to case, so NAME and name make the definition
    // invalid.
    for (std::size_t j = 0; j < i; ++j)
      if (FieldNames::SameName(fields[i].name, fields[j].name))
        return false;
    std::uint32_t width = 0;
    if (!Describe(fields[i], h + kPrologSize + i * kDescriptorSize, &width))
      return false;
    recordLength += width;
  }
  // Both lengths are stored in 16 bits, hence the 0xFFFF limits.
  if (recordLength > 0xFFFF)
    return false;
  h[0] = 0x03;
  WriteToday(h + kPrologDate);
  WriteLe16(h + kPrologHeaderLength, static_cast<std::uint32_t>(headerLength));
  WriteLe16(h + kPrologRecordLength, recordLength);
  h[headerLength - 1] = kHeaderEnd;
  h[headerLength] = kFileEnd;
  return true;
}

} // namespace

Table* CreateTable(Context* context, const char* path, const FIELD4INFO* fields,
                   const void* reserved) try {
  std::vector<unsigned char> bytes;
  // A null array, a non-null reserved pointer or any invalid field all fail as BadDefinition
  // before any file is touched.
  if (fields == nullptr || reserved != nullptr || !BuildEmptyTable(fields, &bytes)) {
    SetFailure(context, Failure::BadDefinition);
    return nullptr;
  }
  std::unique_ptr<Table> table(new Table);
  table->context = context;
  if (!table->file.Create(path))
    return FinishOpening(context, std::move(table), Failure::System);
  table->writable = true;
  // On a short write the system error is taken before closing, and the partial file is removed, so
  // this failure leaves no table behind.
  if (table->file.WriteAt(0, bytes.data(), bytes.size()) !=
      static_cast<std::int64_t>(bytes.size())) {
    int error = table->file.LastError();
    table->file.Close();
    RemoveFile(path);
    SetFailure(context, Failure::System, error);
    return nullptr;
  }
  table->unsynced = true;
  // The header is parsed back from the bytes just written, so the layout is built the same way as
  // for an opened table.
  Failure failure = ParseHeader(bytes.data(), bytes.size(), bytes.size(), &table->layout);
  return FinishOpening(context, std::move(table), failure);
} catch (const std::bad_alloc&) {
  SetFailure(context, Failure::OutOfMemory);
  return nullptr;
}

} // namespace dbf
} // namespace zt
