// ToolOptions.h - the options several commands share (--lang), parsed in one place.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "plan/PlanWriter.h"
#include "ztplan/Arguments.h"
#include "ztplan/ToolPlan.h"

constexpr OptionSpec kLangOption = {"--lang", true};
constexpr OptionSpec kDirectoriesOption = {"--directories", false};
constexpr OptionSpec kIniFolderOption = {"--ini-folder", true};

// Parses args with the given options; --lang sets the language of options. False after
// printing a message naming the command.
bool ParseToolArguments(const char* command, const std::vector<std::string>& args,
                        const std::vector<OptionSpec>& known, Arguments& arguments,
                        ToolReadOptions& options, std::ostream& err);

ToolReadOptions ToolOptionsFor(Language language);

// With --directories: reads the alarm directories (profile files in --ini-folder, else where
// the editor finds them) and lets options look numbers up in them. False after a message when
// a table cannot be opened; true without the option.
bool UseDirectories(const char* command, const Arguments& arguments, ToolReadOptions& options,
                    std::ostream& err);

// A read-only reason of the editor ("- more than 99 entries") without its list mark.
std::string ReasonText(Language language, unsigned reasonId);

// Why a plan could not be written, with the system's error.
std::string WriteFailureText(const PlanWriteResult& result);
