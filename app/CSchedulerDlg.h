// CSchedulerDlg.h - the main window: plan selectors, default-action panel, entry list and
// command buttons. Its operations are spread over files named for what they do; an addition
// needs its declaration here, its file, and for a control event a line in OnCommand/OnNotify.
#pragma once
#include "toolkit/ComboBox.h"
#include "toolkit/Dialog.h"
#include "toolkit/ListView.h"

#include <string>

class CSchedulerDlg : public Dialog {
public:
  explicit CSchedulerDlg(HWND parent = nullptr);

  // Members in the order of the exchange; radio groups hold a 0-based position or -1.
  ComboBox m_groupCombo;      // 1057 default alarm-group selector
  ComboBox m_keyCombo;        // 1058 default alarm-key selector
  ListView m_entryList;       // 1004 entries of the current plan
  ComboBox m_weekCombo;       // 1001 week-plan selector
  ComboBox m_scheduleCombo;   // 1000 schedule-plan selector
  std::string m_defaultText;  // 1044 free-text default action
  std::string m_schedulePlan; // 1000 shown schedule plan file name
  std::string m_weekPlan;     // 1001 shown week plan file name
  int m_startMode = -1;       // 1048 group: alarmgroup, alarmkey, offset
  std::string m_defaultKey;   // 1058 shown default alarm key
  std::string m_defaultGroup; // 1057 shown default alarm group
  int m_actionType = -1;      // 1066 group: text, mailbox
  int m_defaultMailbox = 10;  // 1068 default mailbox number
  int m_checkWeekplan = -1;   // 1077 group: default action, check weekplan
  HICON m_hIcon;              // program icon 128
  // The current plan file's tag while Text/Mailbox has turned the plan to the other kind and
  // no write has carried the new one yet; empty otherwise.
  std::string m_formerTag;

  // Opens the About box and returns when it closes.
  void OnAbout();

  // Plan files (PlanList.cpp, PlanDiscovery.cpp): the action tag of the current plan, the
  // entry list's columns and rows, and the two plan selectors.
  // The forms with planText work on the file's bytes as the chain read them once; the others
  // read the file themselves.
  void ReadActionTag();
  void ReadActionTag(const std::string& planText);
  void SetupColumns(int weekPlan);
  void LoadPlan(int weekPlan);
  void LoadPlan(int weekPlan, bool opened, const std::string& planText);
  void ParsePlanLine(char* line);
  LVITEMA* MakeSubItem(LVITEMA* item, int row, int column, const char* text);
  void ScanPlans();

  // Makes the plan `planName` current, the one chain wherever that starts (opening, either
  // selector, a new plan): action tag, default-action panel, list columns, entries. The caller
  // has set planPath and weekPlanActive. (PlanCurrent.cpp)
  void MakePlanCurrent(std::string planName, int weekPlan);
  // Lays the default-action panel out for the plan `planName` and settles the alarm start kind.
  // (DefaultActionPanel.cpp)
  void ShowDefaultActionPanel(const std::string& planName);
  // The default-action panel's controls (DefaultActionHandlers.cpp): the start kind of an
  // alarm plan, the default action, and the offset.
  void OnStartAlarm();
  void OnDefaultKeyChosen();
  void OnDefaultGroupChosen();
  void OnUseDefaultAction();
  void OnCheckWeekplan();
  void OnTextOrMailbox();
  void OnSetDefault();
  void OnEditOffset();

  // Whether a plan is current (planPath set); RequireCurrentPlan warns when none is and returns
  // false, for the commands that work on the current plan. (PlanCurrent.cpp)
  bool HasCurrentPlan() const;
  bool RequireCurrentPlan();

  // The commands on the entries of the current plan (editing/EntryCommands.cpp): each opens
  // an entry dialog or asks, changes the model, writes the plan and rebuilds the list.
  void OnAddEntry();
  void OnEditEntry();
  void OnEntryDoubleClick(NMHDR* header, LRESULT* result);
  void OnDeleteEntry();
  // The text of the entry list's cell (`row`, `column`) into `buffer` of `size` bytes, asked
  // for through listItem; "" for a cell that does not exist.
  void GetCellText(int row, int column, char* buffer, int size);

  // Plan selection (PlanSelection.cpp): choosing a plan in a selector, or only moving the
  // focus into it, makes the plan it shows current unless the list shows that plan already.
  void OnSelectSchedulePlan();
  void OnSelectWeekPlan();
  // The "New" buttons (NewPlanCommands.cpp): a plan created in their dialog is listed, selected
  // alone and made current.
  void OnNewSchedulePlan();
  void OnNewWeekPlan();

  // The default alarm-group and alarm-key boxes (1057, 1058) and the directories behind them,
  // read from the tables that ztaconf.ini names; a mailbox table that cannot be opened is
  // reported.
  void LoadAlarmGroups();
  void LoadAlarmKeys();

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(DataExchange& dx) override;
  bool OnCommand(WORD id, WORD code, HWND control) override;
  bool OnNotify(NMHDR* header, LRESULT& result) override;
  bool OnSysCommand(WPARAM command, LPARAM lParam) override;
  bool OnPaint() override;
  HICON OnQueryDragIcon() override;

private:
  void SelectShownPlan(const ComboBox& combo, const std::string& shown, int weekPlan);
  void ShowNewPlan(const ComboBox& combo, std::string& shown, int weekPlan);
  void ReadAlarmSettings();
  void TakeStartPlans();
  // The first selected row of the entry list, also left in currentSlot; -1 when none is.
  int FindSelectedRow();
  // Takes the controls into the members and the start kind into alarmChoice; false when a
  // field refused (its message was shown).
  bool TakeStartKind();
  // After a change of the model: the plan file written and the list rebuilt from it.
  void SaveAndReload();
  void SettleStartPlans();

  void LayOutAlarmPanel();
  void LayOutTextPanel();
  // The alarm panel for start mode 0 (group), 1 (key) or 2 (offset).
  void ShowStartKind(int startMode);
  // Label 1010 and the field of a text or mailbox plan.
  void ShowValueField(bool mailbox);
  void OnDefaultRowChosen(const ComboBox& combo, const std::string& chosen);
  // Slot 0 of the current plan's table with the times (and dates) of a default line.
  void SetDefaultLine(const std::string& action);
  void SetScheduleDefaultLine(const std::string& action);
  // WritePlan; when the plan is not written, the plan is made current again from its file so
  // that the window shows what the file holds. True when written.
  bool WriteCurrentPlan();
};

// Where an icon of `iconWidth` by `iconHeight` goes to sit centred in a client area of
// `clientWidth` by `clientHeight` (the odd pixel goes to the right and below).
POINT CentredIconPlace(int clientWidth, int clientHeight, int iconWidth, int iconHeight);

// Appends a separator and `text` as command `id` to the window's system menu; nothing when
// `text` is empty (a language library without the entry).
void AppendSystemMenuEntry(HWND window, unsigned id, const std::string& text);
