// CalendarReader.h - the events of an iCalendar file, as far as plans need them: start, end
// or duration, summary, and yearly recurrence. What it does not support it says by name.
#pragma once

#include <string>
#include <vector>

#include "ztplan/PlanTime.h"

struct CalendarTime {
  CivilDate date{};
  int minutes = 0;       // after midnight
  bool dateOnly = false; // a DATE value: a whole day
  bool utc = false;      // a DATE-TIME ending in Z
  std::string zone;      // its TZID parameter, if any
};

struct CalendarEvent {
  int line = 0;        // the line of its BEGIN:VEVENT (after unfolding, counted in the file)
  std::string summary; // unescaped, UTF-8
  std::string uid;
  bool hasStart = false;
  CalendarTime start;
  bool hasEnd = false;
  CalendarTime end;
  bool hasDuration = false;
  long long durationMinutes = 0;
  bool yearly = false; // RRULE:FREQ=YEARLY
  int count = 0;       // COUNT of the rule; 0 without
  bool hasUntil = false;
  CalendarTime until;
  std::string unsupported; // why the event cannot be taken as it stands; empty when it can
};

// Reads the events of a calendar. False, with a message naming the line, for text that is not
// a calendar: no VCALENDAR, components that do not close, a line without a value, a date or
// time that is not one, an event without a start.
bool ReadCalendar(const std::string& text, std::vector<CalendarEvent>& events, std::string& error);

// A name for messages: the summary (or UID) and the line.
std::string EventName(const CalendarEvent& event);
