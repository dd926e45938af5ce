// ToolPlan.cpp - reading a plan for ztplan: the editor's chain (family, tag, start kind, load)
// on a model of its own, with the lines of the file kept beside the slots.
#include "ztplan/ToolPlan.h"

#include <cerrno>
#include <cstring>

#include "platform/File.h"
#include "platform/TextTools.h"
#include "resources/resource.h"

namespace {

constexpr std::size_t kLineLimit = 255;   // the reader takes lines in pieces of this size
constexpr std::size_t kEntryMinimum = 19; // shorter lines carry nothing

// The file lines (from 1) that the reader takes as entry lines, in order: not a comment, at
// least 19 characters with the line end, a longer line taken as its first piece.
std::vector<int> EntryLineNumbers(const std::string& text) {
  std::vector<int> lines;
  std::size_t pos = 0;
  int number = 0;
  while (pos < text.size()) {
    ++number;
    std::size_t nl = text.find('\n', pos);
    std::size_t end = nl == std::string::npos ? text.size() : nl;
    std::size_t length = end - pos;
    if (nl != std::string::npos) {
      if (length > 0 && text[end - 1] == '\r')
        --length;
      ++length; // the line end counts
    }
    if (length > kLineLimit)
      length = kLineLimit;
    if (text.compare(pos, 3, "rem") != 0 && length >= kEntryMinimum)
      lines.push_back(number);
    pos = end + 1;
  }
  return lines;
}

class LineSink : public PlanReadSink {
public:
  LineSink(ToolPlan& plan, std::vector<int> entryLines)
      : m_plan(plan), m_entryLines(std::move(entryLines)) {}
  void OnDefaultAction(const DefaultActionView& view) override {
    if (m_plan.hasDefault)
      return; // a second default line: the first one is the one the editor shows first
    m_plan.hasDefault = true;
    m_plan.defaultView = view;
    m_plan.slotLines[0] = CurrentLine();
  }
  void OnEntry(int slot) override {
    if (static_cast<int>(m_plan.slotLines.size()) <= slot)
      m_plan.slotLines.resize(static_cast<std::size_t>(slot) + 1, 0);
    m_plan.slotLines[static_cast<std::size_t>(slot)] = CurrentLine();
  }
  void OnLineDone() override { ++m_index; }

private:
  int CurrentLine() const { return m_index < m_entryLines.size() ? m_entryLines[m_index] : 0; }
  ToolPlan& m_plan;
  std::vector<int> m_entryLines;
  std::size_t m_index = 0;
};

bool EndsWithNoCase(const std::string& text, const char* suffix) {
  std::size_t n = std::strlen(suffix);
  if (text.size() < n)
    return false;
  std::string tail = text.substr(text.size() - n);
  LowerText(&tail[0]);
  return tail == suffix;
}

// The editor's start kind from the tag; an untagged alarm plan takes the remembered kind,
// whose default is the alarm key.
int StartMode(const PlanModel& model) {
  if (model.alarmPlan != 1)
    return -1;
  if (model.actionKind == kActionGroup)
    return 0;
  if (model.actionKind == kActionOffset)
    return 2;
  return 1;
}

// Family, tag and start kind of a plan file name and its bytes, as the editor settles them.
void PreparePlan(PlanModel& model, const std::string& name, bool weekPlan,
                 const std::string& text) {
  std::string lower = name;
  if (!lower.empty())
    LowerText(&lower[0]);
  CopyText(model.planPath, lower);
  model.weekPlanActive = weekPlan ? 1 : 0;
  model.actionKind = kActionUnknown;
  model.actionTag[0] = '\0';
  if (ContainsText(lower.c_str(), "aa_"))
    model.planFamily = kFamilyTextOrMailbox;
  else if (ContainsText(lower.c_str(), "zta_"))
    model.planFamily = kFamilyAlarm;
  else
    model.planFamily = kFamilyPlain;
  if (model.planFamily != kFamilyPlain)
    ReadActionTagText(model, text);
  model.alarmPlan = ContainsText(lower.c_str(), "zta_") ? 1 : 0;
}

ReadSettings Settings(const ToolPlan& plan, const ToolReadOptions& options,
                      const PlanTexts& texts) {
  ReadSettings settings;
  settings.startMode = plan.startMode;
  settings.texts = &texts;
  // Without directories a number shows alone, rather than as an unknown group or key.
  auto numberOnly = [](int) { return ""; };
  settings.groups = options.groups ? options.groups : NameLookup(numberOnly);
  settings.keys = options.keys ? options.keys : NameLookup(numberOnly);
  settings.currentYear = options.currentYear;
  return settings;
}

} // namespace

std::string FileNamePart(const std::string& path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool LoadToolPlan(const std::string& path, const ToolReadOptions& options, ToolPlan& plan,
                  std::string& error) {
  plan = ToolPlan();
  plan.path = path;
  plan.name = FileNamePart(path);
  if (EndsWithNoCase(plan.name, ".ztw")) {
    plan.weekPlan = true;
  } else if (!EndsWithNoCase(plan.name, ".zth")) {
    error = "not a plan file name (a week plan ends in .ZTW, a schedule plan in .ZTH)";
    return false;
  }
  if (!zt::ReadWholeFile(path.c_str(), plan.text)) {
    error = std::string("cannot read the file: ") + std::strerror(errno);
    return false;
  }
  plan.model = std::make_unique<PlanModel>();
  PlanModel& model = *plan.model;
  PreparePlan(model, plan.name, plan.weekPlan, plan.text);
  plan.startMode = StartMode(model);
  PlanTexts texts = ToolPlanTexts(options.language);
  plan.slotLines.assign(1, 0);
  LineSink sink(plan, EntryLineNumbers(plan.text));
  LoadPlanText(model, plan.weekPlan, plan.text, Settings(plan, options, texts), sink);
  return true;
}

std::vector<ExcessFinding> ExcessFindings(const ToolPlan& plan, const ToolReadOptions&) {
  std::vector<ExcessFinding> findings;
  struct Reason {
    int PlanExcess::*line; // the first line of the file that gives it, 0 for none
    unsigned id;
  };
  const Reason reasons[] = {
      {&PlanExcess::commentCount, IDS_EXCESS_COMMENTS},
      {&PlanExcess::commentLength, IDS_EXCESS_COMMENT_LENGTH},
      {&PlanExcess::entryCount, static_cast<unsigned>(plan.weekPlan ? IDS_EXCESS_WEEK_ENTRIES
                                                                    : IDS_EXCESS_SCHEDULE_ENTRIES)},
      {&PlanExcess::actionLength, IDS_EXCESS_ACTION_LENGTH},
      {&PlanExcess::lineLength, IDS_EXCESS_LINE_LENGTH},
      {&PlanExcess::lineNotKept, IDS_EXCESS_LINE_NOT_KEPT},
  };
  for (const Reason& reason : reasons)
    if (int line = plan.model->excess.*reason.line)
      findings.push_back({line, reason.id});
  return findings;
}
