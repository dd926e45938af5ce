// PlanChecks.cpp - the findings: entries that cannot hold, entries that meet other entries,
// entries that do nothing, and what the editor would refuse to write back.
#include "ztplan/PlanChecks.h"

#include <algorithm>
#include <cstring>

#include "platform/TextTools.h"
#include "ztplan/EntryText.h"
#include "ztplan/PlanTime.h"
#include "ztplan/ToolOptions.h"

namespace {

// Collects the findings of one plan. It holds references to the plan and the options, so it lives
// only as the temporary built in CheckPlan.
class Checker {
public:
  Checker(const ToolPlan& plan, const CheckOptions& options)
      : m_plan(plan), m_options(options), m_texts(ToolPlanTexts(options.language)) {}

  // Findings are added in a fixed order: read-only reasons as errors, then the default line, each
  // entry, then each pair. The stable sort by line keeps that order within one line, so a
  // read-only error comes before the warnings of its line.
  std::vector<Finding> Run() {
    for (const ExcessFinding& excess : ExcessFindings(m_plan, ToolOptionsFor(m_options.language)))
      Add(excess.line, true,
          "read-only in the editor: " + ReasonText(m_options.language, excess.reasonId));
    CheckDefault();
    // spans[slot - 1] holds the span of each slot. Each span is computed once and reused by every
    // pair that slot is in.
    std::vector<EntrySpan> spans;
    for (int slot = 1; slot <= m_plan.EntryCount(); ++slot) {
      spans.push_back(SpanOf(m_plan, slot));
      CheckEntry(slot, spans.back());
    }
    // j starts after i, so each unordered pair is checked exactly once and never against itself.
    for (int i = 1; i <= m_plan.EntryCount(); ++i) {
      for (int j = i + 1; j <= m_plan.EntryCount(); ++j)
        CheckPair(i, spans[static_cast<std::size_t>(i - 1)], j,
                  spans[static_cast<std::size_t>(j - 1)]);
    }
    std::stable_sort(m_findings.begin(), m_findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return m_findings;
  }

private:
  void Add(int line, bool error, const std::string& text) {
    m_findings.push_back({line, error, text});
  }
  // slotLines is indexed by slot, with slot 0 the default line, as CheckDefault uses it.
  int Line(int slot) const { return m_plan.slotLines[static_cast<std::size_t>(slot)]; }
  std::string Entry(int slot) const { return EntryText(m_plan, slot, m_options.language); }
  const char* Action(int slot) const {
    return m_plan.weekPlan ? m_plan.Week(slot).action : m_plan.Schedule(slot).action;
  }

  // Alarm plans that name groups or keys: the number an action stands for, 0 for none; -1
  // for the two special actions, which name no number.
  int AlarmNumber(const char* action) const {
    // The two special actions are recognised by the language's texts or by "NOP" / "WUD" anywhere
    // in the action. So they are never counted as empty and never looked up in a directory.
    if (std::strcmp(action, m_texts.doNotLaunch.c_str()) == 0 ||
        std::strcmp(action, m_texts.waitUntilDay.c_str()) == 0 || ContainsText(action, "NOP") ||
        ContainsText(action, "WUD"))
      return -1;
    return ActionNumber(action);
  }
  // Start modes 0 and 1 are the alarm group and alarm key plans, whose actions stand for numbers.
  bool NamesNumbers() const { return m_plan.startMode == 0 || m_plan.startMode == 1; }

  bool EmptyAction(const char* action) const {
    // In a numbered plan an action is empty when it stands for 0. Otherwise it is empty when its
    // cell is blank after any leading blanks.
    if (NamesNumbers())
      return AlarmNumber(action) == 0;
    return ActionCell(SkipBlanks(action)).empty();
  }

  void CheckDirectory(int line, const char* action, const std::string& what) {
    const NameLookup& lookup = m_plan.startMode == 0 ? m_options.groups : m_options.keys;
    // Returns without a finding when the plan names no numbers or no directory was loaded (a null
    // lookup). Mode 0 uses the group directory; mode 1 uses the key directory.
    if (!NamesNumbers() || !lookup)
      return;
    int number = AlarmNumber(action);
    // Only positive numbers are looked up, which leaves out 0 (empty) and -1 (special actions).
    if (number > 0 && lookup(number) == nullptr)
      Add(line, true,
          std::string(m_plan.startMode == 0 ? "alarm group " : "alarm key ") +
              std::to_string(number) + " is not in the directory: " + what);
  }

  void CheckDefault() {
    // There is nothing to check without a default line, and nothing when ChecksWeekplan holds for
    // the plan.
    if (!m_plan.hasDefault || ChecksWeekplan(m_plan))
      return;
    const char* action = Action(0);
    if (EmptyAction(action))
      Add(Line(0), false, "the default action is empty");
    else
      CheckDirectory(Line(0), action, "the default action");
  }

  // The span and the action are judged separately, so one entry can get two findings. Past entries
  // are warned about only in schedule plans, because week spans repeat every week.
  void CheckEntry(int slot, const EntrySpan& span) {
    switch (span.state) {
    case EntrySpan::State::BadDate:
      Add(Line(slot), true,
          (m_plan.weekPlan ? "the day " : "the date ") + Quoted(span.bad) +
              " does not exist: " + Entry(slot));
      break;
    case EntrySpan::State::BadTime:
      Add(Line(slot), true, "the time " + Quoted(span.bad) + " does not exist: " + Entry(slot));
      break;
    case EntrySpan::State::Empty:
      Add(Line(slot), true, "the end is not after the begin: " + Entry(slot));
      break;
    case EntrySpan::State::Ok:
      // Ends are exclusive, so an entry that ends exactly at todayStart already counts as wholly
      // past.
      if (!m_plan.weekPlan && span.end <= m_options.todayStart)
        Add(Line(slot), false, "wholly in the past: " + Entry(slot));
      break;
    }
    if (EmptyAction(Action(slot)))
      Add(Line(slot), false, "the action is empty: " + Entry(slot));
    else
      CheckDirectory(Line(slot), Action(slot), Entry(slot));
  }

  // Compares the raw field texts, not the spans. Two entries that cover the same span but are
  // written differently are therefore reported as hidden rather than as duplicates.
  bool SameEntry(int a, int b) const {
    if (m_plan.weekPlan) {
      const WeekEntry& x = m_plan.Week(a);
      const WeekEntry& y = m_plan.Week(b);
      return x.day == y.day && std::strcmp(x.begin, y.begin) == 0 &&
             std::strcmp(x.end, y.end) == 0 && std::strcmp(x.action, y.action) == 0;
    }
    const ScheduleEntry& x = m_plan.Schedule(a);
    const ScheduleEntry& y = m_plan.Schedule(b);
    return std::strcmp(x.beginDate, y.beginDate) == 0 &&
           std::strcmp(x.beginTime, y.beginTime) == 0 && std::strcmp(x.endDate, y.endDate) == 0 &&
           std::strcmp(x.endTime, y.endTime) == 0 && std::strcmp(x.action, y.action) == 0;
  }

  // Each pair is named once, by its closest relation, at the entry it concerns.
  void CheckPair(int a, const EntrySpan& x, int b, const EntrySpan& y) {
    // Entries with a bad span were already reported by CheckEntry and take no part in pairs.
    if (x.state != EntrySpan::State::Ok || y.state != EntrySpan::State::Ok)
      return;
    // With exclusive ends, 08:00-10:00 and 10:00-12:00 give x.end == y.begin, so they only touch
    // and no finding is made.
    if (x.end <= y.begin || y.end <= x.begin)
      return; // apart, or touching
    if (SameEntry(a, b)) {
      Add(Line(b), false, "duplicate of line " + std::to_string(Line(a)) + ": " + Entry(b));
    } else if (x.begin <= y.begin && y.end <= x.end) {
      Add(Line(b), false, "wholly hidden behind line " + Other(a) + ": " + Entry(b));
    } else if (y.begin <= x.begin && x.end <= y.end) {
      Add(Line(a), false, "wholly hidden behind line " + Other(b) + ": " + Entry(a));
    } else {
      Add(Line(b), false, "overlaps line " + Other(a) + ": " + Entry(b));
    }
  }

  std::string Other(int slot) const {
    return std::to_string(Line(slot)) + " (" + Entry(slot) + ")";
  }
  static std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

  const ToolPlan& m_plan;
  const CheckOptions& m_options;
  PlanTexts m_texts;
  std::vector<Finding> m_findings;
};

} // namespace

std::vector<Finding> CheckPlan(const ToolPlan& plan, const CheckOptions& options) {
  return Checker(plan, options).Run();
}
