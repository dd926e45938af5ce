// ToolTexts.h - the texts ztplan shares with the editor (day and month names, the special
// actions, the read-only reasons), in the three languages of the editor's string tables.
#pragma once

#include <string>

#include "plan/PlanTexts.h"

enum class Language { English = 0, German = 1, French = 2 };

// Parses "en", "dt" or "fr" (as --lang takes them); false for anything else.
bool ParseLanguage(const std::string& name, Language& language);

// The text of a string id of the editor (resources/resource.h) in the plan files' code page
// (1252), as the editor would show it; empty for an id ztplan does not carry.
std::string SharedText(Language language, unsigned id);

// "Monday".."Sunday" for 1..7, empty otherwise; "January".."December" for 1..12.
std::string DayName(Language language, int day);
std::string MonthName(Language language, int month);

// The texts the plan reader and writer compare with and show.
PlanTexts ToolPlanTexts(Language language);
