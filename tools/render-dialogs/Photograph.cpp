// Photograph.cpp - a real dialog shown, painted and announced for the photograph.
#include "tools/render-dialogs/Photograph.h"

#include <cstdio>

#include "tests/testing/DialogScript.h"
#include "toolkit/ResourceModule.h"

void Photograph(const char* name, Dialog& dialog) {
  DialogScript script(60000);
  int ticks = 0;
  // Each Then waits until its test is true, so the counting below starts only once the dialog is
  // visible.
  script.Then([&] { return dialog.GetSafeHwnd() && IsWindowVisible(dialog.GetSafeHwnd()); })
      .Then([&] {
        // Wine hands the painted surface to the X server while the loop runs.
        return ++ticks > 20;
      })
      .Do([&] {
        HWND w = dialog.GetSafeHwnd();
        SetWindowPos(w, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE);
        RedrawWindow(w, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        // The count is reset so that the next wait gives another 20 rounds after the redraw.
        ticks = 0;
      })
      .Then([&] { return ++ticks > 20; })
      .Do([&] {
        RECT r;
        GetWindowRect(dialog.GetSafeHwnd(), &r);
        std::printf("VIEW %s %ld %ld %ld %ld\n", name, r.left, r.top, r.right, r.bottom);
        std::fflush(stdout);
        char line[64];
        // End of input counts the same as a line, so the dialog is still closed.
        if (!std::fgets(line, sizeof line, stdin))
          line[0] = '\0';
        // Cancel ends DoModal, which returns only after this step.
        PostMessageA(dialog.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
      });
  // The script is started before DoModal, which blocks until the dialog closes.
  script.Start();
  dialog.DoModal();
}

bool UseLanguage(const char* path) {
  // Common controls are set up even for the built-in texts, before any dialog is made.
  InitCommonControlsOnce();
  if (!path)
    return true;
  HMODULE language = LoadLibraryA(path);
  if (!language) {
    std::fprintf(stderr, "cannot load %s (error %lu)\n", path, GetLastError());
    return false;
  }
  // The library is kept loaded, since it stays the source of texts and layouts.
  SetResourceModule(language);
  return true;
}
