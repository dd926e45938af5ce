// PlanReader.h - reading a plan file back into the model: the action tag, the default line
// and the entries, each entry with the action text that the entry list shows.
#pragma once

#include <functional>
#include <string>

#include "plan/PlanModel.h"
#include "plan/PlanTexts.h"

// Finds the name listed with a group or key number, or nullptr when none is listed.
using NameLookup = std::function<const char*(int number)>;

// What the main window decides about reading: the start mode of an alarm plan, the texts in
// use, the two directories, and the year that stands in for a blank year (0: this year).
struct ReadSettings {
  int startMode = -1;
  const PlanTexts* texts = nullptr;
  NameLookup groups;
  NameLookup keys;
  int currentYear = 0;
  // The tag the file carries when the window has turned the plan to another kind, not yet
  // written; lines lose it as they lose their own.
  const char* formerTag = nullptr;
};

// How a default line shows in the default-action panel.
struct DefaultActionView {
  enum class Field { None, Group, Key, Mailbox, Text };
  enum class Combo { None, Group, Key };
  Field field = Field::None; // the member that receives text (or mailbox)
  std::string text;
  int mailbox = 0;
  Combo combo = Combo::None; // the selector to enable or disable
  bool comboEnabled = false;
  int checkWeekplan = -1; // -1 leaves "Check weekplan as default" as it is

  bool operator==(const DefaultActionView& other) const {
    return field == other.field && text == other.text && mailbox == other.mailbox &&
           combo == other.combo && comboEnabled == other.comboEnabled &&
           checkWeekplan == other.checkWeekplan;
  }
};

// Receives what the reader finds, line by line.
class PlanReadSink {
public:
  virtual ~PlanReadSink() = default;
  virtual void OnDefaultAction(const DefaultActionView& view) = 0;
  // An ordinary entry has been stored in this slot (1..) of the week or schedule table.
  virtual void OnEntry(int slot) = 0;
  virtual void OnLineDone() {}
};

// The bytes of the plan at planPath (lower-cased in place first), read once for a whole load:
// the tag and then the entries are taken from them. False when the file cannot be opened.
bool ReadPlanFile(PlanModel& model, std::string& text);

// planFamily from planPath (lower-cased in place), and for tagged families actionKind and
// actionTag from the first tag in the file's entry lines: from the file's bytes as
// ReadPlanFile gave them, or read here.
void ReadActionTag(PlanModel& model, const std::string& text);
void ReadActionTag(PlanModel& model);
// Steps after the family: the tag from the bytes of the file, "KEY" for an untagged alarm plan.
void ReadActionTagText(PlanModel& model, const std::string& text);

// Whether every ordinary entry of the plan text (the default line aside) has exactly the
// action `action`, read as a plain plan reads it; true for a plan without entries.
bool EveryEntryHasAction(const std::string& text, bool weekPlan, const std::string& action);

// Empties the table of the plan kind, the comments and the excess record, then reads
// planPath. Returns false when the file cannot be opened (the model then stays empty). A plan
// that a write would not read back the same is marked read-only (excess.lineNotKept).
bool LoadPlanFile(PlanModel& model, bool weekPlan, const ReadSettings& settings,
                  PlanReadSink& sink);

// LoadPlanFile over the bytes ReadPlanFile gave: `opened` is what it returned.
bool LoadPlanBytes(PlanModel& model, bool weekPlan, bool opened, const std::string& text,
                   const ReadSettings& settings, PlanReadSink& sink);

// The same over the bytes of a plan file (for tests and the fuzz target); empties first too.
void LoadPlanText(PlanModel& model, bool weekPlan, const std::string& text,
                  const ReadSettings& settings, PlanReadSink& sink);

// One entry line (without its line end) into the model; the default line goes to the
// default-action view. The line is split in place; lineNumber names it in the excess record.
void ParsePlanLine(PlanModel& model, bool weekPlan, char* line, const ReadSettings& settings,
                   PlanReadSink& sink, int lineNumber = 0);
