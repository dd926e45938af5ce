// EnglishTexts.cpp - the built-in English texts of the plan format.
#include "tests/plan/EnglishTexts.h"

// A function-local static is built on the first call; every caller then shares that one object,
// and the returned reference stays valid for the rest of the program.
const PlanTexts& EnglishTexts() {
  static const PlanTexts texts{"Do NOT launch alarm",
                               "Wait until day",
                               "DAY",
                               "NIGHT",
                               "Holiday",
                               "No valid group defined",
                               "No valid alarmkey defined",
                               "(No valid alarmgroup !)",
                               "(No valid alarmkey !)"};
  return texts;
}
