// FieldNames.cpp - the case-insensitive field name index.
#include "dbf/FieldNames.h"

#include <cstring>

namespace zt {
namespace dbf {

namespace {
const std::size_t kLongestName = 11; // a descriptor's name bytes
}

// Upper-cases (ASCII letters only, as dBASE does) into 16 zero-padded bytes; a name longer
// than any field name can be is no key.
bool FieldNames::MakeKey(const char* name, Key* key) {
  unsigned char bytes[16] = {};
  std::size_t i = 0;
  for (; name[i] != '\0'; ++i) {
    if (i == kLongestName)
      return false;
    unsigned char c = static_cast<unsigned char>(name[i]);
    bytes[i] = c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
  }
  std::memcpy(&key->low, bytes, 8);
  std::memcpy(&key->high, bytes + 8, 8);
  return true;
}

std::size_t FieldNames::Hash(const Key& key) {
  std::uint64_t h = (key.low ^ (key.high * 0x9E3779B97F4A7C15ull)) * 0xFF51AFD7ED558CCDull;
  return static_cast<std::size_t>(h >> 32);
}

void FieldNames::Build(const std::vector<const char*>& names) {
  std::size_t slots = 8;
  while (slots < 2 * names.size())
    slots *= 2;
  m_slots.assign(slots, 0);
  m_keys.assign(names.size(), Key{0, 0});
  m_first.assign(names.size(), 0);
  m_next = names.size();
  for (std::size_t i = 0; i < names.size(); ++i) {
    Key& key = m_keys[i];
    if (!MakeKey(names[i], &key) || Find(names[i]) != 0)
      continue; // a repeated name keeps finding the first field of that name
    m_first[i] = 1;
    std::size_t slot = Hash(key) & (slots - 1);
    while (m_slots[slot] != 0)
      slot = (slot + 1) & (slots - 1);
    m_slots[slot] = static_cast<std::uint32_t>(i + 1);
  }
}

int FieldNames::Find(const char* name) const {
  Key key;
  if (m_slots.empty() || !MakeKey(name, &key))
    return 0;
  if (m_next < m_keys.size() && m_first[m_next] && m_keys[m_next].low == key.low &&
      m_keys[m_next].high == key.high)
    return static_cast<int>(++m_next);
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t index = m_slots[slot];
    if (index == 0)
      return 0;
    const Key& candidate = m_keys[index - 1];
    if (candidate.low == key.low && candidate.high == key.high) {
      m_next = index;
      return static_cast<int>(index);
    }
  }
}

} // namespace dbf
} // namespace zt
