// PlanModeCases.h - the command-line cases shared by the portable and the start-up tests.
#pragma once
#include "resources/resource.h"

#include <string>
#include <vector>

struct PlanModeCase {
  std::vector<std::string> arguments;
  int planMode;
  const char* commandArg; // as start-up leaves it (lower-cased in modes 3 to 5)
  const char* schedulePlan;
  const char* weekPlan;
  unsigned refusal; // string id of the refusal, 0 when taken
};

inline const std::vector<PlanModeCase>& PlanModeCases() {
  static const std::vector<PlanModeCase> cases = {
      {{}, 0, "", "", "", 0},
      {{"SC=Desk"}, 1, "SC=Desk", "AA_Desk.ZTH", "AA_Desk.ZTW", 0},
      {{"AA=Desk"}, 1, "AA=Desk", "AA_Desk.ZTH", "AA_Desk.ZTW", 0},
      {{"ZTA=Desk"}, 2, "ZTA=Desk", "ZTA_Desk.ZTH", "ZTA_Desk.ZTW", 0},
      {{"Desk.ZTW"}, 3, "desk.ztw", "", "desk.ztw", 0},
      {{"Desk.zth"}, 4, "desk.zth", "desk.zth", "", 0},
      {{"Desk"}, 5, "desk", "desk.ZTH", "desk.ZTW", 0},
      // The prefixes are case-sensitive: a lower-case one is part of a plain name.
      {{"sc=Desk"}, 5, "sc=desk", "sc=desk.ZTH", "sc=desk.ZTW", 0},
      {{"zta=Desk"}, 5, "zta=desk", "zta=desk.ZTH", "zta=desk.ZTW", 0},
      // A prefix anywhere counts; the name is the argument without its first three characters.
      {{"xSC=Desk"}, 1, "xSC=Desk", "AA_=Desk.ZTH", "AA_=Desk.ZTW", 0},
      // "AA=" is tested before "ZTA=".
      {{"ZTAA=x"}, 1, "ZTAA=x", "AA_A=x.ZTH", "AA_A=x.ZTW", 0},
      // Switches are skipped; the first other argument is the plan argument.
      {{"/x", "-y", "Desk", "Other"}, 5, "desk", "desk.ZTH", "desk.ZTW", 0},
      {{"/x"}, 0, "", "", "", 0},
      // Capacities: the longest names taken, one more refused.
      {{"SC=abcdefghijk"}, 1, "SC=abcdefghijk", "AA_abcdefghijk.ZTH", "AA_abcdefghijk.ZTW", 0},
      {{"SC=abcdefghijkl"}, 0, "SC=abcdefghijkl", "", "", IDS_PREFIX_NAME_TOO_LONG},
      {{"ZTA=abcdefghijk"}, 2, "ZTA=abcdefghijk", "ZTA_abcdefghijk.ZTH", "ZTA_abcdefghijk.ZTW", 0},
      {{"ZTA=abcdefghijkl"}, 0, "ZTA=abcdefghijkl", "", "", IDS_PREFIX_NAME_TOO_LONG},
      {{"ABCDEFGHIJKLMNO.ZTW"}, 3, "abcdefghijklmno.ztw", "", "abcdefghijklmno.ztw", 0},
      {{"abcdefghijklmnop.zth"}, 0, "abcdefghijklmnop.zth", "", "", IDS_PLAN_FILE_NAME_TOO_LONG},
      {{"abcdefghijklmno"}, 5, "abcdefghijklmno", "abcdefghijklmno.ZTH", "abcdefghijklmno.ZTW", 0},
      {{"abcdefghijklmnop"}, 0, "abcdefghijklmnop", "", "", IDS_PLAN_NAME_TOO_LONG},
      {{std::string(39, 'x') + "SC="}, 0, "", "", "", IDS_ARGUMENT_TOO_LONG},
      {{std::string(40, 'd')}, 0, "", "", "", IDS_ARGUMENT_TOO_LONG},
  };
  return cases;
}
