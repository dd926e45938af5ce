// CalendarWriter.cpp - an entry from 00:00 to 23:59 becomes a whole-day event (DATE values,
// the end the day after, as iCalendar counts it); any other a timed event, an end of 23:59
// standing for the midnight that ends the day.
#include "ztplan/CalendarWriter.h"

#include <cstdio>

#include "plan/PlanWriter.h"
#include "ztplan/CodePage1252.h"
#include "ztplan/EntryText.h"
#include "ztplan/PlanTime.h"

namespace {

std::string DateValue(long long days) {
  CivilDate d = CivilFromDays(days);
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
  return text;
}

std::string DateTimeValue(long long moment) {
  long long days = 0;
  int minutes = 0;
  SplitMoment(moment, days, minutes);
  char text[16];
  std::snprintf(text, sizeof text, "T%02d%02d00", minutes / 60, minutes % 60);
  return DateValue(days) + text;
}

std::string EscapeText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == ';' || c == ',')
      out += '\\';
    out += c;
  }
  return out;
}

// Content lines longer than 75 octets continue on lines that begin with a blank; a UTF-8
// character is never split.
void AppendLine(std::string& out, const std::string& line) {
  std::size_t pos = 0, room = 75;
  while (line.size() - pos > room) {
    std::size_t cut = pos + room;
    while (cut > pos && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
      --cut;
    out += line.substr(pos, cut - pos) + "\r\n ";
    pos = cut;
    room = 74;
  }
  out += line.substr(pos) + "\r\n";
}

} // namespace

std::string ExportCalendar(const ToolPlan& plan, const std::string& stamp, std::string& skipped) {
  std::string out;
  AppendLine(out, "BEGIN:VCALENDAR");
  AppendLine(out, "VERSION:2.0");
  AppendLine(out, "PRODID:-//Quorvane//ztplan//EN");
  AppendLine(out, "CALSCALE:GREGORIAN");
  PlanTexts texts = ToolPlanTexts(Language::English);
  for (int slot = 1; slot <= plan.EntryCount(); ++slot) {
    EntrySpan span = SpanOf(plan, slot);
    if (span.state != EntrySpan::State::Ok) {
      skipped += "line " + std::to_string(plan.slotLines[static_cast<std::size_t>(slot)]) + ": " +
                 EntryText(plan, slot, Language::English) + "\n";
      continue;
    }
    const ScheduleEntry& e = plan.Schedule(slot);
    bool wholeDays = std::string(e.beginTime) == "00:00" && std::string(e.endTime) == "23:59";
    AppendLine(out, "BEGIN:VEVENT");
    AppendLine(out, "UID:" + plan.name + "-" + std::to_string(slot) + "@ztplan");
    AppendLine(out, "DTSTAMP:" + stamp);
    if (wholeDays) {
      AppendLine(out, "DTSTART;VALUE=DATE:" + DateValue(span.begin / kMinutesPerDay));
      AppendLine(out, "DTEND;VALUE=DATE:" + DateValue(span.end / kMinutesPerDay));
    } else {
      AppendLine(out, "DTSTART:" + DateTimeValue(span.begin));
      AppendLine(out, "DTEND:" + DateTimeValue(span.end));
    }
    WrittenAction action = FileAction(*plan.model, texts, e.action, false);
    AppendLine(out, "SUMMARY:" + EscapeText(CodePage1252ToUtf8(action.text)));
    AppendLine(out, "END:VEVENT");
  }
  AppendLine(out, "END:VCALENDAR");
  return out;
}
