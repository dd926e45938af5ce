// AlarmSettings.h - writing the alarm settings back to ztalarm.ini [ztasched].
#pragma once
#include <string>

// Writes `key` = `value`. When the platform refuses, a warning names the file and the system's
// reason and the result is false: the caller then keeps the value it held, so that the program
// and the file agree.
bool WriteAlarmSetting(const char* key, const std::string& value);
