// DirectoryEntry.h - one alarm group or alarm key: its number and its name.
#pragma once

#include <cstdint>

constexpr int kDirectoryNameSize = 40; // 39 characters and the terminator

struct DirectoryEntry {
  std::int32_t number; // 2 and 1 are the two special entries that close each directory
  char name[kDirectoryNameSize];
};
