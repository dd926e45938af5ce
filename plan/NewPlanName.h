// NewPlanName.h - the file name of a new plan from the name the user entered.
#pragma once

#include <string>

enum class NewPlanNameCheck {
  Ok,
  Empty,    // nothing entered
  NotPlain, // a character that a plain file name of the working directory cannot hold, or a
            // device name (con, nul, com1 ...)
  TooLong   // lower-cased with its extension, longer than a plan name field holds
};

// Lower-cases `entered` into `fileName` and appends `extension` (".ztw" or ".zth") when it
// does not occur in it anywhere. Names are refused, never cut: `fileName` is only meaningful
// with Ok. A name of blanks only is taken.
NewPlanNameCheck MakeNewPlanName(const std::string& entered, const char* extension,
                                 std::string& fileName);
