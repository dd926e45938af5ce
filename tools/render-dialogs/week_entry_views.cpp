// Shows the real week entry dialog as the program opens it for a plain, a mailbox and an
// alarm week plan, for render-dialogs.sh to photograph beside the layouts.
// week_entry_views.exe [language library]: prints "VIEW name left top right bottom" once a
// dialog is painted and waits for a line on standard input before closing it; "DONE" follows
// the last.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/SchedulerValues.h"
#include "directory/Directories.h"
#include "editing/CWeekEntryDlg.h"
#include "editing/EditingState.h"
#include "plan/PlanModel.h"
#include "resources/resource.h"
#include "tests/testing/DialogScript.h"
#include "toolkit/Dialog.h"
#include "toolkit/Text.h"
#include "tools/render-dialogs/Photograph.h"

namespace {

struct View {
  const char* name;
  int alarmPlan;
  int actionKind;
  int addMode;
  int alarmChoice;
  std::function<void(CWeekEntryDlg&)> fill;
};

} // namespace

int main(int argc, char** argv) {
  if (!UseLanguage(argc > 1 ? argv[1] : nullptr))
    return 1;
  errorCaption = LoadText(IDS_ERROR_CAPTION);
  std::string noAlarm = LoadText(IDS_NO_ALARM);
  std::string waitUntilDay = LoadText(IDS_WAIT_UNTIL_DAY);
  alarmGroups[0] = {25, "Fire brigade"};
  alarmGroups[1] = {7, "Night desk"};
  alarmGroups[2] = {2, ""};
  alarmGroups[3] = {1, ""};
  std::snprintf(alarmGroups[2].name, kDirectoryNameSize, "%s", waitUntilDay.c_str());
  std::snprintf(alarmGroups[3].name, kDirectoryNameSize, "%s", noAlarm.c_str());
  weekPlanActive = 1;
  const std::string monday = LoadText(IDS_MONDAY);
  const std::string wednesday = LoadText(IDS_WEDNESDAY);
  const View views[] = {
      {"130-week-entry-plain-add", 0, kActionText, 1, -1,
       [&](CWeekEntryDlg& d) {
         d.m_weekday = monday;
         d.m_beginHour = "08";
         d.m_beginMinute = "00";
         d.m_endHour = "12";
         d.m_endMinute = "30";
         d.m_actionText = "Office hours";
       }},
      {"130-week-entry-mailbox-add", 0, kActionMailbox, 1, -1,
       [&](CWeekEntryDlg& d) { d.m_weekday = wednesday; }},
      {"130-week-entry-alarm-edit", 1, kActionGroup, 0, 0,
       [&](CWeekEntryDlg& d) {
         d.m_weekday = wednesday;
         d.m_beginHour = "07";
         d.m_beginMinute = "30";
         d.m_endHour = "18";
         d.m_endMinute = "05";
         d.m_actionChoice = "25  Fire brigade";
       }},
  };
  for (const View& v : views) {
    alarmPlan = v.alarmPlan;
    actionKind = v.actionKind;
    addMode = v.addMode;
    alarmChoice = v.alarmChoice;
    currentSlot = 0;
    CWeekEntryDlg dialog;
    dialog.m_mailbox = 10;
    v.fill(dialog);
    Photograph(v.name, dialog);
  }
  std::printf("DONE\n");
  std::fflush(stdout);
  return 0;
}
