// PlanWriter.cpp - the line forms of both plan kinds and the action rules of the writer.
#include "plan/PlanWriter.h"

#include <cstring>

#include "platform/TextTools.h"

namespace {

const char* const kNop = "NOP";
const char* const kWud = "(WUD)";

bool Equals(const char* action, const std::string& text) {
  return !text.empty() && text == action;
}

bool TagWanted(const PlanModel& model) {
  return model.planFamily > 0 && model.actionTag[0] != '\0';
}

// Appends a field; a line break inside a field would split the line in the file.
void AppendField(std::string& out, const char* field) {
  for (const char* p = field; *p; ++p)
    out += *p == '\n' ? ' ' : *p;
}

void AppendLineEnd(std::string& out) {
  out += "\r\n";
}

// Ends an entry line with its action. A line too short to be read as an entry (odd times
// kept as they were read) gets blanks in front of the action, which the reader takes off.
void AppendAction(std::string& out, std::size_t lineStart, const PlanModel& model,
                  const WrittenAction& action) {
  std::string rest;
  AppendField(rest, action.text.c_str());
  if (action.tagged) {
    rest += " (";
    rest += model.actionTag;
    rest += ')';
  }
  rest += ';';
  std::size_t length = out.size() - lineStart + rest.size() + 1; // the reader's LF counted
  if (length < static_cast<std::size_t>(kEntryLineMinimum))
    out.append(kEntryLineMinimum - length, ' ');
  out += rest;
  AppendLineEnd(out);
}

// The first blank of an action, or nullptr.
const char* FirstBlank(const char* action) {
  for (const char* p = action; *p; ++p)
    if (IsBlank(*p))
      return p;
  return nullptr;
}

void AppendComments(std::string& out, PlanModel& model) {
  for (auto& slot : model.commentLines) {
    LowerText(slot);
    if (!ContainsText(slot, "rem"))
      continue;
    std::size_t n = std::strlen(slot);
    if (n > 0 && slot[n - 1] == '\n')
      --n;
    out.append(slot, n);
    AppendLineEnd(out);
  }
}

} // namespace

WrittenAction FileAction(const PlanModel& model, const PlanTexts& texts, const char* action,
                         bool defaultLine) {
  if (!model.alarmPlan)
    return {action, TagWanted(model)};
  WrittenAction result{action, TagWanted(model)};
  // The special actions are also recognised in their file form, which a default line keeps.
  bool special = false;
  if (Equals(action, texts.doNotLaunch) || std::strcmp(action, kNop) == 0) {
    result = {kNop, false};
    special = true;
  } else if (Equals(action, texts.waitUntilDay) || std::strcmp(action, kWud) == 0) {
    result = {kWud, false};
    special = true;
  } else if (const char* blank = FirstBlank(action); blank && blank - action < 6) {
    result.text.assign(action, static_cast<std::size_t>(blank - action));
  }
  if (model.weekPlanActive == 1 && model.actionKind == kActionOffset)
    result = {defaultLine ? texts.night : texts.day, !special && TagWanted(model)};
  return result;
}

std::string FormatPlan(PlanModel& model, const PlanTexts& texts) {
  std::string out;
  AppendComments(out, model);
  if (model.weekPlanActive == 1) {
    for (int i = 0; i < kWeekSlots; ++i) {
      const WeekEntry& e = model.weekEntries[i];
      if (i > 0 && e.begin[0] == '\0')
        break;
      std::size_t lineStart = out.size();
      if (i == 0) {
        // The default line has fixed times; a plan read without one gets a proper one.
        out += "0 , 00:00 - 00:00 , ";
      } else {
        out += std::to_string(e.day);
        out += " , ";
        AppendField(out, e.begin);
        out += " - ";
        AppendField(out, e.end);
        out += " , ";
      }
      AppendAction(out, lineStart, model, FileAction(model, texts, e.action, e.day == 0));
    }
  } else {
    for (int i = 0; i < kScheduleSlots; ++i) {
      const ScheduleEntry& e = model.scheduleEntries[i];
      if (i > 0 && e.beginDate[0] == '\0')
        break;
      std::size_t lineStart = out.size();
      if (i == 0) {
        out += "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , ";
      } else {
        AppendField(out, e.beginDate);
        out += " , ";
        AppendField(out, e.beginTime);
        out += " - ";
        AppendField(out, e.endDate);
        out += " , ";
        AppendField(out, e.endTime);
        out += " , ";
      }
      AppendAction(out, lineStart, model, FileAction(model, texts, e.action, i == 0));
    }
  }
  return out;
}

std::string PlanTemplate(const char* path, bool weekPlan) {
  char lower[kPlanPathSize];
  CopyText(lower, path);
  LowerText(lower);
  bool alarm = ContainsText(lower, "zta_");
  std::string text = "rem  Quorvane Tool   Audiotex & Voicemail Application Generator\r\n";
  if (weekPlan) {
    text += "rem  Week shedule file:  ";
    text += path;
    text += "\r\nrem  Line 1 (0 , 00:00 - 00:00 , ) : default values\r\n"
            "rem  day , start:time - stop:time , action;\r\n";
    text += alarm ? "0 , 00:00 - 00:00 , 0;" : "0 , 00:00 - 00:00 , ;";
  } else {
    text += "rem  Year shedule file:  ";
    text += path;
    text += "\r\nrem  Line 1 (00.00.  00 , 00:00 - 00.00.  00 , 00:00 ,) : default values\r\n"
            "rem  start:date:time - stop:date:time , action;\r\n";
    text += alarm ? "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , 0;"
                  : "00.00.  00 , 00:00 - 00.00.  00 , 00:00 , ;";
  }
  return text;
}

PlanWriteResult WritePlanFile(PlanModel& model, const PlanTexts& texts) {
  if (model.excess.Any())
    return {PlanWriteResult::Failure::ReadOnlyPlan, 0};
  if (model.planPath[0] == '\0')
    return {}; // no plan is current: there is nothing to write to
  return ReplacePlanText(model.planPath, FormatPlan(model, texts));
}

PlanWriteResult CreatePlanFile(PlanModel& model, int weekPlan) {
  std::string text = PlanTemplate(model.planPath, weekPlan != 0);
  LowerText(model.planPath);
  return ReplacePlanText(model.planPath, text);
}
