// WeekPicture.cpp - the week plan's picture, computed once for every renderer.
#include "overview/WeekPicture.h"

#include <algorithm>

#include "overview/Lanes.h"

// Only spaces are trimmed: "  Night " gives "Night", and an empty or all-blank action gives an
// empty label.
std::string EntryLabel(const char* action) {
  std::string s(action);
  std::size_t first = s.find_first_not_of(' ');
  std::size_t last = s.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

int EndMinutes(const std::string& text, bool weekPlan) {
  int minutes = 0;
  if (!ParseTime(text, minutes))
    return -1;
  // In a week plan, 00:00 as an end means midnight at the day's end, so 22:00 - 00:00 covers
  // 1320..1440.
  return minutes == kLastMinute || (weekPlan && minutes == 0) ? kMinutesPerDay : minutes;
}

WeekPicture BuildWeekPicture(const WeekEntry* entries, int slotCount) {
  WeekPicture picture;
  if (slotCount > 0)
    picture.defaultLabel = EntryLabel(entries[0].action);
  // Slot 0 is the default line; the scan stops at the first later slot whose begin is empty.
  for (int slot = 1; slot < slotCount && entries[slot].begin[0] != '\0'; ++slot) {
    const WeekEntry& e = entries[slot];
    int begin = 0;
    int end = EndMinutes(e.end, true);
    // An unreadable time, a day outside 1..7, or an end not after the begin makes the entry a
    // suspect instead of a block.
    if (e.day < 1 || e.day > 7 || !ParseTime(e.begin, begin) || end < 0 || end <= begin) {
      picture.suspects.push_back({e.day, slot, e.begin, e.end, EntryLabel(e.action)});
      continue;
    }
    WeekBlock block;
    block.day = e.day;
    block.slot = slot;
    block.begin = begin;
    block.end = end;
    block.beginText = e.begin;
    block.endText = e.end;
    block.label = EntryLabel(e.action);
    picture.blocks.push_back(block);
  }
  // Stable, so blocks with the same day and begin keep their ascending slot order.
  std::stable_sort(picture.blocks.begin(), picture.blocks.end(),
                   [](const WeekBlock& a, const WeekBlock& b) {
                     return a.day != b.day ? a.day < b.day : a.begin < b.begin;
                   });
  for (int day = 1; day <= 7; ++day) {
    // These pointers into blocks stay valid, because the vector is no longer resized after the
    // sort.
    std::vector<WeekBlock*> ofDay;
    for (WeekBlock& block : picture.blocks)
      if (block.day == day)
        ofDay.push_back(&block);
    picture.lanes[day] = AssignLanes(
        ofDay, [](const WeekBlock& b) { return b.begin; },
        [](const WeekBlock& b) { return b.end; });
    // For example, blocks 08:00-12:00 and 10:00-14:00 leave the gaps 0..480 and 840..1440.
    int covered = 0; // blocks come by begin, so the uncovered time shows between them
    for (const WeekBlock* block : ofDay) {
      if (block->begin > covered)
        picture.gaps.push_back({day, covered, block->begin});
      covered = std::max(covered, block->end);
    }
    if (covered < kMinutesPerDay)
      picture.gaps.push_back({day, covered, kMinutesPerDay});
  }
  return picture;
}
