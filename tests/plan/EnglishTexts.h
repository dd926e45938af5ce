// EnglishTexts.h - the built-in English texts of the plan format, for the plan tests and the
// plan fuzz target alike.
#pragma once

#include "plan/PlanTexts.h"

const PlanTexts& EnglishTexts();
