// WeekEntryForm.h - the values of the week entry dialog as plain data, and what storing them
// does to the week table: the checks of a new entry, the entry they make, adding it in order,
// changing an entry in place, and moving on to the next entry.
#pragma once

#include <string>

#include "plan/ActionInput.h"
#include "plan/EntrySlots.h"
#include "plan/PlanModel.h"

// The dialog's members, in the order of its exchange.
struct WeekEntryForm {
  std::string m_actionText;   // free-text action
  std::string m_beginHour;    // "00" to "23"
  std::string m_beginMinute;  // "00" to "59"
  std::string m_endHour;      //
  std::string m_endMinute;    //
  std::string m_weekday;      // weekday name as the list shows it
  std::string m_actionChoice; // alarm group or alarm key as listed, or a special action
  int m_mailbox = 0;          // mailbox number
};

// What is missing from a new entry. When several are, the one named last in the order of the
// checks wins: the weekday before the begin before the end before the action.
enum class WeekEntryProblem {
  None,
  SelectAlarmGroup,
  SelectAlarmKey,
  EnterAction,
  SelectEndHour,
  SelectEndMinute,
  SelectBeginHour,
  SelectBeginMinute,
  SelectWeekday
};
WeekEntryProblem CheckNewWeekEntry(const WeekEntryForm& form, int day, ActionInput input);

// The entry the form makes for weekday `day` (1 to 7): times "HH:MM", the action value cut to
// the table's 79 characters.
WeekEntry ComposeWeekEntry(const WeekEntryForm& form, int day, ActionInput input);

// Adds `entry` after the entries of its weekday with an equal or earlier begin. A full table
// takes nothing.
StoreResult AddWeekEntry(PlanModel& model, const WeekEntry& entry);
// Writes `entry` over the entry of `slot` (1 to 49), which keeps its place; with no weekday
// (day below 1) it keeps its day.
// With `keepAction` it also keeps its action: Edit of an alarm entry whose action its list
// does not offer ("Wait until day", a key no longer listed) shows no choice, and nothing chosen
// must not erase it.
StoreResult ChangeWeekEntry(PlanModel& model, int slot, const WeekEntry& entry,
                            bool keepAction = false);

// The slot after `slot`, or slot 1 past the end of the table or on a free slot.
int NextWeekSlot(const PlanModel& model, int slot);

// Puts the times and the action of `entry` into the form (the weekday is the dialog's list's).
void LoadWeekEntry(WeekEntryForm& form, const WeekEntry& entry, ActionInput input);
// Puts a stored or shown action into the member of the form that `input` shows it in: the
// list's text, the leading number of a mailbox plan (0 when there is none), or the text.
void LoadAction(WeekEntryForm& form, const char* action, ActionInput input);
