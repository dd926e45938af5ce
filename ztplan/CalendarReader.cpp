// CalendarReader.cpp - RFC 5545 content lines (unfolding, parameters, escaped text), DATE and
// DATE-TIME values, DURATION, and RRULE as far as FREQ=YEARLY with COUNT or UNTIL.
#include "ztplan/CalendarReader.h"

#include <cctype>

namespace {

// Bounds that keep a hostile file from costing more than a real one.
constexpr std::size_t kMaxDepth = 32;
// A DURATION above 100 years of 366 days, counted in minutes, is refused.
constexpr long long kMaxDurationMinutes = 100LL * 366 * kMinutesPerDay;

// One logical property line. `line` is the number of its first physical line, which error messages
// quote.
struct ContentLine {
  int line = 0;
  std::string name;                                        // upper case
  std::vector<std::pair<std::string, std::string>> params; // names upper case
  std::string value;

  // Returns the first parameter with that name, or empty when none has it. An absent parameter and
  // an empty one look the same.
  std::string Param(const char* param) const {
    for (const auto& p : params) {
      if (p.first == param)
        return p.second;
    }
    return std::string();
  }
};

std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Splits the text into logical lines: CR LF or LF ends a line, and a line that begins with a
// blank or a tab continues the one before, without that first character.
std::vector<std::pair<int, std::string>> Unfold(const std::string& text) {
  // Numbers count physical lines, empty ones included, so each logical line keeps the number of
  // the line it began on. Example: "SUMMARY:Ab\r\n c\r\n" yields {1, "SUMMARY:Abc"}. A
  // continuation with no line before it is kept as a line of its own, blank and all.
  std::vector<std::pair<int, std::string>> lines;
  std::size_t pos = 0;
  int number = 0;
  while (pos < text.size()) {
    ++number;
    std::size_t nl = text.find('\n', pos);
    std::size_t end = nl == std::string::npos ? text.size() : nl;
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    // When the text has no final newline, this steps past its end and ends the loop.
    pos = end + 1;
    if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !lines.empty())
      lines.back().second += line.substr(1);
    else if (!line.empty())
      lines.push_back({number, line});
  }
  return lines;
}

// name *(";" param) ":" value; a parameter value may be quoted, and then holds ; : and ,.
bool ParseContentLine(int number, const std::string& text, ContentLine& out, std::string& error) {
  out = ContentLine();
  out.line = number;
  std::size_t i = 0;
  // The name runs to the first ";" or ":", so a name never holds either. An empty name is refused
  // below.
  while (i < text.size() && text[i] != ';' && text[i] != ':')
    ++i;
  out.name = Upper(text.substr(0, i));
  while (i < text.size() && text[i] == ';') {
    std::size_t start = ++i;
    while (i < text.size() && text[i] != '=' && text[i] != ';' && text[i] != ':')
      ++i;
    if (i >= text.size() || text[i] != '=') {
      error = "line " + std::to_string(number) + ": a parameter without a value";
      return false;
    }
    std::string name = Upper(text.substr(start, i - start));
    std::string value;
    ++i;
    // A parameter may list several comma-separated values, each plain or quoted. They are joined
    // again with commas and the quotes dropped, so MEMBER="a:b",c gives "a:b,c".
    for (bool first = true; first || (i < text.size() && text[i] == ','); first = false) {
      if (!first) {
        value += ',';
        ++i;
      }
      if (i < text.size() && text[i] == '"') {
        std::size_t close = text.find('"', i + 1);
        if (close == std::string::npos) {
          error = "line " + std::to_string(number) + ": a quoted parameter value does not end";
          return false;
        }
        value += text.substr(i + 1, close - i - 1);
        i = close + 1;
      } else {
        std::size_t vstart = i;
        while (i < text.size() && text[i] != ';' && text[i] != ':' && text[i] != ',')
          ++i;
        value += text.substr(vstart, i - vstart);
      }
    }
    out.params.push_back({name, value});
  }
  // After the parameters a ":" must follow. The value is everything after it, further colons
  // included. Example: "DTSTART;TZID=X:20260101T000000" has the name DTSTART, the parameter (TZID,
  // X) and the value 20260101T000000.
  if (out.name.empty() || i >= text.size() || text[i] != ':') {
    error = "line " + std::to_string(number) + ": not a calendar line (NAME:VALUE)";
    return false;
  }
  out.value = text.substr(i + 1);
  return true;
}

// A backslash followed by n or N gives a line break; before any other character it yields that
// character, so "\\;" gives ";". A backslash at the very end is kept as it is.
std::string Unescape(const std::string& value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    char next = value[++i];
    out += next == 'n' || next == 'N' ? '\n' : next;
  }
  return out;
}

// Needs exactly `digits` digits at `pos`. It is false when the text is too short or a character is
// not a digit, and `value` may then hold a partial number.
bool Number(const std::string& text, std::size_t pos, std::size_t digits, int& value) {
  if (pos + digits > text.size())
    return false;
  value = 0;
  for (std::size_t i = pos; i < pos + digits; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i])))
      return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// The round trip through a day count rejects days a month lacks. Example: 31 April comes back as 1
// May, so the day differs.
bool ValidDate(const CivilDate& d) {
  return d.year >= 1 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         CivilFromDays(DaysFromCivil(d)).day == d.day;
}

// YYYYMMDD, or YYYYMMDDTHHMMSS with an optional Z; VALUE=DATE asks for the first form.
bool ParseTimeValue(const ContentLine& line, CalendarTime& out, std::string& error) {
  // TZID is only recorded in `zone`; no conversion happens here.
  const std::string& v = line.value;
  out = CalendarTime();
  out.zone = line.Param("TZID");
  bool dateWanted = Upper(line.Param("VALUE")) == "DATE";
  bool ok = Number(v, 0, 4, out.date.year) && Number(v, 4, 2, out.date.month) &&
            Number(v, 6, 2, out.date.day) && ValidDate(out.date);
  // Eight characters always mean a date, whatever VALUE says. VALUE=DATE only refuses a date-time.
  if (ok && v.size() == 8) {
    out.dateOnly = true;
  } else if (ok && !dateWanted && (v.size() == 15 || v.size() == 16) && v[8] == 'T') {
    int hour = 0, minute = 0, second = 0;
    ok = Number(v, 9, 2, hour) && Number(v, 11, 2, minute) && Number(v, 13, 2, second) &&
         hour <= 23 && minute <= 59 && second <= 60 && (v.size() == 15 || v[15] == 'Z');
    // Example: "20261224T183000Z" is 16 characters long, so it is UTC with minutes 18 × 60 + 30 =
    // 1110.
    out.minutes = hour * 60 + minute; // seconds are below what a plan can hold
    out.utc = v.size() == 16;
  } else {
    ok = false;
  }
  if (!ok)
    error = "line " + std::to_string(line.line) + ": " + line.name + " \"" + v +
            "\" is not a date (YYYYMMDD) or date-time (YYYYMMDDTHHMMSS)";
  return ok;
}

// [+|-]P nW | [nD][T[nH][nM][nS]]; false for anything else.
bool ParseDuration(const std::string& v, long long& minutes) {
  // W and D must come before "T", H, M and S after it. Units may repeat and are summed. "P" or
  // "PT" alone is false because no unit was read. Example: "PT1H30M" is 5400 seconds, that is 90
  // minutes.
  std::size_t i = 0;
  bool negative = false;
  if (i < v.size() && (v[i] == '+' || v[i] == '-'))
    negative = v[i++] == '-';
  if (i >= v.size() || v[i++] != 'P')
    return false;
  long long seconds = 0;
  bool inTime = false, any = false;
  while (i < v.size()) {
    if (v[i] == 'T' && !inTime) {
      inTime = true;
      ++i;
      continue;
    }
    long long n = 0;
    std::size_t start = i;
    // A run of digits stops after nine. A longer run leaves a digit where the unit should be,
    // which is refused.
    while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i])) && i - start < 9)
      n = n * 10 + (v[i++] - '0');
    if (i == start || i >= v.size())
      return false;
    char unit = v[i++];
    if (!inTime && unit == 'W')
      seconds += n * 7 * 86400;
    else if (!inTime && unit == 'D')
      seconds += n * 86400;
    else if (inTime && unit == 'H')
      seconds += n * 3600;
    else if (inTime && unit == 'M')
      seconds += n * 60;
    else if (inTime && unit == 'S')
      seconds += n;
    else
      return false;
    // Checked after each unit: one unit adds at most 999999999 weeks in seconds, about 6 × 10^14,
    // so the sum stays far inside a long long.
    if (seconds > 1000000000000LL)
      return false; // far beyond any plan; also keeps the sum from overflowing
    any = true;
  }
  // Division truncates toward zero: 90 seconds give 1 minute, -90 give -1. A negative result is
  // refused by the caller.
  minutes = (negative ? -seconds : seconds) / 60;
  return any;
}

// FREQ=YEARLY with COUNT or UNTIL (and INTERVAL=1); anything else is named as unsupported.
void ParseRule(const ContentLine& line, CalendarEvent& event) {
  // Splits on ";", and the loop bound lets the last part through. Only unknown names are guarded
  // against replacing an earlier message; a bad COUNT or UNTIL overwrites it. The frequency check
  // after the loop overrides them all.
  std::string rule = line.value;
  std::string freq, problem;
  std::size_t pos = 0;
  while (pos <= rule.size()) {
    std::size_t end = rule.find(';', pos);
    if (end == std::string::npos)
      end = rule.size();
    std::string part = rule.substr(pos, end - pos);
    pos = end + 1;
    if (part.empty())
      continue;
    std::size_t eq = part.find('=');
    std::string name = Upper(part.substr(0, eq));
    std::string value = eq == std::string::npos ? std::string() : part.substr(eq + 1);
    if (name == "FREQ") {
      freq = Upper(value);
    } else if (name == "COUNT") {
      int count = 0;
      // COUNT takes one to six digits and must be at least 1. `count` is stored even when refused.
      if (value.empty() || value.size() > 6 || !Number(value, 0, value.size(), count) || count < 1)
        problem = "its rule has a COUNT that is not a number";
      event.count = count;
    } else if (name == "UNTIL") {
      // The copy keeps the RRULE's line number for messages. Clearing its parameters means no
      // VALUE or TZID applies to UNTIL.
      ContentLine until = line;
      until.value = value;
      until.params.clear();
      std::string ignored;
      if (!ParseTimeValue(until, event.until, ignored))
        problem = "its rule has an UNTIL that is not a date";
      event.hasUntil = true;
    } else if ((name == "INTERVAL" && value == "1") || name == "WKST") {
      // every year, and the week's first day: the same as a plain yearly rule
    } else if (problem.empty()) {
      // Only the first unknown part is named.
      problem = "its rule has " + name + ", which is not supported";
    }
  }
  // The frequency is named first: it is what tells the reader what kind of rule it is.
  if (freq != "YEARLY")
    problem = "it recurs " + (freq.empty() ? std::string("without FREQ") : "with FREQ=" + freq) +
              "; only yearly recurrence (FREQ=YEARLY) is supported";
  else if (problem.empty() && event.count > 0 && event.hasUntil)
    problem = "its rule has both COUNT and UNTIL";
  // `yearly` is true exactly when no problem was found, so only such rules are expanded.
  event.unsupported = problem;
  event.yearly = problem.empty();
}

// False only for a malformed DTSTART, DTEND or DURATION, which ends the whole read. Unsupported
// properties mark just the event. Unknown ones are ignored. A repeated property overwrites the
// earlier one.
bool TakeEventLine(const ContentLine& line, CalendarEvent& event, std::string& error) {
  if (line.name == "DTSTART") {
    event.hasStart = ParseTimeValue(line, event.start, error);
    return event.hasStart;
  }
  if (line.name == "DTEND") {
    event.hasEnd = ParseTimeValue(line, event.end, error);
    return event.hasEnd;
  }
  if (line.name == "DURATION") {
    if (!ParseDuration(line.value, event.durationMinutes) || event.durationMinutes < 0 ||
        event.durationMinutes > kMaxDurationMinutes) {
      error = "line " + std::to_string(line.line) + ": DURATION \"" + line.value +
              "\" is not a duration this reader takes (P[nW][nD][T[nH][nM][nS]])";
      return false;
    }
    event.hasDuration = true;
  } else if (line.name == "SUMMARY") {
    event.summary = Unescape(line.value);
  } else if (line.name == "UID") {
    event.uid = line.value;
  } else if (line.name == "RRULE") {
    // An RRULE met once the event is yearly or already marked is not parsed; the event is marked
    // with this message instead.
    if (event.yearly || !event.unsupported.empty())
      event.unsupported = "it has more than one RRULE";
    else
      ParseRule(line, event);
  } else if (line.name == "RDATE" || line.name == "EXDATE" || line.name == "EXRULE" ||
             line.name == "RECURRENCE-ID") {
    // `yearly` is left as it is here; ReadCalendar clears it when the event ends.
    event.unsupported = "it has " + line.name + ", which is not supported";
  }
  return true;
}

} // namespace

std::string EventName(const CalendarEvent& event) {
  std::string name = !event.summary.empty() ? "\"" + event.summary + "\""
                     : !event.uid.empty()   ? "UID " + event.uid
                                            : "an event without a summary";
  return name + " (line " + std::to_string(event.line) + ")";
}

// Keeps a stack of open components, upper-cased. One event object is filled while VEVENT is
// innermost and appended at its END. On an error, `events` holds the events completed before it.
bool ReadCalendar(const std::string& text, std::vector<CalendarEvent>& events, std::string& error) {
  events.clear();
  std::vector<std::string> open; // the components inside each other
  bool sawCalendar = false;
  CalendarEvent event;
  for (const auto& [number, raw] : Unfold(text)) {
    ContentLine line;
    if (!ParseContentLine(number, raw, line, error))
      return false;
    if (line.name == "BEGIN") {
      std::string component = Upper(line.value);
      // Only the outermost BEGIN must be VCALENDAR. A later VCALENDAR, after the first one closed,
      // is also accepted.
      if (open.empty() && component != "VCALENDAR") {
        error = "line " + std::to_string(number) + ": BEGIN:" + line.value +
                " outside a calendar (BEGIN:VCALENDAR)";
        return false;
      }
      // At most 32 components may be open at once.
      if (open.size() == kMaxDepth) {
        error = "line " + std::to_string(number) + ": components nested too deeply";
        return false;
      }
      if (component == "VCALENDAR")
        sawCalendar = true;
      if (component == "VEVENT") {
        event = CalendarEvent();
        event.line = number;
      }
      open.push_back(component);
      continue;
    }
    if (open.empty()) {
      error = "line " + std::to_string(number) + ": " + line.name +
              " outside a calendar (BEGIN:VCALENDAR)";
      return false;
    }
    if (line.name == "END") {
      // The value is upper-cased to match the stack, so END:vevent closes BEGIN:VEVENT.
      if (Upper(line.value) != open.back()) {
        error = "line " + std::to_string(number) + ": END:" + line.value +
                " closes BEGIN:" + open.back();
        return false;
      }
      if (open.back() == "VEVENT") {
        // The message quotes the BEGIN:VEVENT line, since that is where the missing DTSTART
        // belongs.
        if (!event.hasStart) {
          error = "line " + std::to_string(event.line) + ": an event without DTSTART";
          return false;
        }
        if (event.hasEnd && event.hasDuration)
          event.unsupported = "it has both DTEND and DURATION";
        // Clearing `yearly` keeps an event whose rule parsed but that is marked unsupported for
        // another reason from being expanded.
        if (!event.unsupported.empty())
          event.yearly = false;
        events.push_back(event);
      }
      open.pop_back();
      continue;
    }
    // Properties of an event itself; those of its alarms and of other components play no part.
    if (open.back() == "VEVENT" && !TakeEventLine(line, event, error))
      return false;
  }
  // Empty text, or text of blank lines only, ends here.
  if (!sawCalendar) {
    error = "not a calendar: no BEGIN:VCALENDAR";
    return false;
  }
  // An unclosed component fails the read even though its events were complete.
  if (!open.empty()) {
    error = "the calendar ends inside BEGIN:" + open.back();
    return false;
  }
  return true;
}
