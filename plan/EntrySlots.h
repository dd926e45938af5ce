// EntrySlots.h - the slot rules that the week and the schedule tables share: slot 0 holds the
// default line, the entries fill the slots from 1 upward, and a free slot ends them.
#pragma once

// What storing an entry came to.
enum class StoreResult { Stored, PlanFull, NoSuchSlot };

// `Rules` describes one table kind:
//   using Entry = ...;                    the slot type
//   static constexpr int kSlots;          slots including slot 0
//   static bool IsFree(const Entry&);     the slot holds no entry
//   static void MakeFree(Entry&);         empties a slot as a load leaves it
//   static long GroupKey(const Entry&);   the coarse order: weekday, or begin date
//   static long TimeKey(const Entry&);    the order within a group: begin time
template <class Rules> class EntrySlots {
public:
  using Entry = typename Rules::Entry;
  static constexpr int kSlots = Rules::kSlots;
  // Entries the table holds besides the default line (49 or 99).
  static constexpr int kCapacity = kSlots - 1;

  explicit EntrySlots(Entry (&table)[kSlots]) : m_table(table) {}

  // The entries from slot 1 up to the first free slot.
  int Count() const {
    int count = 0;
    while (count < kCapacity && !Rules::IsFree(m_table[count + 1]))
      ++count;
    return count;
  }

  // No room for one more entry: the last slot is in use, so an insertion would push it out.
  bool Full() const { return !Rules::IsFree(m_table[kSlots - 1]); }

  // The slot a new entry with these keys goes to: after the entries of its group with an
  // equal or earlier time, before the first entry of a later group, else into the first free
  // slot. kSlots when no slot qualifies (a full table whose entries all sort before it).
  int FindInsertSlot(long group, long time) const {
    for (int i = 1; i < kSlots; ++i) {
      const Entry& entry = m_table[i];
      if (Rules::IsFree(entry) || Rules::GroupKey(entry) > group)
        return i;
      if (Rules::GroupKey(entry) < group)
        continue;
      if (Rules::TimeKey(entry) > time)
        return i;
      // The last of its group (the end of the table and a free slot end a group too).
      if (i + 1 == kSlots || Rules::IsFree(m_table[i + 1]) ||
          Rules::GroupKey(m_table[i + 1]) != group)
        return i + 1;
    }
    return kSlots;
  }

  // Puts `entry` into `slot`, the entries from there on moving down one slot into the first
  // free one. False, with nothing changed, for a slot outside 1 to kCapacity or when no free
  // slot lies ahead, so that no entry is ever pushed out.
  bool Insert(int slot, const Entry& entry) {
    if (slot < 1 || slot > kCapacity)
      return false;
    int free = slot;
    while (free < kSlots && !Rules::IsFree(m_table[free]))
      ++free;
    if (free == kSlots)
      return false;
    for (int k = free; k > slot; --k)
      m_table[k] = m_table[k - 1];
    m_table[slot] = entry;
    return true;
  }

  // Inserts `entry` where its own keys put it; false, with nothing changed, on a full table.
  bool Add(const Entry& entry) {
    return !Full() && Insert(FindInsertSlot(Rules::GroupKey(entry), Rules::TimeKey(entry)), entry);
  }

  // The slot of `table` after `slot`, or slot 1 past the end of the table or on a free slot, so
  // that stepping through the entries wraps round and never shows a free slot.
  static int Next(const Entry (&table)[kSlots], int slot) {
    int next = slot + 1;
    return next < 1 || next >= kSlots || Rules::IsFree(table[next]) ? 1 : next;
  }

  // Removes the entry of `slot`; the entries behind it move up one slot, and the last slot is
  // left free. False, with nothing changed, for a slot outside 1 to kCapacity.
  bool Delete(int slot) {
    if (slot < 1 || slot > kCapacity)
      return false;
    for (int k = slot; k < kSlots - 1; ++k) {
      m_table[k] = m_table[k + 1];
      if (Rules::IsFree(m_table[k]))
        return true;
    }
    Rules::MakeFree(m_table[kSlots - 1]);
    return true;
  }

private:
  Entry (&m_table)[kSlots];
};
