// overview_views.cpp - shows the plan overview window for the demo plans office.ztw and
// office.zth (read from the working directory) for render-dialogs.sh to photograph.
#include <cstdio>
#include <cstring>

#include "app/COverviewWnd.h"
#include "plan/PlanModel.h"
#include "plan/PlanReader.h"
#include "tools/render-dialogs/Photograph.h"

namespace {

class NoSink : public PlanReadSink {
public:
  void OnDefaultAction(const DefaultActionView&) override {}
  void OnEntry(int) override {}
};

// Lets Wine paint and hand the surface to the X server.
void PumpFor(DWORD milliseconds) {
  DWORD until = GetTickCount() + milliseconds;
  while (GetTickCount() < until) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    Sleep(20);
  }
}

} // namespace

int main(int argc, char** argv) {
  if (!UseLanguage(argc > 1 ? argv[1] : nullptr))
    return 1;
  const struct {
    const char* name;
    const char* file;
    int weekPlan;
  } views[] = {{"overview-week", "office.ztw", 1}, {"overview-schedule", "office.zth", 0}};
  for (const auto& view : views) {
    std::strcpy(planPath, view.file);
    weekPlanActive = view.weekPlan;
    NoSink sink;
    LoadPlanFile(planModel, view.weekPlan != 0, ReadSettings{}, sink);
    planOverview.Open(nullptr);
    planOverview.Refresh();
    HWND w = planOverview.GetSafeHwnd();
    SetWindowPos(w, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE);
    PumpFor(2500);
    RECT r;
    GetWindowRect(w, &r);
    std::printf("VIEW %s %ld %ld %ld %ld\n", view.name, r.left, r.top, r.right, r.bottom);
    std::fflush(stdout);
    char line[64];
    if (!std::fgets(line, sizeof line, stdin))
      line[0] = '\0';
  }
  std::printf("DONE\n");
  std::fflush(stdout);
  // The script closes our input when it has taken the pictures.
  char rest[64];
  while (std::fgets(rest, sizeof rest, stdin)) {
  }
  return 0;
}
