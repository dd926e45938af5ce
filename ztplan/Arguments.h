// Arguments.h - the arguments of one command: options (with or without a value, anywhere on
// the line) and the operands in order.
#pragma once

#include <map>
#include <string>
#include <vector>

struct OptionSpec {
  const char* name; // "--lang"
  bool takesValue;
};

class Arguments {
public:
  // False, with a message naming the argument, for an unknown option or a missing value.
  bool Parse(const std::vector<std::string>& args, const std::vector<OptionSpec>& known,
             std::string& error);

  bool Has(const std::string& option) const { return m_options.count(option) > 0; }
  std::string Value(const std::string& option) const;
  const std::vector<std::string>& Operands() const { return m_operands; }

private:
  std::map<std::string, std::string> m_options;
  std::vector<std::string> m_operands;
};
