// NewPlanName.cpp - checking and forming the file name of a new plan.
#include "plan/NewPlanName.h"

#include <cstring>

#include "plan/PlanModel.h"
#include "platform/TextTools.h"

namespace {

// Separators, drive colons and wildcards would put the plan outside the working directory or
// make no file at all.
bool IsPlainName(const std::string& name) {
  for (char c : name) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || std::strchr("\\/:*?\"<>|", c) != nullptr)
      return false;
  }
  return true;
}

} // namespace

NewPlanNameCheck MakeNewPlanName(const std::string& entered, const char* extension,
                                 std::string& fileName) {
  fileName.clear();
  if (entered.empty())
    return NewPlanNameCheck::Empty;
  if (!IsPlainName(entered))
    return NewPlanNameCheck::NotPlain;
  std::string name = entered;
  LowerText(&name[0]);
  if (name.find(extension) == std::string::npos)
    name += extension;
  if (name.size() > static_cast<std::size_t>(kPlanPathSize - 1))
    return NewPlanNameCheck::TooLong;
  fileName = name;
  return NewPlanNameCheck::Ok;
}
