// Ztplan.cpp - dispatch to the commands, and the overview that `ztplan --help` prints.
#include "ztplan/Ztplan.h"

#include <algorithm>

#include "ztplan/Command.h"

namespace {

// Each name is padded to at least 12 columns and always at least two spaces, so summaries line up
// unless a name has 11 or more characters.
void PrintOverview(std::ostream& out) {
  out << "Usage: ztplan COMMAND [ARGUMENTS...]\n"
         "Checks, explains, imports and exports the plans of the scheduler (.ZTW week plans,\n"
         ".ZTH schedule plans). Commands:\n";
  for (const Command* command : Commands()) {
    std::string name = command->name;
    name.resize(std::max<std::size_t>(name.size() + 2, 12), ' ');
    out << "  " << name << command->summary << "\n";
  }
  out << "ztplan COMMAND --help describes a command.\n";
}

} // namespace

// With no arguments, the overview goes to err as a failure; asked for with a help word, it goes to
// out as success.
int RunZtplan(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    PrintOverview(err);
    return kExitFailure;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintOverview(out);
    return kExitOk;
  }
  for (const Command* command : Commands()) {
    if (args[0] != command->name)
      continue;
    std::vector<std::string> rest(args.begin() + 1, args.end());
    // A --help or -h anywhere after the command name prints its help instead of running it,
    // whatever the other arguments are.
    for (const std::string& arg : rest) {
      if (arg == "--help" || arg == "-h") {
        out << command->help;
        return kExitOk;
      }
    }
    return command->run(rest, out, err);
  }
  err << "ztplan: unknown command \"" << args[0] << "\"; ztplan --help lists the commands\n";
  return kExitFailure;
}
