// WeekEntryForm.cpp - checking, composing and storing the week entry dialog's values.
#include "plan/WeekEntryForm.h"

#include "plan/EntryTime.h"
#include "plan/WeekOrder.h"
#include "platform/TextTools.h"

WeekEntryProblem CheckNewWeekEntry(const WeekEntryForm& form, int day, ActionInput input) {
  // Checked from the last to the first, so that the first failing here is the one that the
  // order of the checks lets show.
  if (day < 1)
    return WeekEntryProblem::SelectWeekday;
  if (form.m_beginMinute.empty())
    return WeekEntryProblem::SelectBeginMinute;
  if (form.m_beginHour.empty())
    return WeekEntryProblem::SelectBeginHour;
  if (form.m_endMinute.empty())
    return WeekEntryProblem::SelectEndMinute;
  if (form.m_endHour.empty())
    return WeekEntryProblem::SelectEndHour;
  if (input == ActionInput::AlarmGroup && form.m_actionChoice.empty())
    return WeekEntryProblem::SelectAlarmGroup;
  if (input == ActionInput::AlarmKey && form.m_actionChoice.empty())
    return WeekEntryProblem::SelectAlarmKey;
  if (input == ActionInput::Text && form.m_actionText.empty())
    return WeekEntryProblem::EnterAction;
  return WeekEntryProblem::None;
}

WeekEntry ComposeWeekEntry(const WeekEntryForm& form, int day, ActionInput input) {
  WeekEntry entry{};
  entry.day = day;
  JoinTime(entry.begin, form.m_beginHour, form.m_beginMinute);
  JoinTime(entry.end, form.m_endHour, form.m_endMinute);
  CopyText(entry.action,
           ActionValue(input, form.m_actionChoice, form.m_mailbox, form.m_actionText));
  return entry;
}

StoreResult AddWeekEntry(PlanModel& model, const WeekEntry& entry) {
  return WeekSlots(model.weekEntries).Add(entry) ? StoreResult::Stored : StoreResult::PlanFull;
}

StoreResult ChangeWeekEntry(PlanModel& model, int slot, const WeekEntry& entry, bool keepAction) {
  if (slot < 1 || slot >= kWeekSlots)
    return StoreResult::NoSuchSlot;
  // With no weekday chosen (an entry whose stored day names none) the entry keeps its day.
  WeekEntry& stored = model.weekEntries[slot];
  WeekEntry changed = entry;
  if (changed.day < 1)
    changed.day = stored.day;
  if (keepAction)
    CopyText(changed.action, stored.action);
  stored = changed;
  return StoreResult::Stored;
}

int NextWeekSlot(const PlanModel& model, int slot) {
  return WeekSlots::Next(model.weekEntries, slot);
}

void LoadWeekEntry(WeekEntryForm& form, const WeekEntry& entry, ActionInput input) {
  form.m_beginHour = HourOf(entry.begin);
  form.m_beginMinute = MinuteOf(entry.begin);
  form.m_endHour = HourOf(entry.end);
  form.m_endMinute = MinuteOf(entry.end);
  LoadAction(form, entry.action, input);
}

void LoadAction(WeekEntryForm& form, const char* action, ActionInput input) {
  LoadAction(action, input, form.m_actionChoice, form.m_mailbox, form.m_actionText);
}
