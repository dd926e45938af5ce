// SchedulerValues.h - process-wide values of the start-up and the main window, held by one
// object so that tests can reset them. (The plan model, planMode among it, is plan/'s.)
#pragma once
#include <string>

constexpr int kCommandArgSize = 40;
constexpr int kStartPlanSize = 20;
constexpr int kAlarmTypSize = 40;

struct SchedulerValues {
  char commandArg[kCommandArgSize];       // copy of the plan argument
  char startWeekPlan[kStartPlanSize];     // week plan named at start-up, "" when none
  char startSchedulePlan[kStartPlanSize]; // schedule plan named at start-up, "" when none
  int addOffsetIfNight;                   // offset the telephone system adds to the key
  char weekTyp[kAlarmTypSize];            // "alarmgroup", "alarmkey" or "offset"
  char scheduleTyp[kAlarmTypSize];        // the same for schedule plans
  std::string errorCaption;               // caption of every warning
  std::string confirmCaption;             // caption of every yes/no question
};

// The one set of values of the process, under the names the rest of the program uses.
inline SchedulerValues schedulerValues{};
inline auto& commandArg = schedulerValues.commandArg;
inline auto& startWeekPlan = schedulerValues.startWeekPlan;
inline auto& startSchedulePlan = schedulerValues.startSchedulePlan;
inline auto& addOffsetIfNight = schedulerValues.addOffsetIfNight;
inline auto& weekTyp = schedulerValues.weekTyp;
inline auto& scheduleTyp = schedulerValues.scheduleTyp;
inline auto& errorCaption = schedulerValues.errorCaption;
inline auto& confirmCaption = schedulerValues.confirmCaption;

// Back to the state at program start: texts empty, numbers zero.
void ResetSchedulerValues();
