// CSchedulerApp.cpp - the start-up.
#include "app/CSchedulerApp.h"

#include "app/CSchedulerDlg.h"
#include "app/PlanArgument.h"
#include "app/ProgramBoxes.h"
#include "app/SchedulerValues.h"
#include "plan/PlanModel.h"
#include "platform/TextTools.h"
#include "resources/resource.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Profile.h"
#include "toolkit/ResourceModule.h"
#include "toolkit/Text.h"

CSchedulerApp::~CSchedulerApp() {
  if (m_resourceDll) {
    // The module is reset before the library is freed, so that no later text load reaches a freed
    // library.
    SetResourceModule(nullptr);
    FreeLibrary(m_resourceDll);
  }
}

const char* CSchedulerApp::LoadLanguage() {
  static const struct {
    const char* value;
    const char* library;
  } languages[] = {{"DT", "sched_dt.dll"}, {"FR", "sched_fr.dll"}};
  // The value must match DT or FR exactly; any other, the empty default included, keeps the
  // built-in resources.
  std::string language = ReadProfileText("zarozev.ini", "Config", "DefaultLanguage", "", 80);
  for (const auto& choice : languages) {
    if (language != choice.value)
      continue;
    m_resourceDll = LoadLibraryA(choice.library);
    // A failed load returns its library name for the warning. The two values differ, so at most
    // one library is tried.
    if (!m_resourceDll)
      return choice.library;
    SetResourceModule(m_resourceDll);
  }
  return nullptr;
}

bool CSchedulerApp::InitInstance() {
  PlanArgument plan = ParsePlanArgument(FindPlanArgument(Arguments()));
  // commandArg is taken only from an accepted argument; a refused one is still named in the
  // message below.
  if (!plan.refusal)
    CopyText(commandArg, plan.commandArg);
  planMode = plan.planMode;
  // The captions follow the language; a library that fails is named under the built-in ones.
  const char* missingLibrary = LoadLanguage();
  SetUpProgramBoxes();
  if (missingLibrary)
    ShowWarning(FormatText(IDS_RESOURCE_DLL_FAILED, missingLibrary), errorCaption);
  Enable3dControls();
  // Refused after the language is chosen, so the message speaks the user's language.
  if (plan.refusal) {
    ShowWarning(FormatText(plan.refusal, plan.commandArg), errorCaption);
    return false;
  }
  std::string title = LoadText(IDS_APP_TITLE);
  // One copy runs at a time, found by the window title; an empty title skips the check.
  if (HWND running = title.empty() ? nullptr : FindWindowA(nullptr, title.c_str())) {
    SetForegroundWindow(running);
    return false;
  }
  CSchedulerDlg dialog;
  m_mainWindow = &dialog;
  // Plan names from the command line are set before DoModal, so the opening exchange and
  // TakeStartPlans find them.
  if (planMode > 0) {
    dialog.m_schedulePlan = plan.schedulePlan;
    dialog.m_weekPlan = plan.weekPlan;
  }
  dialog.DoModal();
  m_mainWindow = nullptr;
  return false;
}
