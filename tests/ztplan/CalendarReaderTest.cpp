// CalendarReaderTest.cpp - the iCalendar reader: content lines as text in, events or the
// message out, as tables.
#include <gtest/gtest.h>

#include "plan/PlanCalendar.h"
#include "ztplan/CalendarReader.h"

namespace {

std::string Calendar(const std::string& events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + events + "END:VCALENDAR\r\n";
}

// Returns a default CalendarEvent when the reader yields no event or more than one, so the field
// checks that follow fail instead of indexing an empty vector; the success expectation prints the
// reader's error text.
CalendarEvent OneEvent(const std::string& lines) {
  std::vector<CalendarEvent> events;
  std::string error;
  EXPECT_TRUE(ReadCalendar(Calendar("BEGIN:VEVENT\r\n" + lines + "END:VEVENT\r\n"), events, error))
      << error;
  return events.size() == 1 ? events[0] : CalendarEvent();
}

TEST(CalendarReaderTest, ValuesParametersAndText) {
  CalendarEvent e = OneEvent("DTSTART;VALUE=DATE:20261224\r\n"
                             "DTEND;VALUE=DATE:20261227\r\n"
                             "SUMMARY:Office closed\\, see \\;notes\\\\ \\nthanks\r\n"
                             "UID:x-1\r\n");
  EXPECT_TRUE(e.start.dateOnly);
  EXPECT_EQ(2026, e.start.date.year);
  // DTEND 20261227 keeps day 27 as written; the reader does not move the end back a day.
  EXPECT_EQ(27, e.end.date.day);
  EXPECT_EQ("Office closed, see ;notes\\ \nthanks", e.summary);
  EXPECT_EQ("x-1", e.uid);
  EXPECT_EQ(3, e.line); // of BEGIN:VEVENT

  // Folded lines (CR LF or LF, then a blank or a tab), lower-case names, quoted parameters
  // holding ":" and ";", a time zone reference, UTC, seconds.
  e = OneEvent("dtstart;X-NOTE=\"a:b;c\";TZID=\"Europe/Zurich\":20261231T18\r\n 3000\r\n"
               "DTEND:20270101T000059Z\n"
               "SUMMARY:long\n\ttext\r\n");
  EXPECT_FALSE(e.start.dateOnly);
  EXPECT_EQ("Europe/Zurich", e.start.zone);
  // 18 * 60 + 30 = 1110: the time is counted in minutes from midnight.
  EXPECT_EQ(18 * 60 + 30, e.start.minutes);
  EXPECT_TRUE(e.end.utc);
  // Seconds are dropped, not rounded: 00:00:59 gives minute 0.
  EXPECT_EQ(0, e.end.minutes);
  // Unfolding removes only the break and the tab, so "long" and "text" join with no space between
  // them.
  EXPECT_EQ("longtext", e.summary);
}

TEST(CalendarReaderTest, DurationsAndRules) {
  struct Case {
    const char* lines;
    long long duration; // -1: none
    bool yearly;
    int count;
    bool until;
    const char* unsupported; // start of the reason, "" when taken
  } cases[] = {
      {"DURATION:P1D\r\n", kMinutesPerDay, false, 0, false, ""},
      {"DURATION:PT1H30M\r\n", 90, false, 0, false, ""},
      {"DURATION:P1W\r\n", 7 * kMinutesPerDay, false, 0, false, ""},
      {"DURATION:P1DT2H\r\n", kMinutesPerDay + 120, false, 0, false, ""},
      {"RRULE:FREQ=YEARLY\r\n", -1, true, 0, false, ""},
      {"RRULE:FREQ=YEARLY;COUNT=3\r\n", -1, true, 3, false, ""},
      {"RRULE:FREQ=YEARLY;UNTIL=20301231;INTERVAL=1\r\n", -1, true, 0, true, ""},
      {"RRULE:FREQ=WEEKLY;BYDAY=MO\r\n", -1, false, 0, false, "it recurs with FREQ=WEEKLY"},
      {"RRULE:FREQ=YEARLY;INTERVAL=2\r\n", -1, false, 0, false, "its rule has INTERVAL"},
      {"RRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=2SU\r\n", -1, false, 0, false, "its rule has BYMONTH"},
      {"RRULE:FREQ=YEARLY;COUNT=2;UNTIL=20301231\r\n", -1, false, 2, true, "its rule has both"},
      {"RRULE:FREQ=YEARLY\r\nEXDATE;VALUE=DATE:20280101\r\n", -1, false, 0, false, "it has EXDATE"},
      {"RDATE;VALUE=DATE:20280101\r\n", -1, false, 0, false, "it has RDATE"},
      {"DURATION:PT1H\r\nDTEND:20260101T100000\r\n", 60, false, 0, false, "it has both DTEND"},
  };
  // Every event starts 01.01.2026 08:00, and each case adds its own lines after DTSTART.
  for (const Case& c : cases) {
    CalendarEvent e = OneEvent(std::string("DTSTART:20260101T080000\r\n") + c.lines);
    EXPECT_EQ(c.duration >= 0, e.hasDuration) << c.lines;
    if (c.duration >= 0) {
      EXPECT_EQ(c.duration, e.durationMinutes) << c.lines;
    }
    // Where a rule is refused, yearly is expected false while COUNT and UNTIL are still recorded,
    // as in the case with both; a DURATION next to DTEND is likewise still read as 60 minutes.
    EXPECT_EQ(c.yearly, e.yearly) << c.lines;
    EXPECT_EQ(c.count, e.count) << c.lines;
    EXPECT_EQ(c.until, e.hasUntil) << c.lines;
    // find returning 0 means the reason starts with the expected text; an empty expected text
    // matches at 0 in any string, so the next check demands an empty reason for events that are
    // taken.
    EXPECT_EQ(0u, e.unsupported.find(c.unsupported)) << c.lines << ": " << e.unsupported;
    if (!*c.unsupported) {
      EXPECT_EQ("", e.unsupported) << c.lines;
    }
  }
}

// Only the VEVENT gives an event: the VTIMEZONE with its nested STANDARD and the VTODO give none,
// and the DURATION and SUMMARY inside the VALARM are not taken as the event's own, which keeps
// "May Day" and no duration.
TEST(CalendarReaderTest, OnlyEventsCountAndTheirAlarmsDoNot) {
  std::vector<CalendarEvent> events;
  std::string error;
  ASSERT_TRUE(ReadCalendar(Calendar("BEGIN:VTIMEZONE\r\nTZID:X\r\nBEGIN:STANDARD\r\n"
                                    "DTSTART:19701025T030000\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
                                    "BEGIN:VTODO\r\nDTSTART:20260101T080000\r\nEND:VTODO\r\n"
                                    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260501\r\n"
                                    "BEGIN:VALARM\r\nDURATION:PT15M\r\nSUMMARY:ring\r\n"
                                    "END:VALARM\r\nSUMMARY:May Day\r\nEND:VEVENT\r\n"),
                           events, error))
      << error;
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ("May Day", events[0].summary);
  EXPECT_FALSE(events[0].hasDuration);
}

TEST(CalendarReaderTest, WhatIsNotACalendarIsNamedWithItsLine) {
  struct Case {
    std::string text;
    const char* error;
  } cases[] = {
      {"", "not a calendar: no BEGIN:VCALENDAR"},
      {"hello\r\n", "line 1: not a calendar line (NAME:VALUE)"},
      {"BEGIN:VEVENT\r\nEND:VEVENT\r\n", "line 1: BEGIN:VEVENT outside a calendar"},
      {"BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20260101\r\n", "the calendar ends inside "
                                                                  "BEGIN:VEVENT"},
      {"BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nEND:VCALENDAR\r\n", "line 3: END:VCALENDAR closes "
                                                               "BEGIN:VEVENT"},
      {Calendar("BEGIN:VEVENT\r\nSUMMARY:x\r\nEND:VEVENT\r\n"), "line 3: an event without "
                                                                "DTSTART"},
      {Calendar("BEGIN:VEVENT\r\nDTSTART:20260231\r\nEND:VEVENT\r\n"),
       "line 4: DTSTART \"20260231\" is not a date"},
      {Calendar("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260101T100000\r\nEND:VEVENT\r\n"),
       "line 4: DTSTART \"20260101T100000\" is not a date"},
      {Calendar("BEGIN:VEVENT\r\nDTSTART:20260101T250000\r\nEND:VEVENT\r\n"),
       "line 4: DTSTART \"20260101T250000\" is not a date"},
      {Calendar("BEGIN:VEVENT\r\nDTSTART:20260101\r\nDURATION:-P1D\r\nEND:VEVENT\r\n"),
       "line 5: DURATION \"-P1D\" is not a duration"},
      {Calendar("BEGIN:VEVENT\r\nDTSTART;X=\"open:20260101\r\nEND:VEVENT\r\n"),
       "line 4: a quoted parameter value does not end"},
  };
  for (const Case& c : cases) {
    std::vector<CalendarEvent> events;
    std::string error;
    EXPECT_FALSE(ReadCalendar(c.text, events, error)) << c.text;
    // Only the start of the message is fixed; any text that follows it, such as the accepted
    // forms, is not checked.
    EXPECT_EQ(0u, error.find(c.error)) << c.text << "\n" << error;
  }
}

} // namespace
