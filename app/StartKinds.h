// StartKinds.h - the three ways an alarm plan starts alarms, as the panel's radios, the plan
// file's tag and ztalarm.ini name them.
#pragma once
#include "plan/PlanModel.h"
#include "platform/TextTools.h"
#include "resources/resource.h"

struct StartKind {
  int actionKind;
  const char* tag;
  const char* remembered; // WeekTyp / ScheduleTyp
  unsigned label;         // label 1010 once the kind is chosen
};

// By m_startMode: 0 alarm group, 1 alarm key, 2 offset.
inline constexpr StartKind kStartKinds[3] = {
    {kActionGroup, "GRP", "alarmgroup", IDS_DEFAULT_ALARMGROUP},
    {kActionKey, "KEY", "alarmkey", IDS_DEFAULT_ALARMKEY},
    {kActionOffset, "OFS", "offset", IDS_DEFAULT_ACTION},
};

// The start mode a tagged alarm plan shows: a group or offset tag its own, any other the key.
inline int StartModeOfKind(int kind) {
  return kind == kActionGroup ? 0 : kind == kActionOffset ? 2 : 1;
}

// The start mode of a remembered kind, which is lower-cased in place.
inline int StartModeRemembered(char* typ) {
  LowerText(typ);
  return ContainsText(typ, "group") ? 0 : ContainsText(typ, "offset") ? 2 : 1;
}
