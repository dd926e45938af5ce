// ToolDirectories.cpp - the editor's directory reading, with settings from the profile files.
#include "ztplan/ToolDirectories.h"

#include <iostream>

#include "directory/Directories.h"
#include "directory/DirectoryBuilder.h"
#include "lib/DatabaseErrors.h"
#include "resources/resource.h"
#include "ztplan/IniFile.h"
#include "ztplan/ToolTexts.h"

namespace {

// Discards every row the loaders offer; only the directories they fill are used here.
class NoRows : public DirectoryRows {
public:
  void AddRow(const char*) override {}
};

// A console program shows no boxes: the table layer's failures go to standard error.
void ReportToConsole(const char* text) {
  std::cerr << "ztplan: the table library failed in " << text << "\n";
}

// Installs ReportToConsole while it lives and puts back the previous reporter when destroyed, on
// every return path of LoadToolDirectories.
class ConsoleReports {
public:
  ConsoleReports() : m_previous(SetDatabaseErrorReporter(&ReportToConsole)) {}
  ~ConsoleReports() { SetDatabaseErrorReporter(m_previous); }
  ConsoleReports(const ConsoleReports&) = delete;
  ConsoleReports& operator=(const ConsoleReports&) = delete;

private:
  DatabaseErrorReporter m_previous;
};

} // namespace

bool LoadToolDirectories(const std::string& folder, std::string& error) {
  ConsoleReports reports;
  // Clears earlier loads, so the shared directories hold only this folder's tables.
  ResetDirectories();
  const std::string conf = folder + "ztaconf.ini";
  const std::string alarm = folder + "ztalarm.ini";
  // These strings live until the function returns, which DirectoryTexts needs because it holds
  // their c_str pointers.
  std::string noName = SharedText(Language::English, IDS_NO_NAME_DEFINED);
  std::string wait = SharedText(Language::English, IDS_WAIT_UNTIL_DAY);
  std::string noAlarm = SharedText(Language::English, IDS_NO_ALARM);
  DirectoryTexts texts{noName.c_str(), wait.c_str(), noAlarm.c_str()};
  NoRows rows;
  // The profile files are named by folder + name, so folder must be "" or end in a separator. The
  // table paths fall back to the given defaults when a key is missing.
  std::string groups = ReadIniText(conf, "Config", "GroupDataBase", "\\db1\\ztgroups.dbf");
  LoadGroupDirectory(groups.c_str(), texts, rows);
  // A group table that opens but lists no groups is reported the same way as one that cannot be
  // opened.
  if (directories.alarmGroupCount == 0) {
    error = "the group table " + groups + " (GroupDataBase in " + conf + ") cannot be opened";
    return false;
  }
  std::string keys = MailboxTablePath(ReadIniText(conf, "Config", "Vm001Path", "\\db1"));
  if (!OpenMailboxDirectory(keys)) {
    error = "the mailbox table " + keys + " (Vm001Path in " + conf + ") cannot be opened";
    return false;
  }
  // The key range comes from ztalarm.ini (10 to 9999 by default); its section name is matched
  // without case.
  LoadKeyDirectory(ReadIniInt(alarm, "config", "FirstAlarmKey", 10),
                   ReadIniInt(alarm, "config", "LastAlarmKey", 9999), texts, rows);
  return true;
}

// The lookup reads the shared directories at call time, so it sees whatever was last loaded. It
// returns null for an unlisted number, which CheckDirectory reports.
NameLookup GroupLookup() {
  return [](int number) -> const char* {
    const DirectoryEntry* entry =
        FindDirectoryEntry(directories.alarmGroups, directories.alarmGroupCount, number);
    return entry ? entry->name : nullptr;
  };
}

NameLookup KeyLookup() {
  return [](int number) -> const char* {
    const DirectoryEntry* entry =
        FindDirectoryEntry(directories.alarmKeys, directories.alarmKeyCount, number);
    return entry ? entry->name : nullptr;
  };
}
