// StartupTest.cpp - the start-up driving the real main window: plan modes, refusals and the
// language choice.
#include "app/CSchedulerApp.h"
#include "app/CSchedulerDlg.h"
#include "app/PlanArgument.h"
#include "app/SchedulerValues.h"
#include "plan/PlanModel.h"
#include "resources/resource.h"
#include "tests/app/AppFixture.h"
#include "tests/app/PlanModeCases.h"
#include "tests/testing/DialogScript.h"
#include "tests/testing/ScriptedPresenter.h"
#include "toolkit/ResourceModule.h"
#include "toolkit/Text.h"

#include <functional>

namespace {

class Startup : public AppFixture {
protected:
  // Runs the start-up with `arguments`; `inside` runs once the main window shows, which is
  // then left with Exit. Returns whether the main window showed.
  bool Start(const std::vector<std::string>& arguments,
             const std::function<void(CSchedulerDlg&)>& inside = nullptr) {
    app = std::make_unique<CSchedulerApp>();
    app->SetArguments(arguments);
    bool shown = false;
    DialogScript script(5000);
    script
        .Then([&] {
          return app->MainWindow() && app->MainWindow()->GetSafeHwnd() &&
                 IsWindowVisible(app->MainWindow()->GetSafeHwnd());
        })
        .Do([&] {
          shown = true;
          auto& window = static_cast<CSchedulerDlg&>(*app->MainWindow());
          if (inside)
            inside(window);
          Click(window.GetSafeHwnd(), IDOK);
        });
    script.Start();
    EXPECT_FALSE(app->InitInstance());
    EXPECT_FALSE(script.TimedOut()) << script.Failure();
    EXPECT_EQ(app->MainWindow(), nullptr);
    return shown;
  }

  std::unique_ptr<CSchedulerApp> app;
};

TEST_F(Startup, PlanModesNameThePlansOfTheMainWindow) {
  for (const PlanModeCase& c : PlanModeCases()) {
    std::string shown = c.arguments.empty() ? "(none)" : c.arguments.back();
    SCOPED_TRACE(shown);
    ResetSchedulerValues();
    ResetPlanModel();
    ScriptedPresenter boxes;
    // The named plans exist, so that the opening neither asks nor offers to create them.
    for (const char* plan : {c.weekPlan, c.schedulePlan}) {
      if (c.planMode > 0 && !c.refusal && *plan)
        work.Write(plan, "");
    }
    bool opened = Start(c.arguments);
    EXPECT_EQ(planMode, c.planMode);
    if (c.refusal) {
      // Refused: the warning names the argument, and the program ends without a window.
      EXPECT_FALSE(opened);
      EXPECT_STREQ(commandArg, "");
      ASSERT_EQ(boxes.Boxes().size(), 1u);
      std::string argument = FindPlanArgument(c.arguments);
      if (c.refusal != IDS_ARGUMENT_TOO_LONG)
        argument = c.commandArg;
      EXPECT_EQ(boxes.Boxes()[0].text, FormatText(c.refusal, argument));
      EXPECT_NE(boxes.Boxes()[0].text.find(argument), std::string::npos);
      EXPECT_EQ(boxes.Boxes()[0].caption, "Error !");
      EXPECT_EQ(ScriptedPresenter::Icon(boxes.Boxes()[0]), static_cast<UINT>(MB_ICONEXCLAMATION));
      continue;
    }
    EXPECT_TRUE(opened);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_STREQ(commandArg, c.commandArg);
    // The opening keeps the named plans and makes the week plan current when there is one.
    // (The members that brought them follow the selectors once a selector has the focus.)
    EXPECT_STREQ(startSchedulePlan, c.schedulePlan);
    EXPECT_STREQ(startWeekPlan, c.weekPlan);
    EXPECT_EQ(weekPlanActive, c.planMode && *c.weekPlan ? 1 : 0);
    for (const char* plan : {c.weekPlan, c.schedulePlan}) {
      if (*plan)
        DeleteFileA(plan);
    }
  }
  // The refusal texts differ from each other and name their limits.
  EXPECT_NE(LoadText(IDS_PREFIX_NAME_TOO_LONG).find("11"), std::string::npos);
  EXPECT_NE(LoadText(IDS_PLAN_FILE_NAME_TOO_LONG).find("19"), std::string::npos);
  EXPECT_NE(LoadText(IDS_PLAN_NAME_TOO_LONG).find("15"), std::string::npos);
  EXPECT_NE(LoadText(IDS_ARGUMENT_TOO_LONG).find("39"), std::string::npos);
}

// The English texts the checks below compare with.
const char* const kTitle = "Quorvane Scheduler";
const char* const kAboutEntry = "Inf&o \xFC"
                                "ber ztsched...";

// The text of the system menu's entry `id`.
std::string SystemMenuEntry(HWND window, unsigned id) {
  HMENU menu = GetSystemMenu(window, FALSE);
  char text[128] = "";
  GetMenuStringA(menu, id, text, sizeof text, MF_BYCOMMAND);
  return text;
}

TEST_F(Startup, LanguageLibraryThatCannotBeLoadedIsReportedAndEnglishStays) {
  struct Case {
    const char* value; // DefaultLanguage, nullptr for no zarozev.ini at all
    const char* message;
  } cases[] = {
      {"FR", "Failed to open resource DLL sched_fr.dll !"},
      {"DT", "Failed to open resource DLL sched_dt.dll !"},
      // Compared exactly: other values choose no library and say nothing.
      {"dt", nullptr},
      {"fr", nullptr},
      {"DE", nullptr},
      {"", nullptr},
      {nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(no profile)");
    DeleteFileA(profiles.File("zarozev.ini").c_str());
    if (c.value)
      WriteProfile("zarozev.ini", "Config", "DefaultLanguage", c.value);
    ScriptedPresenter boxes;
    std::string caption, entry;
    EXPECT_TRUE(Start({}, [&](CSchedulerDlg& window) {
      caption = WindowText(window.GetSafeHwnd());
      entry = SystemMenuEntry(window.GetSafeHwnd(), IDM_ABOUT);
    }));
    EXPECT_EQ(app->m_resourceDll, nullptr);
    EXPECT_EQ(caption, kTitle);
    EXPECT_EQ(entry, kAboutEntry);
    if (!c.message) {
      EXPECT_TRUE(boxes.Boxes().empty());
      continue;
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const MessageRequest& box = boxes.Boxes()[0];
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.caption, "Error !");
    EXPECT_EQ(ScriptedPresenter::Icon(box), static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(ScriptedPresenter::Buttons(box), static_cast<UINT>(MB_OK));
  }
}

#if defined(ZT_SCHED_DT_DLL) && defined(ZT_SCHED_FR_DLL)
TEST_F(Startup, LanguageLibraryGivesTheTextsAndLayouts) {
  // The libraries lie in the working directory, where the program finds them.
  ASSERT_TRUE(
      CopyFileA(WindowsPath(ZT_SCHED_DT_DLL).c_str(), work.File("sched_dt.dll").c_str(), FALSE));
  ASSERT_TRUE(
      CopyFileA(WindowsPath(ZT_SCHED_FR_DLL).c_str(), work.File("sched_fr.dll").c_str(), FALSE));
  for (const char* language : {"DT", "FR"}) {
    SCOPED_TRACE(language);
    WriteProfile("zarozev.ini", "Config", "DefaultLanguage", language);
    ScriptedPresenter boxes;
    std::string caption, entry, expectedTitle, expectedEntry, exitText, overview, expectedOverview;
    EXPECT_TRUE(Start({}, [&](CSchedulerDlg& window) {
      caption = WindowText(window.GetSafeHwnd());
      entry = SystemMenuEntry(window.GetSafeHwnd(), IDM_ABOUT);
      overview = SystemMenuEntry(window.GetSafeHwnd(), IDM_OVERVIEW);
      expectedOverview = LoadText(IDS_OVERVIEW_MENU);
      exitText = ItemText(window.GetSafeHwnd(), IDOK);
      expectedTitle = LoadText(IDS_APP_TITLE);
      expectedEntry = LoadText(IDS_ABOUT_MENU);
      EXPECT_EQ(ResourceModule(), app->m_resourceDll);
    }));
    EXPECT_TRUE(boxes.Boxes().empty());
    ASSERT_NE(app->m_resourceDll, nullptr);
    EXPECT_EQ(caption, expectedTitle);
    EXPECT_EQ(entry, expectedEntry);
    EXPECT_EQ(overview, expectedOverview);
    EXPECT_NE(overview, "Plan overview...");
    EXPECT_NE(exitText, "Exit");

    // A refusal speaks the chosen language as well.
    ScriptedPresenter refusal;
    EXPECT_FALSE(Start({"SC=abcdefghijkl"}));
    std::string expected = FormatText(IDS_PREFIX_NAME_TOO_LONG, "SC=abcdefghijkl");
    ASSERT_EQ(refusal.Boxes().size(), 1u);
    EXPECT_EQ(refusal.Boxes()[0].text, expected);
    EXPECT_EQ(refusal.Boxes()[0].caption, LoadText(IDS_ERROR_CAPTION));
    EXPECT_NE(LoadText(IDS_ERROR_CAPTION), "");
    // Ending the application gives the built-in texts back.
    app.reset();
    EXPECT_NE(FormatText(IDS_PREFIX_NAME_TOO_LONG, "SC=abcdefghijkl"), expected);
    EXPECT_EQ(ResourceModule(), GetModuleHandleA(nullptr));
  }
}
#endif

} // namespace
