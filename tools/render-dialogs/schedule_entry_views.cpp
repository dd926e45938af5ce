// Shows the real schedule entry dialog as the program opens it for a plain, a mailbox and an
// alarm schedule plan, for render-dialogs.sh to photograph beside the layouts.
// schedule_entry_views.exe [language library]: prints "VIEW name left top right bottom" once a
// dialog is painted and waits for a line on standard input before closing it; "DONE" follows
// the last.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/SchedulerValues.h"
#include "directory/Directories.h"
#include "editing/CScheduleEntryDlg.h"
#include "editing/EditingState.h"
#include "plan/PlanModel.h"
#include "resources/resource.h"
#include "toolkit/Text.h"
#include "tools/render-dialogs/Photograph.h"

namespace {

// Opens the dialog for a plan of `alarm` and `kind`, by Add (`add` 1) or Edit, with the main
// window's start kind `choice`, after `fill` has set its members as the command would.
void View(const char* name, int alarm, int kind, int add, int choice,
          const std::function<void(CScheduleEntryDlg&)>& fill) {
  alarmPlan = alarm;
  actionKind = kind;
  addMode = add;
  alarmChoice = choice;
  currentSlot = 0;
  CScheduleEntryDlg dialog;
  dialog.m_mailbox = 10;
  fill(dialog);
  Photograph(name, dialog);
}

} // namespace

int main(int argc, char** argv) {
  if (!UseLanguage(argc > 1 ? argv[1] : nullptr))
    return 1;
  errorCaption = LoadText(IDS_ERROR_CAPTION);
  const std::string waitUntilDay = LoadText(IDS_WAIT_UNTIL_DAY);
  const std::string noAlarm = LoadText(IDS_NO_ALARM);
  // Both directories end with the two special entries, as the main window reads them.
  const DirectoryEntry groups[] = {{25, "Fire brigade"}, {7, "Night desk"}, {2, ""}, {1, ""}};
  const DirectoryEntry keys[] = {{1234, "Boiler room"}, {10, "Entrance"}, {2, ""}, {1, ""}};
  for (int i = 0; i < 4; ++i) {
    alarmGroups[i] = groups[i];
    alarmKeys[i] = keys[i];
  }
  for (DirectoryEntry* table : {alarmGroups, alarmKeys}) {
    std::snprintf(table[2].name, kDirectoryNameSize, "%s", waitUntilDay.c_str());
    std::snprintf(table[3].name, kDirectoryNameSize, "%s", noAlarm.c_str());
  }
  directories.alarmKeyCount = 4;
  weekPlanActive = 0;
  SYSTEMTIME now;
  GetLocalTime(&now);
  const std::string nextYear = std::to_string(now.wYear + 1);
  const std::string december = LoadText(IDS_DECEMBER);
  View("129-schedule-entry-plain-add", 0, kActionText, 1, -1, [&](CScheduleEntryDlg& d) {
    d.m_beginDay = "24.";
    d.m_beginMonth = december;
    d.m_beginYear = nextYear;
    d.m_beginHour = "12";
    d.m_beginMinute = "00";
    d.m_endDay = "26.";
    d.m_endMonth = december;
    d.m_endYear = nextYear;
    d.m_endHour = "23";
    d.m_endMinute = "59";
    d.m_actionText = "Christmas";
  });
  View("129-schedule-entry-mailbox-add", 0, kActionMailbox, 1, -1, [&](CScheduleEntryDlg& d) {
    d.m_beginDay = "1.";
    d.m_beginMonth = LoadText(IDS_MAY);
    d.m_beginYear = nextYear;
  });
  // An entry of a year outside the thirty listed keeps its year.
  View("129-schedule-entry-alarm-edit", 1, kActionGroup, 0, 0, [&](CScheduleEntryDlg& d) {
    d.SetEntryTexts("05.03.2005", "08:30", "15.11.2006", "17:45", waitUntilDay.c_str());
  });
  View("129-schedule-entry-alarm-key-add", 1, kActionKey, 1, 1, [&](CScheduleEntryDlg& d) {
    d.m_beginDay = "5.";
    d.m_beginMonth = LoadText(IDS_MARCH);
    d.m_actionChoice = "1234  Boiler room";
  });
  std::printf("DONE\n");
  std::fflush(stdout);
  return 0;
}
