// DialogTest.cpp - leaving a dialog (OK, Enter, Escape, close box), nested dialogs, layouts
// from a language library, message boxes and the test script's own time-out.
#include "tests/testing/DialogScript.h"
#include "tests/testing/ScriptedPresenter.h"
#include "tests/toolkit/ExchangeDialog.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/ResourceModule.h"

#include <gtest/gtest.h>

namespace {

// How the user leaves, and whether the typed text reaches the member.
struct Leaving {
  const char* name;
  std::function<void(HWND)> act;
  // What DoModal must return for this way of leaving.
  INT_PTR result;
  // Whether m_text ends up as "new" rather than staying "old".
  bool exchanged;
};

TEST(Dialog, LeavingRunsTheExchangeOnlyForOk) {
  Leaving ways[] = {
      {"OK button", [](HWND w) { Click(w, IDOK); }, IDOK, true},
      {"Enter in a field",
       [](HWND w) { PostMessageA(GetDlgItem(w, IDC_TEXT), WM_KEYDOWN, VK_RETURN, 0); }, IDOK, true},
      {"Cancel button", [](HWND w) { Click(w, IDCANCEL); }, IDCANCEL, false},
      {"Escape", [](HWND w) { PostMessageA(GetDlgItem(w, IDC_TEXT), WM_KEYDOWN, VK_ESCAPE, 0); },
       IDCANCEL, false},
      {"close box", [](HWND w) { PostMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL, false},
  };
  // Each way gets a new dialog and script, since the dialog window is gone once DoModal returns,
  // as the last check shows.
  for (const Leaving& way : ways) {
    ExchangeDialog d;
    d.m_text = "old";
    DialogScript script;
    script.Then([&] { return d.GetSafeHwnd() != nullptr; }).Do([&] {
      SetItemText(d.GetSafeHwnd(), IDC_TEXT, "new");
      // Focus sits in the text field, as when the user presses Enter or Escape there.
      SetFocus(GetDlgItem(d.GetSafeHwnd(), IDC_TEXT));
      way.act(d.GetSafeHwnd());
    });
    script.Start();
    EXPECT_EQ(d.DoModal(), way.result) << way.name;
    EXPECT_FALSE(script.TimedOut()) << way.name << ": " << script.Failure();
    EXPECT_EQ(d.m_text, way.exchanged ? "new" : "old") << way.name;
    EXPECT_EQ(d.GetSafeHwnd(), nullptr) << way.name;
  }
}

TEST(Dialog, ScriptReachesANestedDialogAndReturnsToTheOuterOne) {
  ExchangeDialog outer;
  INT_PTR innerResult = 0;
  HWND innerOwner = nullptr;
  // onInner runs from the outer dialog's command handler. The inner DoModal therefore runs while
  // the outer one is still in its own modal loop, and the script must look up the inner dialog by
  // its caption.
  outer.onInner = [&] {
    Dialog inner(IDD_TEST_INNER, outer.GetSafeHwnd());
    innerResult = inner.DoModal();
  };
  DialogScript script;
  HWND inner = nullptr;
  script.Then([&] { return outer.GetSafeHwnd() != nullptr; })
      .Do([&] { Click(outer.GetSafeHwnd(), IDC_OPEN_INNER); })
      .Then([&] { return (inner = FindDialog("Inner test")) != nullptr; })
      .Do([&] {
        EXPECT_EQ(ActiveDialog(), inner);
        // The owner stays disabled while the inner dialog is up.
        EXPECT_FALSE(IsWindowEnabled(outer.GetSafeHwnd()));
        innerOwner = GetWindow(inner, GW_OWNER);
        Click(inner, IDOK);
      })
      .Then([&] { return ActiveDialog() == outer.GetSafeHwnd(); })
      .Do([&] { Click(outer.GetSafeHwnd(), IDCANCEL); });
  script.Start();
  EXPECT_EQ(outer.DoModal(), IDCANCEL);
  EXPECT_FALSE(script.TimedOut()) << script.Failure();
  EXPECT_EQ(innerResult, IDOK);
  EXPECT_NE(innerOwner, nullptr);
}

TEST(Dialog, LayoutComesFromTheLanguageLibraryElseFromTheExecutable) {
  HMODULE library = LoadLibraryA("zttoolkit_testlang.dll");
  ASSERT_NE(library, nullptr);
  // The expectations show that the library's IDD_TEST_INNER carries "Innerer Test".
  // IDD_TEST_BUILTIN_ONLY is missing from the library, so the executable's layout is used.
  SetResourceModule(library);
  struct Case {
    UINT id;
    const char* caption;
  } cases[] = {{IDD_TEST_INNER, "Innerer Test"}, {IDD_TEST_BUILTIN_ONLY, "Built-in only"}};
  for (const Case& c : cases) {
    Dialog d(c.id);
    std::string caption;
    DialogScript script;
    script.Then([&] { return d.GetSafeHwnd() != nullptr; }).Do([&] {
      caption = WindowText(d.GetSafeHwnd());
      Click(d.GetSafeHwnd(), IDOK);
    });
    script.Start();
    EXPECT_EQ(d.DoModal(), IDOK) << c.id;
    EXPECT_EQ(caption, c.caption);
  }
  // The module is reset before FreeLibrary so no later lookup goes to the unloaded library.
  SetResourceModule(nullptr);
  FreeLibrary(library);
}

TEST(Dialog, MissingLayoutFailsWithoutOpening) {
  Dialog d(4242);
  // Nothing opens, so no script is needed to close it.
  EXPECT_EQ(d.DoModal(), -1);
}

TEST(MessageBoxes, WarningAndQuestionAskForTheRightBox) {
  ScriptedPresenter boxes;
  // There are three answers for five boxes, so the last two take the default, which the third
  // argument of AskYesNo picks. Passing true gives MB_DEFBUTTON2 and so IDNO (false); passing
  // false gives the first button, IDYES (true).
  boxes.Answer(IDOK).Answer(IDYES).Answer(IDNO);
  ShowWarning("careful", "Error !");
  EXPECT_TRUE(AskYesNo("go on?", "Please confirm ...", false));
  EXPECT_FALSE(AskYesNo("really?", "Please confirm ...", true));
  // No answer left: the box's default button, as Enter would choose.
  EXPECT_FALSE(AskYesNo("again?", "Please confirm ...", true));
  EXPECT_TRUE(AskYesNo("again?", "Please confirm ...", false));
  ASSERT_EQ(boxes.Boxes().size(), 5u);
  const auto& b = boxes.Boxes();
  EXPECT_EQ(b[0].text, "careful");
  EXPECT_EQ(b[0].caption, "Error !");
  EXPECT_EQ(ScriptedPresenter::Buttons(b[0]), static_cast<UINT>(MB_OK));
  EXPECT_EQ(ScriptedPresenter::Icon(b[0]), static_cast<UINT>(MB_ICONEXCLAMATION));
  EXPECT_EQ(ScriptedPresenter::Buttons(b[1]), static_cast<UINT>(MB_YESNO));
  EXPECT_EQ(ScriptedPresenter::Icon(b[1]), static_cast<UINT>(MB_ICONQUESTION));
  EXPECT_EQ(ScriptedPresenter::DefaultButton(b[1]), static_cast<UINT>(MB_DEFBUTTON1));
  EXPECT_EQ(ScriptedPresenter::DefaultButton(b[2]), static_cast<UINT>(MB_DEFBUTTON2));
  EXPECT_EQ(b[1].caption, "Please confirm ...");
}

// Without a ScriptedPresenter the real system box appears, and the script finds it by its caption.
TEST(MessageBoxes, DefaultPresenterShowsARealBoxOwnedByTheActiveWindow) {
  ExchangeDialog d;
  bool answer = true;
  HWND owner = nullptr;
  std::string text, caption;
  bool noIsDefault = false;
  HWND dialogWindow = nullptr;
  d.onInner = [&] {
    dialogWindow = d.GetSafeHwnd();
    answer = AskYesNo("Delete it?", "Please confirm ...", true);
  };
  DialogScript script;
  HWND box = nullptr;
  script.Then([&] { return d.GetSafeHwnd() != nullptr; })
      .Do([&] { Click(d.GetSafeHwnd(), IDC_OPEN_INNER); })
      .Then([&] { return (box = FindDialog("Please confirm ...")) != nullptr; })
      .Do([&] {
        text = ItemText(box, 0xFFFF);
        caption = WindowText(box);
        owner = GetWindow(box, GW_OWNER);
        // The low four bits of a button's style hold its type, so this tells whether No is the
        // default button.
        noIsDefault =
            (GetWindowLongPtrA(GetDlgItem(box, IDNO), GWL_STYLE) & 0xF) == BS_DEFPUSHBUTTON;
        Click(box, IDYES);
      })
      .Then([&] { return ActiveDialog() == d.GetSafeHwnd(); })
      .Do([&] { Click(d.GetSafeHwnd(), IDCANCEL); });
  script.Start();
  d.DoModal();
  EXPECT_FALSE(script.TimedOut()) << script.Failure();
  EXPECT_TRUE(answer);
  EXPECT_EQ(text, "Delete it?");
  EXPECT_EQ(caption, "Please confirm ...");
  EXPECT_NE(owner, nullptr);
  // The box is owned by the dialog that was active when AskYesNo ran.
  EXPECT_EQ(owner, dialogWindow);
  EXPECT_TRUE(noIsDefault);
}

TEST(DialogScript, TimeOutCancelsTheDialogAndSaysWhere) {
  ExchangeDialog d;
  // With a time-out of 300, the second step never holds, so the script cancels the dialog and
  // names the step it waited on, counting steps from 1.
  DialogScript script(300);
  script.Then([] { return true; }).Then([] { return false; });
  script.Start();
  EXPECT_EQ(d.DoModal(), IDCANCEL);
  EXPECT_TRUE(script.TimedOut());
  EXPECT_EQ(script.Failure(), "timed out at step 2 of 2");
}

} // namespace
