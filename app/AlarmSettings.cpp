// AlarmSettings.cpp - writing the alarm settings, with a warning when the file refuses.
#include "app/AlarmSettings.h"

#include <windows.h>

#include "app/PlanMessages.h"
#include "app/SchedulerValues.h"
#include "resources/resource.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Profile.h"
#include "toolkit/Text.h"

bool WriteAlarmSetting(const char* key, const std::string& value) {
  // Cleared before the write, so that the code read after a refusal comes from this write; a code
  // still 0 leaves the warning with the file's location and no system reason.
  SetLastError(0);
  if (WriteProfileText("ztalarm.ini", "ztasched", key, value.c_str()))
    return true;
  const int error = static_cast<int>(GetLastError());
  std::string text = FormatText(IDS_SETTINGS_NOT_WRITTEN, ProfileLocation("ztalarm.ini"));
  if (error != 0)
    text += "\n" + SystemErrorText(error);
  ShowWarning(text, errorCaption);
  return false;
}
