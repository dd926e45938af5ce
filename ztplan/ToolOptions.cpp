// ToolOptions.cpp - the shared options of the commands.
#include "ztplan/ToolOptions.h"

#include "platform/File.h"
#include "ztplan/ProfileFolder.h"
#include "ztplan/ToolDirectories.h"

// Parse errors end with a pointer to the command's own --help; --lang is checked only when given,
// so without it options.language keeps whatever the caller set.
bool ParseToolArguments(const char* command, const std::vector<std::string>& args,
                        const std::vector<OptionSpec>& known, Arguments& arguments,
                        ToolReadOptions& options, std::ostream& err) {
  std::string error;
  if (!arguments.Parse(args, known, error)) {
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

// Without --directories, options.groups and options.keys stay empty, and the plan reader then
// shows bare numbers.
bool UseDirectories(const char* command, const Arguments& arguments, ToolReadOptions& options,
                    std::ostream& err) {
  if (!arguments.Has(kDirectoriesOption.name))
    return true;
  std::string folder = arguments.Has(kIniFolderOption.name) ? arguments.Value(kIniFolderOption.name)
                                                            : DefaultProfileFolder();
  // An empty folder stays empty, meaning the working directory; any other folder gets a '/' unless
  // it already ends in '/' or '\', so "C:\ini" becomes "C:\ini/".
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
    folder += '/';
  std::string error;
  if (!LoadToolDirectories(folder, error)) {
    err << "ztplan " << command << ": " << error << "\n";
    return false;
  }
  // The lookups are set only after both tables loaded, so a failed load leaves options unchanged.
  options.groups = GroupLookup();
  options.keys = KeyLookup();
  return true;
}

// Strips the list mark and the parenthesised part holding %1. For example, "- more than 99 entries
// (line %1)" becomes "more than 99 entries". Without "- ", the first two characters stay. Without
// %1, or without " (" before it or ')' after it, the parentheses stay.
std::string ReasonText(Language language, unsigned reasonId) {
  std::string text = SharedText(language, reasonId);
  if (text.compare(0, 2, "- ") == 0)
    text.erase(0, 2);
  // The editor names the line in parentheses after the reason; here it stands in front.
  std::size_t at = text.find("%1");
  std::size_t open = at == std::string::npos ? at : text.rfind(" (", at);
  std::size_t close = at == std::string::npos ? at : text.find(')', at);
  if (open != std::string::npos && close != std::string::npos)
    text.erase(open, close + 1 - open);
  return text;
}

// The three remaining failures share one generic text, as does any value outside the listed cases,
// which leaves text empty.
std::string WriteFailureText(const PlanWriteResult& result) {
  using Failure = PlanWriteResult::Failure;
  std::string text;
  switch (result.failure) {
  case Failure::ReadOnlyFile:
    text = "the file is marked read-only";
    break;
  case Failure::Create:
    text = "no new file could be made beside the plan";
    break;
  case Failure::Write:
    text = "the new text could not be written to the disk";
    break;
  case Failure::Replace:
    text = "the new text could not take the place of the plan";
    break;
  case Failure::InvalidName:
  case Failure::ReadOnlyPlan:
  case Failure::None:
    text = "it could not be written";
    break;
  }
  // A zero error adds nothing; any other code is appended with its number and the system's text
  // for it.
  if (result.error != 0)
    text +=
        " (system error " + std::to_string(result.error) + ": " + zt::ErrorText(result.error) + ")";
  return text;
}
