// CSchedulerApp.h - the application object: command line, language, single instance, and the
// modal run of the main window.
#pragma once
#include "toolkit/App.h"

#include <windows.h>

class CSchedulerApp : public App {
public:
  CSchedulerApp() = default;
  ~CSchedulerApp() override;

  // Runs the whole program and returns false, so that it ends when the main window closes.
  bool InitInstance() override;

  HINSTANCE m_resourceDll = nullptr; // the loaded language library, or null

private:
  // Loads the language library the profile names; returns its name when it cannot be loaded.
  const char* LoadLanguage();
};
