// EntryText.h - entries, default actions and plan kinds as the editor shows them.
#pragma once

#include <string>

#include "ztplan/ToolPlan.h"

// An action cell without the blanks a directory row leaves when no name is known.
std::string ActionCell(const char* action);

// An entry as the editor names it when asking to delete it: "Monday , 08:00 - 12:00 , Hello"
// or "24.12.2004 , 00:00 - 26.12.2004 , 23:59 , Holiday".
std::string EntryText(const ToolPlan& plan, int slot, Language language);

std::string ScheduleEntryText(const ScheduleEntry& entry);

// The default action as the default-action panel shows it.
std::string DefaultActionText(const ToolPlan& plan);

// True when an alarm schedule plan hands over to its week plan where no entry applies: its
// default is "Check weekplan as default", or it is of the offset kind.
bool ChecksWeekplan(const ToolPlan& plan);

// "week plan" or "schedule plan", with the family: "plain", "aa_" or "zta_".
std::string PlanKindText(const ToolPlan& plan);
