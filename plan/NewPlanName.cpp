// NewPlanName.cpp - checking and forming the file name of a new plan.
#include "plan/NewPlanName.h"

#include <cstring>

#include "plan/PlanModel.h"
#include "platform/TextTools.h"

namespace {

// Separators, drive colons and wildcards would put the plan outside the working directory or
// make no file at all.
bool HasPlainCharacters(const std::string& name) {
  for (char c : name) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || std::strchr("\\/:*?\"<>|", c) != nullptr)
      return false;
  }
  return true;
}

// The system opens a device for these names, whatever follows the first dot: "nul.ztw" would
// swallow the plan, "con.ztw" write it to the console.
bool IsDeviceName(const std::string& lowerName) {
  std::string base = lowerName.substr(0, lowerName.find('.'));
  base.erase(base.find_last_not_of(' ') + 1);
  static const char* const devices[] = {"con", "prn", "aux", "nul"};
  for (const char* device : devices) {
    if (base == device)
      return true;
  }
  return base.size() == 4 && (base.compare(0, 3, "com") == 0 || base.compare(0, 3, "lpt") == 0) &&
         base[3] >= '1' && base[3] <= '9';
}

} // namespace

NewPlanNameCheck MakeNewPlanName(const std::string& entered, const char* extension,
                                 std::string& fileName) {
  fileName.clear();
  if (entered.empty())
    return NewPlanNameCheck::Empty;
  if (!HasPlainCharacters(entered))
    return NewPlanNameCheck::NotPlain;
  std::string name = entered;
  LowerText(&name[0]);
  if (IsDeviceName(name))
    return NewPlanNameCheck::NotPlain;
  if (name.find(extension) == std::string::npos)
    name += extension;
  if (name.size() > static_cast<std::size_t>(kPlanPathSize - 1))
    return NewPlanNameCheck::TooLong;
  fileName = name;
  return NewPlanNameCheck::Ok;
}
