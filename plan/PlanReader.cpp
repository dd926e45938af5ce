// PlanReader.cpp - the reader's side of the plan format: lines, fields and shown actions.
#include "plan/PlanReader.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "plan/FieldSplitter.h"
#include "platform/TextTools.h"

namespace {

// Lines arrive as the plan files were always read: CR LF taken as LF, at most 255
// characters (line end included) per line.
constexpr std::size_t kLineLimit = 255;
constexpr std::size_t kEntryMinimum = 19; // shorter lines carry nothing

const char* const kTags[] = {"TXT", "MBX", "GRP", "KEY", "OFS"};

struct PlanLine {
  std::string text; // without its line end
  bool lineEnd;
  bool tooLong;
  std::size_t Length() const { return text.size() + (lineEnd ? 1 : 0); }
};

template <class F> void ForEachLine(const std::string& bytes, F handle) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t nl = bytes.find('\n', pos);
    std::size_t end = nl == std::string::npos ? bytes.size() : nl;
    PlanLine line;
    line.lineEnd = nl != std::string::npos;
    line.text.assign(bytes, pos, end - pos);
    if (line.lineEnd && !line.text.empty() && line.text.back() == '\r')
      line.text.pop_back();
    line.tooLong = line.Length() > kLineLimit;
    if (line.tooLong) { // only its first piece is read; the rest of the line is passed over
      line.text.resize(kLineLimit);
      line.lineEnd = false;
    }
    handle(line);
    pos = end + 1;
  }
}

bool IsComment(const std::string& text) {
  return text.compare(0, 3, "rem") == 0;
}

int CurrentYear(const ReadSettings& settings) {
  if (settings.currentYear > 0)
    return settings.currentYear;
  std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  return local ? local->tm_year + 1900 : 1970;
}

// Removes the plan's own tag where it ends an action read from a tagged plan, so that
// writing the action again does not add a second one.
void StripOwnTag(const PlanModel& model, std::string& action) {
  if (model.planFamily <= 0 || model.actionTag[0] == '\0')
    return;
  std::string tag = std::string("(") + model.actionTag + ")";
  if (action == tag) {
    action.clear();
  } else if (action.size() > tag.size() &&
             action.compare(action.size() - tag.size(), tag.size(), tag) == 0 &&
             action[action.size() - tag.size() - 1] == ' ') {
    action.resize(action.size() - tag.size() - 1);
  }
}

std::string WithoutLeadingBlanks(const std::string& text) {
  return SkipBlanks(text.c_str());
}

// Cuts a time or date field to its length; trailing blanks go too, so that a field the
// file spaced oddly is written back the same way every time.
std::string Cut(std::string text, std::size_t length) {
  if (text.size() > length)
    text.resize(length);
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

std::string NumberedRow(int number, const char* name) {
  return std::to_string(number) + "  " + name;
}

// Stores an action in a table slot, noting when the file's action is longer than a slot.
void StoreAction(PlanModel& model, char (&slot)[kActionSize], const std::string& action) {
  if (!CopyText(slot, action.c_str()))
    model.excess.actionLength = true;
}

const NameLookup& Directory(const ReadSettings& settings) {
  return settings.startMode == 0 ? settings.groups : settings.keys;
}

const char* LookUp(const ReadSettings& settings, int number) {
  const NameLookup& lookup = Directory(settings);
  return lookup ? lookup(number) : nullptr;
}

// The action as the entry list shows it.
std::string ShownAction(const PlanModel& model, bool weekPlan, const std::string& action,
                        const ReadSettings& settings) {
  const PlanTexts& texts = *settings.texts;
  if (model.alarmPlan == 1 && (settings.startMode == 0 || settings.startMode == 1)) {
    if (ContainsText(action.c_str(), "NOP"))
      return texts.doNotLaunch;
    if (ContainsText(action.c_str(), "WUD"))
      return texts.waitUntilDay;
    int n = ActionNumber(action.c_str());
    const char* name = LookUp(settings, n);
    if (name == nullptr)
      name = settings.startMode == 0 ? texts.noGroupEntry.c_str() : texts.noKeyEntry.c_str();
    return NumberedRow(n, name);
  }
  if (model.alarmPlan == 1 && settings.startMode == 2)
    return weekPlan ? texts.day : texts.holiday;
  if (model.actionKind == kActionMailbox)
    return std::to_string(ActionNumber(action.c_str()));
  return action;
}

DefaultActionView DefaultView(const PlanModel& model, bool weekPlan, const std::string& action,
                              const ReadSettings& settings) {
  const PlanTexts& texts = *settings.texts;
  DefaultActionView view;
  if (model.alarmPlan == 1 && (settings.startMode == 0 || settings.startMode == 1)) {
    bool groups = settings.startMode == 0;
    view.field = groups ? DefaultActionView::Field::Group : DefaultActionView::Field::Key;
    view.combo = groups ? DefaultActionView::Combo::Group : DefaultActionView::Combo::Key;
    view.comboEnabled = true;
    const std::string& invalid = groups ? texts.noValidGroup : texts.noValidKey;
    int n = ActionNumber(action.c_str());
    if (ContainsText(action.c_str(), "NOP")) {
      view.text = texts.doNotLaunch;
    } else if (ContainsText(action.c_str(), "WUD")) {
      view.text = texts.waitUntilDay;
    } else if (n <= 0 && !weekPlan) {
      // A schedule plan without a default of its own hands over to the week plan.
      view.field = DefaultActionView::Field::None;
      view.comboEnabled = false;
      view.checkWeekplan = 1;
      return view;
    } else if (n <= 0) {
      view.text = invalid;
    } else {
      const char* name = LookUp(settings, n);
      view.text = name ? NumberedRow(n, name) : invalid;
    }
    if (!weekPlan)
      view.checkWeekplan = 0;
    return view;
  }
  if (model.alarmPlan == 1)
    return view; // the offset kind shows a fixed label
  if (model.actionKind == kActionMailbox) {
    view.field = DefaultActionView::Field::Mailbox;
    view.mailbox = ActionNumber(action.c_str());
  } else {
    view.field = DefaultActionView::Field::Text;
    view.text = action;
  }
  return view;
}

void ParseDefaultLine(PlanModel& model, bool weekPlan, char* line, const ReadSettings& settings,
                      PlanReadSink& sink) {
  FieldSplitter fields(line);
  int skip = weekPlan ? 2 : 3; // the action is the third (week) or fourth field at ","
  for (int i = 0; i < skip; ++i)
    fields.Next(",");
  std::string action = fields.Next(",");
  action = WithoutLeadingBlanks(action.substr(0, action.find(';')));
  StripOwnTag(model, action);
  if (weekPlan) {
    WeekEntry& e = model.weekEntries[0];
    e.day = 0;
    CopyText(e.begin, "00:00");
    CopyText(e.end, "00:00");
    StoreAction(model, e.action, action);
  } else {
    ScheduleEntry& e = model.scheduleEntries[0];
    CopyText(e.beginDate, "00.00.  00");
    CopyText(e.beginTime, "00:00");
    CopyText(e.endDate, "00.00.  00");
    CopyText(e.endTime, "00:00");
    StoreAction(model, e.action, action);
  }
  sink.OnDefaultAction(DefaultView(model, weekPlan, action, settings));
}

std::string TimeField(const char* hour, const char* minute) {
  return Cut(WithoutLeadingBlanks(std::string(hour) + ":" + minute), 5);
}

std::string DateField(const char* day, const char* month, const char* year, int currentYear) {
  std::string y = year;
  if (y.find_first_not_of(' ') == std::string::npos)
    y = std::to_string(currentYear);
  return Cut(WithoutLeadingBlanks(std::string(day) + "." + month + "." + y), 10);
}

int CountEntries(const PlanModel& model, bool weekPlan) {
  int used = 0;
  if (weekPlan) {
    while (used + 1 < kWeekSlots && model.weekEntries[used + 1].begin[0] != '\0')
      ++used;
  } else {
    while (used + 1 < kScheduleSlots && model.scheduleEntries[used + 1].beginDate[0] != '\0')
      ++used;
  }
  return used;
}

void ParseWeekEntry(PlanModel& model, char* line, const ReadSettings& settings,
                    PlanReadSink& sink) {
  FieldSplitter fields(line);
  int day = ActionNumber(fields.Next(","));
  const char* beginHour = fields.Next(":");
  const char* beginMinute = fields.Next("-");
  const char* endHour = fields.Next(":");
  const char* endMinute = fields.Next(",");
  std::string action = WithoutLeadingBlanks(fields.Next(";"));
  StripOwnTag(model, action);
  int slot = CountEntries(model, true) + 1;
  if (slot >= kWeekSlots) {
    model.excess.entryCount = true;
    return;
  }
  if (day == 0)
    model.excess.lineNotKept = true; // it would be written back as a second default line
  WeekEntry& e = model.weekEntries[slot];
  e.day = day;
  CopyText(e.begin, TimeField(beginHour, beginMinute).c_str());
  CopyText(e.end, TimeField(endHour, endMinute).c_str());
  StoreAction(model, e.action, WithoutLeadingBlanks(ShownAction(model, true, action, settings)));
  sink.OnEntry(slot);
}

void ParseScheduleEntry(PlanModel& model, char* line, const ReadSettings& settings,
                        PlanReadSink& sink) {
  FieldSplitter fields(line);
  const char* part[10];
  const char* separators[10] = {".", ".", ",", ":", "-", ".", ".", ",", ":", ","};
  for (int i = 0; i < 10; ++i)
    part[i] = fields.Next(separators[i]);
  std::string action = WithoutLeadingBlanks(fields.Next(";"));
  StripOwnTag(model, action);
  int slot = CountEntries(model, false) + 1;
  if (slot >= kScheduleSlots) {
    model.excess.entryCount = true;
    return;
  }
  int year = CurrentYear(settings);
  ScheduleEntry& e = model.scheduleEntries[slot];
  CopyText(e.beginDate, DateField(part[0], part[1], part[2], year).c_str());
  CopyText(e.beginTime, TimeField(part[3], part[4]).c_str());
  CopyText(e.endDate, DateField(part[5], part[6], part[7], year).c_str());
  CopyText(e.endTime, TimeField(part[8], part[9]).c_str());
  if (std::strncmp(e.beginDate, "00", 2) == 0)
    model.excess.lineNotKept = true; // it would be written back as a second default line
  StoreAction(model, e.action, WithoutLeadingBlanks(ShownAction(model, false, action, settings)));
  sink.OnEntry(slot);
}

void ClearForLoad(PlanModel& model, bool weekPlan) {
  if (weekPlan)
    ClearWeekEntries(model);
  else
    ClearScheduleEntries(model);
  ClearCommentLines(model);
  model.excess = PlanExcess{};
  model.entryCount = 0;
}

bool IsDefaultLine(const char* line, bool weekPlan) {
  return weekPlan ? line[0] == '0' : std::strncmp(line, "00", 2) == 0;
}

} // namespace

bool ReadWholeFile(const char* path, std::string& text) {
  text.clear();
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr)
    return false;
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
    text.append(chunk, n);
  std::fclose(file);
  return true;
}

void ParsePlanLine(PlanModel& model, bool weekPlan, char* line, const ReadSettings& settings,
                   PlanReadSink& sink) {
  if (IsDefaultLine(line, weekPlan)) {
    ParseDefaultLine(model, weekPlan, line, settings, sink);
  } else if (weekPlan) {
    ParseWeekEntry(model, line, settings, sink);
  } else {
    ParseScheduleEntry(model, line, settings, sink);
  }
}

void ReadActionTag(PlanModel& model) {
  model.actionTag[0] = '\0';
  LowerText(model.planPath);
  if (ContainsText(model.planPath, "aa_")) {
    model.planFamily = kFamilyTextOrMailbox;
  } else if (ContainsText(model.planPath, "zta_")) {
    model.planFamily = kFamilyAlarm;
  } else {
    model.planFamily = kFamilyPlain;
    return;
  }
  std::string text;
  ReadWholeFile(model.planPath, text); // a file that cannot be read holds no tag
  ReadActionTagText(model, text);
}

void ReadActionTagText(PlanModel& model, const std::string& text) {
  bool found = false;
  ForEachLine(text, [&](const PlanLine& line) {
    if (found || IsComment(line.text) || line.Length() < kEntryMinimum)
      return;
    for (int kind = 0; kind < 5 && !found; ++kind) {
      std::string tag = std::string("(") + kTags[kind] + ")";
      if (line.text.find(tag) != std::string::npos) {
        model.actionKind = kind + 1;
        CopyText(model.actionTag, kTags[kind]);
        found = true;
      }
    }
  });
  if (model.planFamily == kFamilyAlarm && model.actionTag[0] == '\0')
    CopyText(model.actionTag, "KEY");
}

void LoadPlanText(PlanModel& model, bool weekPlan, const std::string& text,
                  const ReadSettings& settings, PlanReadSink& sink) {
  ClearForLoad(model, weekPlan);
  int comments = 0;
  bool defaultSeen = false;
  ForEachLine(text, [&](const PlanLine& line) {
    if (line.tooLong)
      model.excess.lineLength = true;
    if (line.text.find('\0') != std::string::npos)
      model.excess.lineNotKept = true; // text after a NUL byte would be lost
    if (IsComment(line.text)) {
      if (comments == kCommentSlots) {
        model.excess.commentCount = true;
        return;
      }
      std::string comment = line.text.substr(0, line.text.find('\0'));
      if (comment.size() + 1 > kCommentSize - 1) {
        model.excess.commentLength = true;
        comment.resize(kCommentSize - 2);
      }
      comment += '\n'; // every comment keeps a line end, even the file's last line
      CopyText(model.commentLines[comments++], comment.c_str());
      return;
    }
    if (line.Length() < kEntryMinimum)
      return;
    ++model.entryCount;
    char buffer[kLineLimit + 1];
    CopyText(buffer, line.text.c_str());
    if (IsDefaultLine(buffer, weekPlan)) {
      if (defaultSeen)
        model.excess.lineNotKept = true;
      defaultSeen = true;
    }
    ParsePlanLine(model, weekPlan, buffer, settings, sink);
    sink.OnLineDone();
  });
}

bool LoadPlanFile(PlanModel& model, bool weekPlan, const ReadSettings& settings,
                  PlanReadSink& sink) {
  ClearForLoad(model, weekPlan);
  std::string text;
  if (!ReadWholeFile(model.planPath, text))
    return false;
  LoadPlanText(model, weekPlan, text, settings, sink);
  return true;
}
