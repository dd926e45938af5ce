// PlanModel.h - the in-memory form of the one plan being edited: process-wide tables and
// values with fixed capacities, all held by one object so that tests can reset them.
#pragma once

// Capacities of the model; sizes include the terminating NUL.
constexpr int kCommentSlots = 20;
constexpr int kCommentSize = 100;
constexpr int kWeekSlots = 50;      // slot 0 is the default line
constexpr int kScheduleSlots = 100; // slot 0 is the default line
constexpr int kActionSize = 80;
constexpr int kTimeSize = 10;
constexpr int kDateSize = 15;
constexpr int kPlanPathSize = 40;
constexpr int kTagSize = 12;
constexpr int kLineBufferSize = 1024;

// Action kinds as the tags of the plan files carry them.
enum ActionKindValue {
  kActionUnknown = -1,
  kActionText = 1,
  kActionMailbox = 2,
  kActionGroup = 3,
  kActionKey = 4,
  kActionOffset = 5
};

// Plan families told by the file name.
enum PlanFamilyValue { kFamilyPlain = 0, kFamilyTextOrMailbox = 1, kFamilyAlarm = 2 };

struct WeekEntry {
  int day; // 0 default line, 1..7 Monday..Sunday, -1 free slot
  char begin[kTimeSize];
  char end[kTimeSize];
  char action[kActionSize];
};

struct ScheduleEntry {
  char beginDate[kDateSize];
  char beginTime[kTimeSize];
  char endDate[kDateSize];
  char endTime[kTimeSize];
  char action[kActionSize];
};

// Line limits of the file format. A line of kLineLimit characters or more (its line end not
// counted) does not fit the reader's line buffer; a line shorter than kEntryLineMinimum
// characters (its line end counted) carries no entry.
constexpr int kLineLimit = 255;
constexpr int kEntryLineMinimum = 19;

// What a loaded plan file held beyond what the model keeps, or what a write would change.
// Such a plan is shown as far as it fits and is never written, so that editing cannot shorten
// or alter the file. Each member holds the number of the first line of the file (counted from
// 1) that gives the reason; 0 means none.
struct PlanExcess {
  int commentCount;  // more than 20 comment lines: the 21st
  int commentLength; // a comment line of 99 characters or more (besides its line end)
  int entryCount;    // more than 49 week or 99 schedule entries: the first one past them
  int actionLength;  // an action of 80 characters or more
  int lineLength;    // a line of kLineLimit characters or more (besides its line end)
  int lineNotKept;   // a line that a write would drop or change
  int unreadable;    // the file is there but could not be read: 1

  bool Any() const {
    return commentCount || commentLength || entryCount || actionLength || lineLength ||
           lineNotKept || unreadable;
  }
  // Notes the first line of a reason.
  static void Mark(int& reason, int line) {
    if (reason == 0)
      reason = line > 0 ? line : 1;
  }
};

struct PlanModel {
  char commentLines[kCommentSlots][kCommentSize];
  WeekEntry weekEntries[kWeekSlots];
  ScheduleEntry scheduleEntries[kScheduleSlots];
  char planPath[kPlanPathSize];
  char loadedPlanPath[kPlanPathSize];
  int weekPlanActive;
  int planMode;
  int actionKind;
  char actionTag[kTagSize];
  int planFamily;
  int alarmPlan;
  int entryCount;
  char lineBuffer[kLineBufferSize];
  PlanExcess excess; // of the plan last loaded; non-empty makes it read-only
};

// The one model of the process and its members under the names the rest of the program uses.
inline PlanModel planModel{};
inline auto& commentLines = planModel.commentLines;
inline auto& weekEntries = planModel.weekEntries;
inline auto& scheduleEntries = planModel.scheduleEntries;
inline auto& planPath = planModel.planPath;
inline auto& loadedPlanPath = planModel.loadedPlanPath;
inline auto& weekPlanActive = planModel.weekPlanActive;
inline auto& planMode = planModel.planMode;
inline auto& actionKind = planModel.actionKind;
inline auto& actionTag = planModel.actionTag;
inline auto& planFamily = planModel.planFamily;
inline auto& alarmPlan = planModel.alarmPlan;
inline auto& entryCount = planModel.entryCount;
inline auto& lineBuffer = planModel.lineBuffer;

// Back to the state at program start: everything zero.
void ResetPlanModel(PlanModel& model = planModel);

// Empties the week table (slot 0 the default line, every other slot free) or the schedule
// table, and the comment lines, as a load does before reading a file.
void ClearWeekEntries(PlanModel& model);
void ClearScheduleEntries(PlanModel& model);
void ClearCommentLines(PlanModel& model);
