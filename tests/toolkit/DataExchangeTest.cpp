// DataExchangeTest.cpp - each exchange kind both ways on a real dialog, and the integer message.
#include "tests/testing/DialogScript.h"
#include "tests/testing/ScriptedPresenter.h"
#include "tests/toolkit/ExchangeDialog.h"

#include <gtest/gtest.h>

namespace {

// Opens `dialog`, runs `body` inside it once it shows, then cancels it.
void WhileOpen(ExchangeDialog& dialog, const std::function<void(HWND)>& body) {
  // The first step waits until the dialog is shown, not just created, so the body runs on a
  // visible dialog.
  DialogScript script;
  script.Then([&] { return dialog.GetSafeHwnd() && IsWindowVisible(dialog.GetSafeHwnd()); })
      .Do([&] { body(dialog.GetSafeHwnd()); })
      .Do([&] { Click(dialog.GetSafeHwnd(), IDCANCEL); });
  script.Start();
  // The script's last step clicks Cancel, so any other result means the body or the wait went
  // wrong.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_FALSE(script.TimedOut()) << script.Failure();
}

bool Checked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

TEST(DataExchange, OpeningPutsEveryMemberIntoItsControl) {
  ExchangeDialog d;
  d.m_text = "hello";
  d.m_number = -42;
  d.m_listChoice = "BE";   // prefix of "beta" and "Beta2": the first row wins
  d.m_editChoice = "zeta"; // no row: goes into the edit field
  d.m_radio = 1;
  d.m_check = BST_CHECKED;
  WhileOpen(d, [&](HWND w) {
    EXPECT_EQ(ItemText(w, IDC_TEXT), "hello");
    EXPECT_EQ(ItemText(w, IDC_NUMBER), "-42");
    // The expectations take the rows as Alpha, beta, Beta2, gamma rather than in the order
    // OnInitDialog adds them, so "BE" first meets "beta" at row 1.
    EXPECT_EQ(d.m_listCombo.GetCurSel(), 1);
    EXPECT_EQ(d.m_listCombo.GetLBText(1), "beta");
    // No row is selected, yet the edit field still shows the member.
    EXPECT_EQ(d.m_editCombo.GetCurSel(), CB_ERR);
    EXPECT_EQ(d.m_editCombo.GetText(), "zeta");
    // Group order A, B, C although B has the highest id.
    EXPECT_FALSE(Checked(w, IDC_RADIO_A));
    EXPECT_TRUE(Checked(w, IDC_RADIO_B));
    EXPECT_FALSE(Checked(w, IDC_RADIO_C));
    EXPECT_TRUE(Checked(w, IDC_CHECK));
  });
}

// The cases run in order on one open dialog, so a case without a match sees the selection the one
// before it left: "delta" keeps row 0, which "alpha" chose.
TEST(DataExchange, ComboTextToWindowMatchesPrefixIgnoringCaseElseKeepsTheSelection) {
  ExchangeDialog d;
  WhileOpen(d, [&](HWND w) {
    struct Case {
      const char* value;
      int listRow;          // selected row of the drop-down list afterwards
      int editRow;          // selected row of the combo with an edit field
      const char* editText; // what that combo's edit field shows
    } cases[] = {
        {"GAM", 3, 3, "gamma"},
        {"beta2", 2, 2, "Beta2"},
        {"alpha", 0, 0, "Alpha"},
        // No row begins with it: both selections stay; only the edit field takes the text.
        {"delta", 0, 0, "delta"},
        {"Alphabet", 0, 0, "Alphabet"},
        // Every row begins with the empty text.
        {"", 0, 0, "Alpha"},
    };
    for (const Case& c : cases) {
      d.m_listChoice = c.value;
      d.m_editChoice = c.value;
      ASSERT_TRUE(d.UpdateData(false));
      EXPECT_EQ(d.m_listCombo.GetCurSel(), c.listRow) << c.value;
      // The drop-down list can show only a row's text, so after "delta" it still reads "Alpha"
      // while the edit combo reads "delta".
      EXPECT_EQ(d.m_listCombo.GetText(), d.m_listCombo.GetLBText(c.listRow)) << c.value;
      EXPECT_EQ(d.m_editCombo.GetCurSel(), c.editRow) << c.value;
      EXPECT_EQ(d.m_editCombo.GetText(), c.editText) << c.value;
    }
    (void)w;
  });
}

// Each case sets the selection directly, exchanges to the window, then reads it back. For example,
// {3, "beta2"} moves row 3 to row 2 and reads back "Beta2", while {1, "delta"} keeps row 1 and
// reads back "beta".
TEST(DataExchange, ListChoiceLeavesTheSelectionForAnEmptyValue) {
  ExchangeDialog d;
  WhileOpen(d, [&](HWND w) {
    struct Case {
      int selectedBefore; // CB_ERR: none
      const char* value;
      int selectedAfter;
    } cases[] = {
        {CB_ERR, "", CB_ERR}, {2, "", 2},      {CB_ERR, "GAM", 3},
        {3, "beta2", 2},      {1, "delta", 1}, {CB_ERR, "delta", CB_ERR},
    };
    for (const Case& c : cases) {
      d.m_listCombo.SetCurSel(c.selectedBefore);
      std::string value = c.value;
      // A DataExchange made directly drives ListChoice alone, without the other bindings in
      // DoDataExchange.
      DataExchange toWindow(w, false);
      toWindow.ListChoice(IDC_LIST_COMBO, value);
      EXPECT_EQ(c.selectedAfter, d.m_listCombo.GetCurSel()) << c.value;
      DataExchange fromWindow(w, true);
      fromWindow.ListChoice(IDC_LIST_COMBO, value);
      // Reading back gives the selected row's text, or "" when nothing is selected.
      EXPECT_EQ(c.selectedAfter == CB_ERR ? "" : d.m_listCombo.GetLBText(c.selectedAfter), value)
          << c.value;
    }
  });
}

// A value of -1 checks none of the three radios; the check box follows value 1 only.
TEST(DataExchange, RadioAndCheckToWindow) {
  ExchangeDialog d;
  WhileOpen(d, [&](HWND w) {
    for (int value : {0, 1, 2, -1}) {
      d.m_radio = value;
      d.m_check = value == 1 ? BST_CHECKED : BST_UNCHECKED;
      ASSERT_TRUE(d.UpdateData(false));
      EXPECT_EQ(Checked(w, IDC_RADIO_A), value == 0) << value;
      EXPECT_EQ(Checked(w, IDC_RADIO_B), value == 1) << value;
      EXPECT_EQ(Checked(w, IDC_RADIO_C), value == 2) << value;
      EXPECT_EQ(Checked(w, IDC_CHECK), value == 1) << value;
    }
  });
}

TEST(DataExchange, FromWindowTakesWhatTheControlsShow) {
  ExchangeDialog d;
  DialogScript script;
  HWND w = nullptr;
  // Several steps and a close with OK are needed here, so the script is written out instead of
  // using WhileOpen; this first step waits only for the window to exist.
  script.Then([&] { return (w = d.GetSafeHwnd()) != nullptr; })
      .Do([&] {
        // Nothing chosen yet: no radio, no row of the list.
        SendDlgItemMessageA(w, IDC_LIST_COMBO, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        // A group with no checked radio reads back as -1, and a list without a selection reads
        // back as "".
        ASSERT_TRUE(d.UpdateData(true));
        EXPECT_EQ(d.m_radio, -1);
        EXPECT_EQ(d.m_listChoice, "");
      })
      .Do([&] {
        SetItemText(w, IDC_TEXT, "typed text");
        // The blanks around the digits are allowed, as the ParseInteger cases below show.
        SetItemText(w, IDC_NUMBER, "  1234 ");
        ChooseComboRow(w, IDC_LIST_COMBO, 2);
        SetDlgItemTextA(w, IDC_EDIT_COMBO, "free text");
        Click(w, IDC_RADIO_C);
        Click(w, IDC_CHECK);
        SetItemText(w, IDC_AFTER, "after");
      })
      .Do([&] {
        ASSERT_TRUE(d.UpdateData(true));
        EXPECT_EQ(d.m_text, "typed text");
        EXPECT_EQ(d.m_number, 1234);
        // Row 2, with the rows sorted as above, is "Beta2".
        EXPECT_EQ(d.m_listChoice, "Beta2");
        EXPECT_EQ(d.m_editChoice, "free text");
        EXPECT_EQ(d.m_radio, 2);
        EXPECT_EQ(d.m_check, BST_CHECKED);
        EXPECT_EQ(d.m_after, "after");
        // A row chosen in the combo with an edit field shows that row's text.
        ChooseComboRow(w, IDC_EDIT_COMBO, 0);
        Click(w, IDC_RADIO_B);
      })
      .Do([&] {
        ASSERT_TRUE(d.UpdateData(true));
        EXPECT_EQ(d.m_editChoice, "Alpha");
        EXPECT_EQ(d.m_radio, 1);
        // OK runs the exchange once more with valid fields, so DoModal gives IDOK.
        Click(w, IDOK);
      });
  script.Start();
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_FALSE(script.TimedOut()) << script.Failure();
}

TEST(DataExchange, FieldWithoutIntegerShowsTheMessageFocusesItAndStopsTheExchange) {
  SetIntegerMessage(IDS_TEST_INTEGER, IDS_TEST_ERROR);
  // Each text fails in a different way: empty, letters, a letter after digits, an inner blank, a
  // sign set apart from its digits, and two values past the int range, 2147483648 being one above
  // the largest.
  const char* bad[] = {"", "abc", "12a", "1 2", "- 5", "99999999999", "2147483648"};
  ExchangeDialog d;
  WhileOpen(d, [&](HWND w) {
    for (const char* text : bad) {
      // A fresh presenter per case makes Boxes() hold only that case's box; with no answer queued,
      // it takes the box's default, IDOK.
      ScriptedPresenter boxes;
      d.m_number = 5;
      d.m_text = "";
      d.m_after = "";
      SetItemText(w, IDC_TEXT, "before");
      SetItemText(w, IDC_NUMBER, text);
      SetItemText(w, IDC_AFTER, "after");
      // Focus starts elsewhere, so the check below shows that the failed exchange moved it to the
      // number field.
      SetFocus(GetDlgItem(w, IDC_TEXT));
      EXPECT_FALSE(d.UpdateData(true)) << text;
      ASSERT_EQ(boxes.Boxes().size(), 1u) << text;
      const MessageRequest& box = boxes.Boxes()[0];
      EXPECT_EQ(box.text, "Please enter an integer.");
      EXPECT_EQ(box.caption, "Error !");
      EXPECT_EQ(ScriptedPresenter::Icon(box), static_cast<UINT>(MB_ICONEXCLAMATION));
      EXPECT_EQ(ScriptedPresenter::Buttons(box), static_cast<UINT>(MB_OK));
      EXPECT_EQ(box.owner, w);
      EXPECT_EQ(GetFocus(), GetDlgItem(w, IDC_NUMBER)) << text;
      // Members before the field are taken, the field and those after it are not.
      EXPECT_EQ(d.m_text, "before");
      EXPECT_EQ(d.m_number, 5);
      EXPECT_EQ(d.m_after, "");
    }
  });
}

TEST(DataExchange, OkWithoutIntegerKeepsTheDialogOpen) {
  SetIntegerMessage(IDS_TEST_INTEGER, IDS_TEST_ERROR);
  // The presenter is made before the dialog and so outlives it, catching every box the two OK
  // clicks raise.
  ScriptedPresenter boxes;
  ExchangeDialog d;
  DialogScript script;
  HWND w = nullptr;
  script.Then([&] { return (w = d.GetSafeHwnd()) != nullptr; })
      .Do([&] {
        SetItemText(w, IDC_NUMBER, "x");
        Click(w, IDOK);
      })
      .Do([&] {
        // The first OK found no integer, so the dialog is still shown after the box is answered.
        EXPECT_TRUE(IsWindowVisible(w));
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        SetItemText(w, IDC_NUMBER, "77");
        Click(w, IDOK);
      });
  script.Start();
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_FALSE(script.TimedOut()) << script.Failure();
  EXPECT_EQ(d.m_number, 77);
  // Only the first OK raised a box; the second exchange succeeded.
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// The smallest int is written as -2147483647 - 1 because 2147483648 does not fit in an int before
// the minus is applied.
TEST(ParseInteger, AcceptsSignedDecimalsWithBlanksOnly) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {
      {"0", true, 0},
      {"42", true, 42},
      {" -7 ", true, -7},
      {"+3", true, 3},
      {"\t10", true, 10},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"", false, 0},
      {"  ", false, 0},
      {"-", false, 0},
      {"1.5", false, 0},
      {"0x10", false, 0},
      {"12 3", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    // The start value 12345 must survive every failed parse.
    int value = 12345;
    EXPECT_EQ(ParseInteger(c.text, value), c.ok) << "'" << c.text << "'";
    EXPECT_EQ(value, c.ok ? c.value : 12345) << "'" << c.text << "'";
  }
}

} // namespace
