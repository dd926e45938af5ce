// FieldNames.h - finding a field by name, letter case ignored, in a few nanoseconds: every
// name is kept upper-cased in two machine words and found through a small hash table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zt {
namespace dbf {

class FieldNames {
public:
  // Names in field order; only the first of equal names is found.
  void Build(const std::vector<const char*>& names);
  // 1-based field number, or 0 when no field has that name.
  int Find(const char* name) const;

private:
  struct Key {
    std::uint64_t low, high;
  };
  static bool MakeKey(const char* name, Key* key);
  static std::size_t Hash(const Key& key);

  std::vector<Key> m_keys;
  std::vector<std::uint8_t> m_first;  // 1 where the name is not a repeat of an earlier one
  std::vector<std::uint32_t> m_slots; // field index + 1, 0 for an empty slot
  // Fields are mostly read in their order: the one after the last found is tried first.
  mutable std::size_t m_next = 0;
};

} // namespace dbf
} // namespace zt
