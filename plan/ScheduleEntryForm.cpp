// ScheduleEntryForm.cpp - checking, composing and storing the schedule entry dialog's values.
#include "plan/ScheduleEntryForm.h"

#include "plan/EntryTime.h"
#include "plan/ScheduleOrder.h"
#include "platform/TextTools.h"

// The checks run in table order and the first missing value wins, so begin fields are reported
// before end fields and the action last. A month below 1 counts as not chosen. Only the action
// check that matches input can fire, and any other input has no action check.
ScheduleEntryProblem CheckNewScheduleEntry(const ScheduleEntryForm& form, int beginMonth,
                                           int endMonth, ActionInput input) {
  using P = ScheduleEntryProblem;
  const struct {
    bool missing;
    P problem;
  } checks[] = {
      {form.m_beginDay.empty(), P::SelectBeginDay},
      {beginMonth < 1, P::SelectBeginMonth},
      {form.m_beginYear.empty(), P::SelectBeginYear},
      {form.m_beginHour.empty(), P::SelectBeginHour},
      {form.m_beginMinute.empty(), P::SelectBeginMinute},
      {form.m_endDay.empty(), P::SelectEndDay},
      {endMonth < 1, P::SelectEndMonth},
      {form.m_endYear.empty(), P::SelectEndYear},
      {form.m_endHour.empty(), P::SelectEndHour},
      {form.m_endMinute.empty(), P::SelectEndMinute},
      {input == ActionInput::AlarmGroup && form.m_actionChoice.empty(), P::SelectAlarmGroup},
      {input == ActionInput::AlarmKey && form.m_actionChoice.empty(), P::SelectAlarmKey},
      {input == ActionInput::Text && form.m_actionText.empty(), P::EnterAction},
  };
  for (const auto& check : checks)
    if (check.missing)
      return check.problem;
  return P::None;
}

// Composes without validating: an empty or over-long value goes in as it is, cut by CopyText to
// its field's size.
ScheduleEntry ComposeScheduleEntry(const ScheduleEntryForm& form, int beginMonth, int endMonth,
                                   ActionInput input) {
  ScheduleEntry entry{};
  CopyText(entry.beginDate, ScheduleDate(form.m_beginDay, beginMonth, form.m_beginYear));
  JoinTime(entry.beginTime, form.m_beginHour, form.m_beginMinute);
  CopyText(entry.endDate, ScheduleDate(form.m_endDay, endMonth, form.m_endYear));
  JoinTime(entry.endTime, form.m_endHour, form.m_endMinute);
  CopyText(entry.action,
           ActionValue(input, form.m_actionChoice, form.m_mailbox, form.m_actionText));
  return entry;
}

StoreResult AddScheduleEntry(PlanModel& model, const ScheduleEntry& entry) {
  // Whether ScheduleSlots accepts the entry alone decides between Stored and PlanFull.
  return ScheduleSlots(model.scheduleEntries).Add(entry) ? StoreResult::Stored
                                                         : StoreResult::PlanFull;
}

StoreResult ChangeScheduleEntry(PlanModel& model, int slot, const ScheduleEntry& entry,
                                bool keepAction) {
  // Slot 0 is the default line, which FormatPlan writes with fixed times, so only slots 1 to
  // kScheduleSlots - 1 can be changed here.
  if (slot < 1 || slot >= kScheduleSlots)
    return StoreResult::NoSuchSlot;
  ScheduleEntry& stored = model.scheduleEntries[slot];
  // The new values go into a copy first so that, with keepAction, the stored action is copied
  // across before the slot is overwritten.
  ScheduleEntry changed = entry;
  if (keepAction)
    CopyText(changed.action, stored.action);
  stored = changed;
  return StoreResult::Stored;
}

int NextScheduleSlot(const PlanModel& model, int slot) {
  return ScheduleSlots::Next(model.scheduleEntries, slot);
}

ScheduleEntry MakeScheduleEntry(const char* beginDate, const char* beginTime, const char* endDate,
                                const char* endTime, const char* action) {
  // Unlike ComposeScheduleEntry, the texts are taken as they stand, each cut to its field.
  ScheduleEntry entry{};
  CopyText(entry.beginDate, beginDate);
  CopyText(entry.beginTime, beginTime);
  CopyText(entry.endDate, endDate);
  CopyText(entry.endTime, endTime);
  CopyText(entry.action, action);
  return entry;
}

void LoadScheduleEntry(ScheduleEntryForm& form, const ScheduleEntry& entry, ActionInput input,
                       const std::vector<std::string>& monthNames) {
  // A month outside 1..monthNames.size(), such as 0, leaves the month selector empty instead of
  // indexing past the list.
  auto monthName = [&](const char* date) {
    int month = ScheduleDateMonth(date);
    return month >= 1 && month <= static_cast<int>(monthNames.size()) ? monthNames[month - 1]
                                                                      : std::string();
  };
  form.m_beginDay = ScheduleDayItem(entry.beginDate);
  form.m_beginMonth = monthName(entry.beginDate);
  form.m_beginYear = ScheduleDateYear(entry.beginDate);
  form.m_beginHour = HourOf(entry.beginTime);
  form.m_beginMinute = MinuteOf(entry.beginTime);
  form.m_endDay = ScheduleDayItem(entry.endDate);
  form.m_endMonth = monthName(entry.endDate);
  form.m_endYear = ScheduleDateYear(entry.endDate);
  form.m_endHour = HourOf(entry.endTime);
  form.m_endMinute = MinuteOf(entry.endTime);
  // The stored action is split back into the three action controls according to input.
  LoadAction(entry.action, input, form.m_actionChoice, form.m_mailbox, form.m_actionText);
}
