// FieldNames.cpp - the case-insensitive field name index.
#include "dbf/FieldNames.h"

#include "dbf/Header.h"

#include <cstring>

namespace zt {
namespace dbf {

namespace {
const std::size_t kLongestName = kDescriptorNameBytes; // all of a descriptor's name bytes

// ASCII letters only, as dBASE does.
inline unsigned char Upper(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}
} // namespace

// A name longer than any field name can be is no key.
bool FieldNames::MakeKey(const char* name, Key* key) {
  *key = Key{};
  for (std::size_t i = 0; name[i] != '\0'; ++i) {
    if (i == kLongestName)
      return false;
    key->bytes[i] = Upper(name[i]);
  }
  return true;
}

bool FieldNames::SameKey(const Key& a, const Key& b) {
  return std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0;
}

// The name against a key without building a key of it: the key's terminating zero (byte 11 at
// the latest) ends the walk, so a longer name stops there unmatched.
bool FieldNames::Matches(const Key& key, const char* name) {
  for (std::size_t i = 0;; ++i) {
    const unsigned char c = Upper(name[i]);
    if (c != key.bytes[i])
      return false;
    if (c == 0)
      return true;
  }
}

std::size_t FieldNames::Hash(const Key& key) {
  std::uint64_t low, high;
  std::memcpy(&low, key.bytes, 8);
  std::memcpy(&high, key.bytes + 8, 8);
  std::uint64_t h = (low ^ (high * 0x9E3779B97F4A7C15ull)) * 0xFF51AFD7ED558CCDull;
  return static_cast<std::size_t>(h >> 32);
}

void FieldNames::Build(const std::vector<const char*>& names) {
  std::size_t slots = 8;
  while (slots < 2 * names.size())
    slots *= 2;
  m_slots.assign(slots, 0);
  m_keys.assign(names.size(), Key{});
  m_first.assign(names.size(), 0);
  m_next = names.size();
  for (std::size_t i = 0; i < names.size(); ++i) {
    Key& key = m_keys[i];
    if (!MakeKey(names[i], &key) || Probe(names[i]) != 0)
      continue; // a repeated name keeps finding the first field of that name
    m_first[i] = 1;
    std::size_t slot = Hash(key) & (slots - 1);
    while (m_slots[slot] != 0)
      slot = (slot + 1) & (slots - 1);
    m_slots[slot] = static_cast<std::uint32_t>(i + 1);
  }
}

bool FieldNames::SameName(const char* a, const char* b) {
  Key key;
  return MakeKey(a, &key) && Matches(key, b);
}

int FieldNames::Find(const char* name) const {
  if (m_next < m_keys.size() && m_first[m_next] && Matches(m_keys[m_next], name))
    return static_cast<int>(++m_next);
  const int number = Probe(name);
  if (number != 0)
    m_next = static_cast<std::size_t>(number);
  return number;
}

int FieldNames::Probe(const char* name) const {
  Key key;
  if (m_slots.empty() || !MakeKey(name, &key))
    return 0;
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t index = m_slots[slot];
    if (index == 0)
      return 0;
    if (SameKey(m_keys[index - 1], key))
      return static_cast<int>(index);
  }
}

} // namespace dbf
} // namespace zt
