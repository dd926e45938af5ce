// PlanArgumentTest.cpp - the plan-mode rules of the command line, without windows.
#include "app/PlanArgument.h"
#include "tests/app/PlanModeCases.h"

#include <gtest/gtest.h>

namespace {

TEST(PlanArgument, ModesNamesAndRefusals) {
  for (const PlanModeCase& c : PlanModeCases()) {
    std::string argument = FindPlanArgument(c.arguments);
    PlanArgument plan = ParsePlanArgument(argument);
    SCOPED_TRACE(argument);
    EXPECT_EQ(plan.refusal, c.refusal);
    EXPECT_EQ(plan.planMode, c.planMode);
    EXPECT_EQ(plan.schedulePlan, c.schedulePlan);
    EXPECT_EQ(plan.weekPlan, c.weekPlan);
    if (c.refusal != IDS_ARGUMENT_TOO_LONG) {
      EXPECT_EQ(plan.commandArg, c.commandArg);
    }
    // Whatever is taken fits the buffers it is handed to.
    EXPECT_LE(plan.schedulePlan.size(), kPlanFileNameLength);
    EXPECT_LE(plan.weekPlan.size(), kPlanFileNameLength);
  }
}

} // namespace
