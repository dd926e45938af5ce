// Command.h - one command of ztplan: its name, its help and the function that runs it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Exit statuses shared by every command.
constexpr int kExitOk = 0;       // done; for check: nothing found
constexpr int kExitFindings = 1; // check found something
constexpr int kExitFailure = 2;  // bad arguments, a plan or calendar that could not be read

struct Command {
  const char* name;
  const char* summary; // one line for the overview of `ztplan --help`
  const char* help;    // the whole text of `ztplan NAME --help`
  // Runs with the arguments after the command's name; returns the exit status.
  int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

// The commands, in the order the overview lists them (CommandTable.cpp).
const std::vector<const Command*>& Commands();
