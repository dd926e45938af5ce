// WriterRecords.h - the table that the several-writers and killed-writer tests share with
// their writer program, and the record each writer appends as its n-th.
#pragma once

#include "lib/Field4Info.h"

#include <string>

namespace writers {

// WHO names the writer, NUM counts its records from 1, TEXT repeats both across the record,
// so that a record mixed from two writes or cut short shows.
inline const FIELD4INFO* Fields() {
  static const FIELD4INFO fields[] = {
      {"WHO", 'C', 1, 0}, {"NUM", 'N', 8, 0}, {"TEXT", 'C', 120, 0}, {nullptr, 0, 0, 0}};
  return fields;
}

inline std::string RecordText(char who, long n) {
  std::string unit = std::string(1, who) + std::to_string(n) + ";";
  std::string text;
  while (text.size() + unit.size() <= 120)
    text += unit;
  return text;
}

} // namespace writers
