// Directories.cpp - the process-wide directories and the group table object.
#include "directory/Directories.h"

#include <cstring>
#include <type_traits>

CDatabase groupTable;

void ResetDirectories() {
  delete mailboxTable;
  // The model is half a megabyte: cleared in place rather than through a temporary.
  static_assert(std::is_trivially_copyable<DirectoryModel>::value, "cleared with memset");
  std::memset(static_cast<void*>(&directories), 0, sizeof directories);
}

const DirectoryEntry* FindDirectoryEntry(const DirectoryEntry* table, int count, int number) {
  for (int i = 0; i < count; ++i)
    if (table[i].number == number)
      return &table[i];
  return nullptr;
}
