// FieldNames.h - finding a field by name, letter case ignored, in a few nanoseconds: every
// name is kept upper-cased in 16 zero-padded bytes and found through a small hash table.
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
  // Whether two texts name the same field, letter case ignored.
  static bool SameName(const char* a, const char* b);

private:
  struct Key {
    unsigned char bytes[16]; // a name is at most 11 bytes, so the last five are always 0
  };
  static bool MakeKey(const char* name, Key* key);
  static bool SameKey(const Key& a, const Key& b);
  static bool Matches(const Key& key, const char* name);
  static std::size_t Hash(const Key& key);
  int Probe(const char* name) const;

  std::vector<Key> m_keys;
  std::vector<std::uint8_t> m_first;  // 1 where the name is not a repeat of an earlier one
  std::vector<std::uint32_t> m_slots; // field index + 1, 0 for an empty slot
  // Fields are mostly read in their order: the one after the last found is tried first.
  mutable std::size_t m_next = 0;
};

} // namespace dbf
} // namespace zt
