// PlanReader.cpp - the reader's side of the plan format: lines, fields and shown actions.
#include "plan/PlanReader.h"

#include <cstring>
#include <ctime>
#include <memory>

#include "plan/EntryFields.h"
#include "plan/FieldSplitter.h"
#include "plan/PlanClosure.h"
#include "plan/PlanWriter.h"
#include "platform/File.h"
#include "platform/TextTools.h"

namespace {

const char* const kTags[] = {"TXT", "MBX", "GRP", "KEY", "OFS"};

// Lines arrive as the plan files were always read: CR LF taken as LF, a line that does not fit
// the line buffer cut to its first piece.
struct PlanLine {
  std::string text; // without its line end
  bool lineEnd;
  bool tooLong;
  int number; // counted from 1
  std::size_t Length() const { return text.size() + (lineEnd ? 1 : 0); }
  bool CarriesEntry() const { return Length() >= static_cast<std::size_t>(kEntryLineMinimum); }
};

template <class F> void ForEachLine(const std::string& bytes, F handle) {
  std::size_t pos = 0;
  int number = 0;
  while (pos < bytes.size()) {
    std::size_t nl = bytes.find('\n', pos);
    std::size_t end = nl == std::string::npos ? bytes.size() : nl;
    PlanLine line;
    line.number = ++number;
    line.lineEnd = nl != std::string::npos;
    line.text.assign(bytes, pos, end - pos);
    if (line.lineEnd && !line.text.empty() && line.text.back() == '\r')
      line.text.pop_back();
    line.tooLong = line.text.size() >= static_cast<std::size_t>(kLineLimit);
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
bool StripTag(const char* name, std::string& action) {
  if (name == nullptr || name[0] == '\0')
    return false;
  std::string tag = std::string("(") + name + ")";
  if (action == tag) {
    action.clear();
    return true;
  }
  if (action.size() > tag.size() &&
      action.compare(action.size() - tag.size(), tag.size(), tag) == 0 &&
      IsBlank(action[action.size() - tag.size() - 1])) {
    action.resize(action.size() - tag.size() - 1);
    return true;
  }
  return false;
}

// The plan's own tag goes, and so does the tag the file still carries after the window turned
// the plan to the other kind of its family: the next write gives every line the new one.
void StripOwnTag(const PlanModel& model, const ReadSettings& settings, std::string& action) {
  if (model.planFamily <= 0)
    return;
  if (!StripTag(model.actionTag, action))
    StripTag(settings.formerTag, action);
}

std::string WithoutLeadingBlanks(const std::string& text) {
  return SkipBlanks(text.c_str());
}

std::string NumberedRow(int number, const char* name) {
  return std::to_string(number) + "  " + name;
}

// Stores an action in a table slot, noting when the file's action is longer than a slot.
void StoreAction(PlanModel& model, char (&slot)[kActionSize], const std::string& action, int line) {
  if (!CopyText(slot, action.c_str()))
    PlanExcess::Mark(model.excess.actionLength, line);
}

// Stores a time or date field, noting when reading cut text off it.
template <std::size_t N>
void StoreField(PlanModel& model, char (&slot)[N], const EntryField& field, int line) {
  if (!CopyText(slot, field.text.c_str()) || !field.kept)
    PlanExcess::Mark(model.excess.lineNotKept, line);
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

// In an alarm plan the default action is kept in the form a write gives it ("NOP (WUD)" as
// "NOP", "25 x" as "25"), where that shows the same, so that the first write settles it.
std::string SettledDefaultAction(const PlanModel& model, bool weekPlan, const std::string& action,
                                 const ReadSettings& settings) {
  if (model.alarmPlan != 1)
    return action;
  std::string written = FileAction(model, *settings.texts, action.c_str(), true).text;
  if (written != action && DefaultView(model, weekPlan, written, settings) ==
                               DefaultView(model, weekPlan, action, settings))
    return written;
  return action;
}

void ParseDefaultLine(PlanModel& model, bool weekPlan, char* line, const ReadSettings& settings,
                      PlanReadSink& sink, int lineNumber) {
  FieldSplitter fields(line);
  int skip = weekPlan ? 2 : 3; // the action is the third (week) or fourth field at ","
  for (int i = 0; i < skip; ++i)
    fields.Next(",");
  std::string action = fields.Next(",");
  action = WithoutLeadingBlanks(action.substr(0, action.find(';')));
  StripOwnTag(model, settings, action);
  action = SettledDefaultAction(model, weekPlan, action, settings);
  if (weekPlan) {
    WeekEntry& e = model.weekEntries[0];
    e.day = 0;
    CopyText(e.begin, "00:00");
    CopyText(e.end, "00:00");
    StoreAction(model, e.action, action, lineNumber);
  } else {
    ScheduleEntry& e = model.scheduleEntries[0];
    CopyText(e.beginDate, "00.00.  00");
    CopyText(e.beginTime, "00:00");
    CopyText(e.endDate, "00.00.  00");
    CopyText(e.endTime, "00:00");
    StoreAction(model, e.action, action, lineNumber);
  }
  sink.OnDefaultAction(DefaultView(model, weekPlan, action, settings));
}

void ParseWeekEntry(PlanModel& model, char* line, const ReadSettings& settings, PlanReadSink& sink,
                    int lineNumber) {
  FieldSplitter fields(line);
  int day = ActionNumber(fields.Next(","));
  const char* beginHour = fields.Next(":");
  const char* beginMinute = fields.Next("-");
  const char* endHour = fields.Next(":");
  const char* endMinute = fields.Next(",");
  std::string action = WithoutLeadingBlanks(fields.Next(";"));
  StripOwnTag(model, settings, action);
  int slot = UsedEntries(model, true) + 1;
  if (slot >= kWeekSlots) {
    PlanExcess::Mark(model.excess.entryCount, lineNumber);
    return;
  }
  if (day == 0) // it would be written back as a second default line
    PlanExcess::Mark(model.excess.lineNotKept, lineNumber);
  WeekEntry& e = model.weekEntries[slot];
  e.day = day;
  StoreField(model, e.begin, ReadTime(beginHour, beginMinute), lineNumber);
  StoreField(model, e.end, ReadTime(endHour, endMinute), lineNumber);
  StoreAction(model, e.action, WithoutLeadingBlanks(ShownAction(model, true, action, settings)),
              lineNumber);
  sink.OnEntry(slot);
}

void ParseScheduleEntry(PlanModel& model, char* line, const ReadSettings& settings,
                        PlanReadSink& sink, int lineNumber) {
  FieldSplitter fields(line);
  const char* part[10];
  const char* separators[10] = {".", ".", ",", ":", "-", ".", ".", ",", ":", ","};
  for (int i = 0; i < 10; ++i)
    part[i] = fields.Next(separators[i]);
  std::string action = WithoutLeadingBlanks(fields.Next(";"));
  StripOwnTag(model, settings, action);
  int slot = UsedEntries(model, false) + 1;
  if (slot >= kScheduleSlots) {
    PlanExcess::Mark(model.excess.entryCount, lineNumber);
    return;
  }
  int year = CurrentYear(settings);
  ScheduleEntry& e = model.scheduleEntries[slot];
  StoreField(model, e.beginDate, ReadDate(part[0], part[1], part[2], year), lineNumber);
  StoreField(model, e.beginTime, ReadTime(part[3], part[4]), lineNumber);
  StoreField(model, e.endDate, ReadDate(part[5], part[6], part[7], year), lineNumber);
  StoreField(model, e.endTime, ReadTime(part[8], part[9]), lineNumber);
  if (std::strncmp(e.beginDate, "00", 2) == 0) // it would be written back as a default line
    PlanExcess::Mark(model.excess.lineNotKept, lineNumber);
  StoreAction(model, e.action, WithoutLeadingBlanks(ShownAction(model, false, action, settings)),
              lineNumber);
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

struct NullSink : PlanReadSink {
  void OnDefaultAction(const DefaultActionView&) override {}
  void OnEntry(int) override {}
};

// The file lines that the parts of the model came from, to name a line in a reason.
struct LineOrigins {
  int defaultLine = 0;
  int firstEntry = 0;
  int entries[kScheduleSlots] = {};
  int comments[kCommentSlots] = {};

  int Of(const PlanDifference& difference) const {
    int entry = firstEntry;
    switch (difference.where) {
    case PlanDifference::Where::Comment:
      return comments[difference.index];
    case PlanDifference::Where::Entry:
      entry = difference.index == 0 ? defaultLine : entries[difference.index];
      break;
    default:
      break;
    }
    return entry > 0 ? entry : firstEntry;
  }
};

// The lines of a plan file into the emptied model.
void ReadPlanText(PlanModel& model, bool weekPlan, const std::string& text,
                  const ReadSettings& settings, PlanReadSink& sink, LineOrigins& origins) {
  int comments = 0;
  bool defaultSeen = false;
  ForEachLine(text, [&](const PlanLine& line) {
    if (line.tooLong)
      PlanExcess::Mark(model.excess.lineLength, line.number);
    if (line.text.find('\0') != std::string::npos) // text after a NUL byte would be lost
      PlanExcess::Mark(model.excess.lineNotKept, line.number);
    if (IsComment(line.text)) {
      if (comments == kCommentSlots) {
        PlanExcess::Mark(model.excess.commentCount, line.number);
        return;
      }
      std::string comment = line.text.substr(0, line.text.find('\0'));
      // A slot holds the comment, its line end and the terminating NUL.
      if (comment.size() + 2 > static_cast<std::size_t>(kCommentSize)) {
        PlanExcess::Mark(model.excess.commentLength, line.number);
        comment.resize(kCommentSize - 2);
      }
      comment += '\n'; // every comment keeps a line end, even the file's last line
      origins.comments[comments] = line.number;
      CopyText(model.commentLines[comments++], comment.c_str());
      return;
    }
    if (!line.CarriesEntry())
      return;
    ++model.entryCount;
    if (origins.firstEntry == 0)
      origins.firstEntry = line.number;
    char buffer[kLineLimit + 1];
    CopyText(buffer, line.text.c_str());
    bool isDefault = IsDefaultLine(buffer, weekPlan);
    if (isDefault) {
      if (defaultSeen)
        PlanExcess::Mark(model.excess.lineNotKept, line.number);
      else
        origins.defaultLine = line.number;
      defaultSeen = true;
    }
    int used = UsedEntries(model, weekPlan);
    ParsePlanLine(model, weekPlan, buffer, settings, sink, line.number);
    if (!isDefault && UsedEntries(model, weekPlan) > used)
      origins.entries[used + 1] = line.number;
    sink.OnLineDone();
  });
}

// A plan that would not read back the same after a write stays read-only, naming the first
// line that would change, so that it is never altered again on every write.
void CheckReadBack(PlanModel& model, bool weekPlan, const ReadSettings& settings,
                   const LineOrigins& origins) {
  if (model.excess.Any() || settings.texts == nullptr)
    return;
  auto written = std::make_unique<PlanModel>(model);
  written->weekPlanActive = weekPlan ? 1 : 0;
  std::string bytes = FormatPlan(*written, *settings.texts);

  auto again = std::make_unique<PlanModel>();
  CopyText(again->planPath, model.planPath);
  again->weekPlanActive = written->weekPlanActive;
  again->planMode = model.planMode;
  again->planFamily = model.planFamily;
  again->alarmPlan = model.alarmPlan;
  again->actionKind = model.actionKind;
  if (model.planFamily > 0)
    ReadActionTagText(*again, bytes); // the tag as the written file gives it
  else
    CopyText(again->actionTag, model.actionTag);
  // The tag is compared; the kind follows from it, or the window chose it, as for the load.
  again->actionKind = model.actionKind;
  ClearForLoad(*again, weekPlan);
  NullSink none;
  LineOrigins ignored;
  ReadPlanText(*again, weekPlan, bytes, settings, none, ignored);
  if (PlanDifference difference = ComparePlans(*written, *again, weekPlan))
    PlanExcess::Mark(model.excess.lineNotKept, origins.Of(difference));
}

} // namespace

void ParsePlanLine(PlanModel& model, bool weekPlan, char* line, const ReadSettings& settings,
                   PlanReadSink& sink, int lineNumber) {
  if (IsDefaultLine(line, weekPlan)) {
    ParseDefaultLine(model, weekPlan, line, settings, sink, lineNumber);
  } else if (weekPlan) {
    ParseWeekEntry(model, line, settings, sink, lineNumber);
  } else {
    ParseScheduleEntry(model, line, settings, sink, lineNumber);
  }
}

bool ReadPlanFile(PlanModel& model, std::string& text) {
  LowerText(model.planPath);
  return zt::ReadWholeFile(model.planPath, text);
}

void ReadActionTag(PlanModel& model) {
  std::string text;
  ReadPlanFile(model, text); // a file that cannot be read holds no tag
  ReadActionTag(model, text);
}

void ReadActionTag(PlanModel& model, const std::string& text) {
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
  ReadActionTagText(model, text);
}

void ReadActionTagText(PlanModel& model, const std::string& text) {
  bool found = false;
  ForEachLine(text, [&](const PlanLine& line) {
    if (found || IsComment(line.text) || !line.CarriesEntry())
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

bool EveryEntryHasAction(const std::string& text, bool weekPlan, const std::string& action) {
  class Check : public PlanReadSink {
  public:
    Check(const PlanModel& model, bool weekPlan, const std::string& action)
        : m_model(model), m_weekPlan(weekPlan), m_action(action) {}
    void OnDefaultAction(const DefaultActionView&) override {}
    void OnEntry(int slot) override {
      const char* held =
          m_weekPlan ? m_model.weekEntries[slot].action : m_model.scheduleEntries[slot].action;
      all = all && m_action == held;
    }
    bool all = true;

  private:
    const PlanModel& m_model;
    bool m_weekPlan;
    const std::string& m_action;
  };
  auto scratch = std::make_unique<PlanModel>(); // a plain plan: actions stay as the file has them
  const PlanTexts texts;
  ReadSettings settings;
  settings.texts = &texts;
  Check check(*scratch, weekPlan, action);
  LoadPlanText(*scratch, weekPlan, text, settings, check);
  return check.all;
}

void LoadPlanText(PlanModel& model, bool weekPlan, const std::string& text,
                  const ReadSettings& settings, PlanReadSink& sink) {
  ClearForLoad(model, weekPlan);
  LineOrigins origins;
  ReadPlanText(model, weekPlan, text, settings, sink, origins);
  CheckReadBack(model, weekPlan, settings, origins);
}

bool LoadPlanFile(PlanModel& model, bool weekPlan, const ReadSettings& settings,
                  PlanReadSink& sink) {
  std::string text;
  bool opened = zt::ReadWholeFile(model.planPath, text);
  return LoadPlanBytes(model, weekPlan, opened, text, settings, sink);
}

bool LoadPlanBytes(PlanModel& model, bool weekPlan, bool opened, const std::string& text,
                   const ReadSettings& settings, PlanReadSink& sink) {
  if (opened) {
    LoadPlanText(model, weekPlan, text, settings, sink);
    return true;
  }
  ClearForLoad(model, weekPlan); // a file that cannot be opened leaves the model empty
  // A plan that is there but cannot be read is not written over with the empty model.
  if (zt::FileExists(model.planPath))
    PlanExcess::Mark(model.excess.unreadable, 1);
  return false;
}
