// Lanes.h - places intervals side by side: each gets the lowest lane free at its begin, and
// an interval that shares time with another is marked as overlapping.
#pragma once

#include <vector>

// Items have begin, end (exclusive), lane and overlap, and come sorted by begin. Returns
// the number of lanes used (at least 1).
template <typename Item, typename Begin, typename End>
int AssignLanes(std::vector<Item*>& items, Begin begin, End end) {
  std::vector<long long> laneEnds; // where each lane is free again
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (begin(*items[j]) < end(*items[i]) && begin(*items[i]) < end(*items[j])) {
        items[i]->overlap = true;
        items[j]->overlap = true;
      }
    }
    std::size_t lane = 0;
    while (lane < laneEnds.size() && laneEnds[lane] > begin(*items[i]))
      ++lane;
    if (lane == laneEnds.size())
      laneEnds.push_back(0);
    laneEnds[lane] = end(*items[i]);
    items[i]->lane = static_cast<int>(lane);
  }
  return laneEnds.empty() ? 1 : static_cast<int>(laneEnds.size());
}
