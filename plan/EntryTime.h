// EntryTime.h - the times of plan entries as the entry dialogs take them apart and put them
// together: "HH:MM" from an hour and a minute text, and the integer key that orders them.
#pragma once

#include <string>

#include "plan/PlanModel.h"

// The leading integer of `hour` followed by `minute`: "08" and "30" give 830; 0 when there is
// no leading digit.
long TimeKey(const std::string& hour, const std::string& minute);
// The key of a stored time with its colon removed: "08:30" gives 830.
long TimeKey(const char* time);

// Up to `length` characters of a stored time or date from position `from`; "" past its end.
std::string TextPart(const char* text, std::size_t from, std::size_t length);

// A stored time's hour (its first two characters) and minute (its fourth and fifth), as the
// dialogs' lists show them: "07:30" gives "07" and "30".
std::string HourOf(const char* time);
std::string MinuteOf(const char* time);

// "hour:minute" cut after 5 characters, as entries store their times.
void JoinTime(char (&time)[kTimeSize], const std::string& hour, const std::string& minute);
