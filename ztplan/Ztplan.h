// Ztplan.h - the command line of ztplan: picks the command by its name and runs it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs `ztplan ARGS...` (without the program's name); returns the exit status.
int RunZtplan(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
