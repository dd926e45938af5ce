// App.cpp - running the application object.
#include "toolkit/App.h"

#include "toolkit/Dialog.h"

#include <windows.h>

#include <cstdlib>

std::vector<std::string> ProcessArguments() {
  std::vector<std::string> arguments;
  // Starting at 1 skips the program name in the C runtime's __argc/__argv.
  for (int i = 1; i < __argc; ++i)
    arguments.emplace_back(__argv[i]);
  return arguments;
}

int App::Run() {
  m_arguments = ProcessArguments();
  if (!InitInstance())
    return 0;
  MSG message;
  // GetMessageA returns 0 for WM_QUIT and -1 on error; both end the loop. WM_QUIT's wParam becomes
  // the exit code.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}

void App::Enable3dControls() {
  InitCommonControlsOnce();
}
