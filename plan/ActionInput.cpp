// ActionInput.cpp - the entry dialogs' action input and the action it gives.
#include "plan/ActionInput.h"

#include "plan/PlanModel.h"
#include "platform/TextTools.h"

// For an alarm plan, actionKind is ignored: choice 0 gives the groups, 1 the keys, and any other
// value no input.
ActionInput ChooseActionInput(int alarmPlan, int actionKind, int alarmChoice) {
  if (alarmPlan) {
    if (alarmChoice == 0)
      return ActionInput::AlarmGroup;
    if (alarmChoice == 1)
      return ActionInput::AlarmKey;
    return ActionInput::None;
  }
  return actionKind == kActionMailbox ? ActionInput::Mailbox : ActionInput::Text;
}

std::string ActionValue(ActionInput input, const std::string& actionChoice, int mailbox,
                        const std::string& actionText) {
  // None counts as a list input too, so an alarm plan with no input still stores actionChoice.
  if (UsesActionChoice(input))
    return actionChoice;
  if (input == ActionInput::Mailbox)
    return std::to_string(mailbox);
  return actionText;
}

// The mirror of ActionValue: each input fills the same member that ActionValue reads, and the
// other members stay untouched.
void LoadAction(const char* action, ActionInput input, std::string& actionChoice, int& mailbox,
                std::string& actionText) {
  if (UsesActionChoice(input))
    actionChoice = action;
  else if (input == ActionInput::Mailbox)
    mailbox = ActionNumber(action);
  else
    actionText = action;
}
