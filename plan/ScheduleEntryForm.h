// ScheduleEntryForm.h - the values of the schedule entry dialog as plain data, and what
// storing them does to the schedule table: the checks of a new entry, the entry they make,
// adding it in date order, changing an entry in place, and moving on to the next entry.
#pragma once

#include <string>
#include <vector>

#include "plan/ActionInput.h"
#include "plan/EntrySlots.h"
#include "plan/PlanModel.h"

// The dialog's members, in the order of its exchange; texts as its lists show them.
struct ScheduleEntryForm {
  std::string m_actionText;   // free-text action
  std::string m_beginDay;     // "1." to "31."
  std::string m_beginHour;    // "00" to "23"
  std::string m_beginMinute;  // "00" to "59"
  std::string m_beginMonth;   // month name
  std::string m_beginYear;    // four digits
  std::string m_endDay;       //
  std::string m_endHour;      //
  std::string m_endMinute;    //
  std::string m_endMonth;     //
  std::string m_endYear;      //
  std::string m_actionChoice; // alarm group or alarm key as listed, or a special action
  int m_mailbox = 0;          // mailbox number
};

// What is missing from a new entry. When several are, the message names the first empty
// input in the dialog's reading order: the begin row (day, month, year, hour, minute), then
// the end row, then the action.
enum class ScheduleEntryProblem {
  None,
  SelectAlarmGroup,
  SelectAlarmKey,
  EnterAction,
  SelectEndMinute,
  SelectEndHour,
  SelectEndYear,
  SelectEndMonth,
  SelectEndDay,
  SelectBeginMinute,
  SelectBeginHour,
  SelectBeginYear,
  SelectBeginMonth,
  SelectBeginDay
};
// `beginMonth` and `endMonth` are the chosen months' numbers, 0 when none is chosen.
ScheduleEntryProblem CheckNewScheduleEntry(const ScheduleEntryForm& form, int beginMonth,
                                           int endMonth, ActionInput input);

// The entry the form makes: dates "DD.MM.YYYY", times "HH:MM", the action value cut to the
// table's 79 characters.
ScheduleEntry ComposeScheduleEntry(const ScheduleEntryForm& form, int beginMonth, int endMonth,
                                   ActionInput input);

// Adds `entry` after the entries of its begin date with an equal or earlier begin time. A
// full table takes nothing.
StoreResult AddScheduleEntry(PlanModel& model, const ScheduleEntry& entry);
// Writes `entry` over the entry of `slot` (1 to 99), which keeps its place. With `keepAction`
// the entry keeps its action: an alarm list that does not offer it shows no choice, and
// nothing chosen must not erase it.
StoreResult ChangeScheduleEntry(PlanModel& model, int slot, const ScheduleEntry& entry,
                                bool keepAction = false);

// The slot after `slot`, or slot 1 past the end of the table or on a free slot.
int NextScheduleSlot(const PlanModel& model, int slot);

// An entry of the five texts, each cut to its field.
ScheduleEntry MakeScheduleEntry(const char* beginDate, const char* beginTime, const char* endDate,
                                const char* endTime, const char* action);

// Puts an entry's five texts into the form in the forms of the lists; `monthNames` holds
// January to December (a month number outside 1 to 12 gives no name).
void LoadScheduleEntry(ScheduleEntryForm& form, const ScheduleEntry& entry, ActionInput input,
                       const std::vector<std::string>& monthNames);
