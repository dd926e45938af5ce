// LoadAlarmDirectories.cpp - the main window's default alarm-group and alarm-key boxes, filled
// from the telephone system's group and mailbox tables as the settings name them.
#include "app/CSchedulerDlg.h"
#include "app/SchedulerValues.h"
#include "directory/DirectoryBuilder.h"
#include "resources/resource.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Profile.h"
#include "toolkit/Text.h"

namespace {

// Room the settings had in the telephone system's own buffers.
constexpr unsigned kSettingRoom = 80;

// Fills a selector without redrawing it after every row: a mailbox table can name a thousand
// alarm keys and more.
class ComboRows : public DirectoryRows {
public:
  explicit ComboRows(const ComboBox& combo) : m_combo(combo) { m_combo.Send(WM_SETREDRAW, FALSE); }
  ~ComboRows() override {
    m_combo.Send(WM_SETREDRAW, TRUE);
    InvalidateRect(m_combo.GetSafeHwnd(), nullptr, TRUE);
  }
  ComboRows(const ComboRows&) = delete;
  ComboRows& operator=(const ComboRows&) = delete;
  void AddRow(const char* text) override { m_combo.AddString(text); }

private:
  const ComboBox& m_combo;
};

// The string-table texts of the directories, loaded from the active language.
class LoadedTexts {
public:
  LoadedTexts()
      : m_noName(LoadText(IDS_NO_NAME_DEFINED)), m_wait(LoadText(IDS_WAIT_UNTIL_DAY)),
        m_doNotLaunch(LoadText(IDS_NO_ALARM)) {}
  DirectoryTexts Get() const { return {m_noName.c_str(), m_wait.c_str(), m_doNotLaunch.c_str()}; }

private:
  std::string m_noName, m_wait, m_doNotLaunch;
};

} // namespace

void CSchedulerDlg::LoadAlarmGroups() {
  const std::string path = ReadProfileText("ztaconf.ini", "Config", "GroupDataBase",
                                           "\\db1\\ztgroups.dbf", kSettingRoom);
  ComboRows rows(m_groupCombo);
  LoadGroupDirectory(path.c_str(), LoadedTexts().Get(), rows);
}

void CSchedulerDlg::LoadAlarmKeys() {
  const std::string path = MailboxTablePath(
      ReadProfileText("ztaconf.ini", "Config", "Vm001Path", "\\db1", kSettingRoom));
  if (!OpenMailboxDirectory(path)) {
    ShowWarning(FormatText(IDS_DATABASE_OPEN_FAILED, path), errorCaption);
    return;
  }
  const int first = ReadProfileInt("ztalarm.ini", "config", "FirstAlarmKey", 10);
  const int last = ReadProfileInt("ztalarm.ini", "config", "LastAlarmKey", 9999);
  ComboRows rows(m_keyCombo);
  LoadKeyDirectory(first, last, LoadedTexts().Get(), rows);
}
