// Shows the real plan dialogs as the program opens them: the Create plan dialog with the names
// of a pair, and the two "New" dialogs with a name typed in, for render-dialogs.sh to
// photograph beside the layouts.
// plan_dialog_views.exe [language library]: prints "VIEW name left top right bottom" once a
// dialog is painted and waits for a line on standard input before closing it; "DONE" follows
// the last.
#include <windows.h>

#include <cstdio>

#include "app/CCreatePlanDlg.h"
#include "app/CNewSchedulePlanDlg.h"
#include "app/CNewWeekPlanDlg.h"
#include "app/SchedulerValues.h"
#include "platform/TextTools.h"
#include "tools/render-dialogs/Photograph.h"

int main(int argc, char** argv) {
  if (!UseLanguage(argc > 1 ? argv[1] : nullptr))
    return 1;
  CopyText(startWeekPlan, "zta_headoffice1.ztw");
  CopyText(startSchedulePlan, "zta_headoffice1.zth");
  CCreatePlanDlg create;
  Photograph("136-create-plan-dialog", create);
  CNewSchedulePlanDlg schedule;
  schedule.planName = "Holidays";
  Photograph("134-new-schedule-plan-dialog", schedule);
  CNewWeekPlanDlg week;
  week.planName = "Night";
  Photograph("135-new-week-plan-dialog", week);
  std::printf("DONE\n");
  std::fflush(stdout);
  return 0;
}
