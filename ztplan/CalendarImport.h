// CalendarImport.h - calendar events as schedule entries: whole days from 00:00 to 23:59 of
// their last day, timed events from begin to end, yearly events for the years asked for.
#pragma once

#include <string>
#include <vector>

#include "plan/PlanModel.h"
#include "ztplan/CalendarReader.h"

struct ImportSettings {
  int fromYear = 0; // the first year of yearly events
  int years = 2;    // how many years of them
  bool useAction = false;
  std::string action; // every entry's action when useAction; else each event's summary
};

// The entries of the events, in calendar order. False with one message per event that cannot
// be taken (a rule not supported, no length, a summary that is no action); `entries` then
// holds the rest.
bool EventsToEntries(const std::vector<CalendarEvent>& events, const ImportSettings& settings,
                     std::vector<ScheduleEntry>& entries, std::vector<std::string>& refusals);

// Why an action cannot stand in a plan line, or empty when it can: empty, a ";" or a line
// break (the reader would cut it), longer than the model's 79 characters.
std::string ActionProblem(const std::string& action);
