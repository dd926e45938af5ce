// DefaultActionPanel.cpp - the default-action panel: its lay-out for each plan kind and, for
// alarm plans, each start kind. Controls that share a place are shown one at a time.
#include <string>

#include "app/CSchedulerDlg.h"
#include "app/SchedulerValues.h"
#include "app/StartKinds.h"
#include "plan/PlanModel.h"
#include "plan/PlanReader.h"
#include "platform/File.h"
#include "platform/TextTools.h"
#include "resources/resource.h"
#include "toolkit/Text.h"

namespace {

// An untagged plan takes its start kind from ztalarm.ini. The offset kind writes "DAY" over
// every entry, so a plan whose entries hold other actions does not take it unasked.
int UntaggedStartMode(int remembered, bool weekPlan) {
  if (remembered != 2)
    return remembered;
  std::string text;
  if (!zt::ReadWholeFile(planPath, text))
    return remembered;
  return EveryEntryHasAction(text, weekPlan, LoadText(IDS_DAY)) ? 2 : 1;
}

} // namespace

void CSchedulerDlg::ShowDefaultActionPanel(const std::string& planName) {
  char name[kPlanPathSize];
  CopyText(name, planName);
  LowerText(name);
  if (ContainsText(name, "zta_"))
    LayOutAlarmPanel();
  else
    LayOutTextPanel();
  UpdateData(false);
}

void CSchedulerDlg::LayOutAlarmPanel() {
  const bool week = weekPlanActive == 1;
  alarmPlan = 1;
  if (actionKind > 0) {
    m_startMode = StartModeOfKind(actionKind);
  } else {
    m_startMode = UntaggedStartMode(StartModeRemembered(week ? weekTyp : scheduleTyp), week);
    // The first write then carries the tag of the kind shown, and the entries read back as
    // they were written.
    actionKind = kStartKinds[m_startMode].actionKind;
    CopyText(actionTag, kStartKinds[m_startMode].tag);
  }
  UpdateData(false);
  for (int id : {IDC_DEFAULT_LABEL, IDC_START_GROUP_RADIO, IDC_START_KEY_RADIO,
                 IDC_START_OFFSET_RADIO, IDC_EDIT_OFFSET_BUTTON})
    ShowItem(id, true);
  SetItemText(IDC_START_OFFSET_RADIO, FormatText(week ? IDS_OFFSET_AT_NIGHT : IDS_OFFSET_ON_HOLIDAY,
                                                 std::to_string(addOffsetIfNight)));
  SetItemText(IDC_OFFSET_DEFAULT_LABEL,
              LoadText(week ? IDS_DEFAULT_NIGHT : IDS_DEFAULT_CHECK_WEEKPLAN));
  EnableItem(IDC_START_OFFSET_RADIO, true);
  for (int id : {IDC_DEFAULT_TEXT_EDIT, IDC_OFFSET_DEFAULT_LABEL, IDC_TEXT_RADIO, IDC_MAILBOX_RADIO,
                 IDC_DEFAULT_MAILBOX_EDIT, IDC_DEFAULT_MAILBOX_SPIN, IDC_SET_BUTTON,
                 IDC_USE_DEFAULT_RADIO, IDC_CHECK_WEEKPLAN_RADIO})
    ShowItem(id, false);
  ShowStartKind(m_startMode);
}

void CSchedulerDlg::ShowStartKind(int startMode) {
  const bool week = weekPlanActive == 1;
  if (startMode == 2) {
    EnableItem(IDC_EDIT_OFFSET_BUTTON, true);
    for (int id : {IDC_DEFAULT_LABEL, IDC_DEFAULT_KEY_COMBO, IDC_DEFAULT_GROUP_COMBO,
                   IDC_DEFAULT_TEXT_EDIT, IDC_USE_DEFAULT_RADIO, IDC_CHECK_WEEKPLAN_RADIO})
      ShowItem(id, false);
    ShowItem(IDC_OFFSET_DEFAULT_LABEL, true);
    return;
  }
  EnableItem(IDC_EDIT_OFFSET_BUTTON, false);
  ShowItem(IDC_DEFAULT_GROUP_COMBO, startMode == 0);
  ShowItem(IDC_DEFAULT_KEY_COMBO, startMode == 1);
  ShowItem(IDC_DEFAULT_TEXT_EDIT, false);
  ShowItem(IDC_OFFSET_DEFAULT_LABEL, false);
  if (week) {
    SetItemText(IDC_DEFAULT_LABEL, LoadText(kStartKinds[startMode].label));
    ShowItem(IDC_DEFAULT_LABEL, true);
  } else {
    // A schedule plan may hand over to the week plan: two radios take the label's place.
    ShowItem(IDC_DEFAULT_LABEL, false);
    ShowItem(IDC_USE_DEFAULT_RADIO, true);
    ShowItem(IDC_CHECK_WEEKPLAN_RADIO, true);
  }
}

void CSchedulerDlg::LayOutTextPanel() {
  const bool mailbox = actionKind == kActionMailbox;
  m_actionType = mailbox ? 1 : 0;
  alarmPlan = 0;
  ShowItem(IDC_DEFAULT_LABEL, true);
  for (int id : {IDC_START_GROUP_RADIO, IDC_START_KEY_RADIO, IDC_START_OFFSET_RADIO,
                 IDC_EDIT_OFFSET_BUTTON, IDC_DEFAULT_KEY_COMBO, IDC_DEFAULT_GROUP_COMBO,
                 IDC_USE_DEFAULT_RADIO, IDC_CHECK_WEEKPLAN_RADIO, IDC_OFFSET_DEFAULT_LABEL})
    ShowItem(id, false);
  ShowItem(IDC_SET_BUTTON, true);
  ShowValueField(mailbox);
  const bool textOrMailbox = planFamily == kFamilyTextOrMailbox;
  ShowItem(IDC_TEXT_RADIO, textOrMailbox);
  ShowItem(IDC_MAILBOX_RADIO, textOrMailbox);
}

void CSchedulerDlg::ShowValueField(bool mailbox) {
  SetItemText(IDC_DEFAULT_LABEL, LoadText(mailbox ? IDS_DEFAULT_MAILBOX : IDS_DEFAULT_ACTION));
  ShowItem(IDC_DEFAULT_MAILBOX_EDIT, mailbox);
  ShowItem(IDC_DEFAULT_MAILBOX_SPIN, mailbox);
  ShowItem(IDC_DEFAULT_TEXT_EDIT, !mailbox);
  ShowItem(IDC_SET_BUTTON, true);
}
