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

// What a loaded plan file held beyond the model's capacities. Such a plan is shown as far as
// it fits and is never written, so that editing cannot shorten the file.
struct PlanExcess {
  bool commentCount;  // more than 20 comment lines
  bool commentLength; // a comment line longer than 99 characters
  bool entryCount;    // more than 49 week or 99 schedule entries
  bool actionLength;  // an action longer than 79 characters
  bool lineLength;    // a line longer than 255 characters
  bool lineNotKept;   // a second default line, or an entry that would be written as one

  bool Any() const {
    return commentCount || commentLength || entryCount || actionLength || lineLength || lineNotKept;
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
