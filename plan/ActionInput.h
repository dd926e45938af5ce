// ActionInput.h - which action input an entry dialog offers for the current plan, and the
// action text an entry stores from it.
#pragma once

#include <string>

enum class ActionInput {
  AlarmGroup, // alarm plan, start kind alarm group: the list of alarm groups
  AlarmKey,   // alarm plan, start kind alarm key: the list of alarm keys
  None,       // alarm plan, start kind offset or none chosen: no action input
  Mailbox,    // mailbox plan: the mailbox number
  Text        // any other plan: free text
};

// The input for a plan with `alarmPlan` and `actionKind`, Add or Edit having started with the
// main window's start kind `alarmChoice`.
ActionInput ChooseActionInput(int alarmPlan, int actionKind, int alarmChoice);

// True for the inputs whose value is the alarm list's text (an alarm plan's).
inline bool UsesActionChoice(ActionInput input) {
  return input == ActionInput::AlarmGroup || input == ActionInput::AlarmKey ||
         input == ActionInput::None;
}

// The action an entry stores: the list's text for an alarm plan, the number for a mailbox
// plan, else the typed text.
std::string ActionValue(ActionInput input, const std::string& actionChoice, int mailbox,
                        const std::string& actionText);

// Puts a stored or shown action into the member that `input` shows it in: the alarm list's
// text, the leading number of a mailbox plan (0 when there is none), or the free text.
void LoadAction(const char* action, ActionInput input, std::string& actionChoice, int& mailbox,
                std::string& actionText);

// The most characters of an action that the plan files of the telephone system carry.
constexpr int kActionTextLimit = 51;
