// PlanTexts.h - the texts of the string table that the plan format compares with, writes or
// shows; the language in use decides them, so they are handed in rather than built in.
#pragma once

#include <string>

struct PlanTexts {
  std::string doNotLaunch;  // "Do NOT launch alarm", written as NOP
  std::string waitUntilDay; // "Wait until day", written as (WUD)
  std::string day;          // "DAY": week entries of an offset plan
  std::string night;        // "NIGHT": week default line of an offset plan
  std::string holiday;      // "Holiday": schedule entries of an offset plan shown
  std::string noValidGroup; // "No valid group defined": default line
  std::string noValidKey;   // "No valid alarmkey defined": default line
  std::string noGroupEntry; // "(No valid alarmgroup !)": entry rows
  std::string noKeyEntry;   // "(No valid alarmkey !)": entry rows
};
