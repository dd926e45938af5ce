// CalendarWriter.h - a schedule plan as an iCalendar file: one event per entry, the action as
// written to the plan as its summary, floating local times.
#pragma once

#include <string>

#include "ztplan/ToolPlan.h"

// The calendar text (lines end in CR LF, folded at 75 octets). `stamp` is the DTSTAMP value
// (YYYYMMDDTHHMMSSZ). Entries whose dates or times are not valid are left out and named in
// `skipped`, one line each.
std::string ExportCalendar(const ToolPlan& plan, const std::string& stamp, std::string& skipped);
