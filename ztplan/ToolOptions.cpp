// ToolOptions.cpp - the shared options of the commands.
#include "ztplan/ToolOptions.h"

bool ParseToolArguments(const char* command, const std::vector<std::string>& args,
                        const std::vector<OptionSpec>& specs, Arguments& arguments,
                        ToolReadOptions& options, std::ostream& err) {
  std::string error;
  if (!arguments.Parse(args, specs, error)) {
    err << "ztplan " << command << ": " << error << "; ztplan " << command << " --help\n";
    return false;
  }
  if (arguments.Has(kLangOption.name) &&
      !ParseLanguage(arguments.Value(kLangOption.name), options.language)) {
    err << "ztplan " << command << ": unknown language \"" << arguments.Value(kLangOption.name)
        << "\" (en, dt or fr)\n";
    return false;
  }
  return true;
}

ToolReadOptions ToolOptionsFor(Language language) {
  ToolReadOptions options;
  options.language = language;
  return options;
}

std::string ReasonText(Language language, unsigned reasonId) {
  std::string text = SharedText(language, reasonId);
  if (text.compare(0, 2, "- ") == 0)
    text.erase(0, 2);
  return text;
}
