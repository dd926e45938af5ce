// Arguments.cpp - option parsing: "--name value" or "--name=value"; "--" ends the options.
#include "ztplan/Arguments.h"

// Clears what an earlier call stored. An argument goes to the operands when "--" has already been
// seen, when it is shorter than two characters (so "-" alone) or when it does not start with "--".
// Stored option names keep their "--". Example: {"--lang", "en", "a.zth"} with "--lang" taking a
// value gives "--lang" = "en" and the operands {"a.zth"}.
bool Arguments::Parse(const std::vector<std::string>& args, const std::vector<OptionSpec>& known,
                      std::string& error) {
  m_options.clear();
  m_operands.clear();
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      m_operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    std::size_t equals = arg.find('=');
    std::string name = arg.substr(0, equals);
    const OptionSpec* option = nullptr;
    // Every spec is compared, so when a name is listed twice the last spec with it decides.
    for (const OptionSpec& s : known) {
      if (name == s.name)
        option = &s;
    }
    if (option == nullptr) {
      error = "unknown option " + name;
      return false;
    }
    if (!option->takesValue) {
      if (equals != std::string::npos) {
        error = "option " + name + " takes no value";
        return false;
      }
      // A flag is stored with an empty value, so Has is true for it. A repeated option overwrites
      // its earlier value.
      m_options[name] = std::string();
    } else if (equals != std::string::npos) {
      m_options[name] = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next argument becomes the value even if it starts with "--", so "--lang --x" gives
      // "--lang" the value "--x".
      m_options[name] = args[++i];
    } else {
      error = "option " + name + " needs a value";
      return false;
    }
  }
  return true;
}

// Empty both for an absent option and for a flag; Has tells the two apart.
std::string Arguments::Value(const std::string& option) const {
  auto it = m_options.find(option);
  return it == m_options.end() ? std::string() : it->second;
}
