// PlanWriterLoop.cpp - the writer program of the killed-writer test: writes the versions of
// the test plan one after the other with the plan writer, reporting each version on its
// standard output once it is written. Usage: plan_writer_loop FIRST COUNT (COUNT 0: until
// killed).
#include <cstdio>
#include <cstdlib>

#include "plan/PlanWriter.h"
#include "tests/plan/EnglishTexts.h"
#include "tests/plan/PlanVersions.h"

int main(int argc, char** argv) {
  if (argc != 3)
    return 2;
  const long first = std::strtol(argv[1], nullptr, 10);
  const long count = std::strtol(argv[2], nullptr, 10);
  for (long version = first; count == 0 || version < first + count; ++version) {
    SetPlanVersion(planModel, version);
    if (!WritePlanFile(planModel, EnglishTexts()).Ok())
      return 3;
    std::printf("%ld\n", version);
    std::fflush(stdout);
  }
  return 0;
}
