// DefaultActionHandlers.cpp - what the default-action panel's controls do: the start kind of
// an alarm plan, the default action of every plan kind, and the offset.
#include <string>

#include "app/AlarmSettings.h"
#include "app/COffsetDlg.h"
#include "app/CSchedulerDlg.h"
#include "app/PlanMessages.h"
#include "app/SchedulerValues.h"
#include "app/StartKinds.h"
#include "plan/PlanModel.h"
#include "platform/TextTools.h"
#include "resources/resource.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Text.h"

void CSchedulerDlg::OnStartAlarm() {
  if (!RequireCurrentPlan()) {
    UpdateData(false); // the radios go back to the kind the plan has
    return;
  }
  UpdateData(true);
  const int mode = m_startMode;
  if (mode < 0 || mode > 2)
    return;
  if (mode == 2 && !AskYesNo(LoadText(IDS_CONFIRM_OFFSET), confirmCaption, false)) {
    m_startMode = actionKind == kActionGroup ? 0 : 1;
    UpdateData(false);
    return;
  }
  ShowStartKind(mode);
  actionKind = kStartKinds[mode].actionKind;
  CopyText(actionTag, kStartKinds[mode].tag);
  if (!WriteCurrentPlan())
    return;
  SetItemText(IDC_DEFAULT_LABEL, LoadText(kStartKinds[mode].label));
  const bool week = weekPlanActive == 1;
  if (WriteAlarmSetting(week ? "WeekTyp" : "ScheduleTyp", kStartKinds[mode].remembered))
    CopyText(week ? weekTyp : scheduleTyp, kStartKinds[mode].remembered);
  SetupColumns(weekPlanActive);
  LoadPlan(weekPlanActive);
}

void CSchedulerDlg::OnDefaultKeyChosen() {
  OnDefaultRowChosen(m_keyCombo, m_defaultKey);
}

void CSchedulerDlg::OnDefaultGroupChosen() {
  OnDefaultRowChosen(m_groupCombo, m_defaultGroup);
}

void CSchedulerDlg::OnDefaultRowChosen(const ComboBox& combo, const std::string& chosen) {
  if (!RequireCurrentPlan())
    return;
  combo.SetCurSel(combo.GetCurSel()); // the edit field shows the row's text
  UpdateData(true);
  SetDefaultLine(chosen);
  WriteCurrentPlan();
}

void CSchedulerDlg::OnUseDefaultAction() {
  if (!RequireCurrentPlan()) {
    UpdateData(false);
    return;
  }
  UpdateData(true);
  if (m_startMode == 0) {
    m_defaultGroup = LoadText(IDS_NO_VALID_GROUP);
    m_groupCombo.Enable(true);
  } else {
    m_defaultKey = LoadText(IDS_NO_VALID_KEY);
    m_keyCombo.Enable(true);
  }
  UpdateData(false); // nothing is written until a row is chosen
}

void CSchedulerDlg::OnCheckWeekplan() {
  if (!RequireCurrentPlan()) {
    UpdateData(false);
    return;
  }
  m_keyCombo.Enable(false);
  m_groupCombo.Enable(false);
  SetScheduleDefaultLine("0"); // outside the holiday entries the week plan decides
  WriteCurrentPlan();
}

void CSchedulerDlg::OnTextOrMailbox() {
  UpdateData(true);
  const bool mailbox = m_actionType == 1;
  ShowValueField(mailbox);
  if (m_formerTag.empty())
    m_formerTag = actionTag;
  actionKind = mailbox ? kActionMailbox : kActionText;
  // Text lines are written without a tag; the file takes the new kind with its next write.
  CopyText(actionTag, mailbox ? "MBX" : "");
  SetupColumns(weekPlanActive);
  LoadPlan(weekPlanActive);
}

void CSchedulerDlg::OnSetDefault() {
  if (!RequireCurrentPlan())
    return;
  UpdateData(true);
  SetDefaultLine(actionKind == kActionMailbox ? std::to_string(m_defaultMailbox) : m_defaultText);
  WriteCurrentPlan();
}

void CSchedulerDlg::OnEditOffset() {
  COffsetDlg dialog(m_hWnd);
  dialog.m_offset = addOffsetIfNight;
  dialog.DoModal();
  addOffsetIfNight = dialog.m_offset;
  // The "at night" wording for schedule plans too, until the panel is laid out again.
  SetItemText(IDC_START_OFFSET_RADIO,
              FormatText(IDS_OFFSET_AT_NIGHT, std::to_string(addOffsetIfNight)));
}

void CSchedulerDlg::SetDefaultLine(const std::string& action) {
  if (weekPlanActive != 1) {
    SetScheduleDefaultLine(action);
    return;
  }
  WeekEntry& line = weekEntries[0];
  line.day = 0;
  CopyText(line.begin, "00:00");
  CopyText(line.end, "00:00");
  CopyText(line.action, action);
}

void CSchedulerDlg::SetScheduleDefaultLine(const std::string& action) {
  ScheduleEntry& line = scheduleEntries[0];
  CopyText(line.beginDate, "00.00.  00");
  CopyText(line.beginTime, "00:00");
  CopyText(line.endDate, "00.00.  00");
  CopyText(line.endTime, "00:00");
  CopyText(line.action, action);
}

bool CSchedulerDlg::WriteCurrentPlan() {
  if (WritePlan()) {
    m_formerTag.clear();
    return true;
  }
  // What the window shows is what the file holds: the plan is made current again from it.
  MakePlanCurrent(planPath, weekPlanActive);
  return false;
}
