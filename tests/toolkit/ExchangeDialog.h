// ExchangeDialog.h - a test dialog that binds one member to each exchange kind.
#pragma once
#include "tests/toolkit/toolkit_test_ids.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Dialog.h"

#include <functional>
#include <string>

class ExchangeDialog : public Dialog {
public:
  ExchangeDialog() : Dialog(IDD_TEST_EXCHANGE) {}

  ComboBox m_listCombo;
  ComboBox m_editCombo;
  std::string m_text;
  int m_number = 0;
  std::string m_listChoice;
  std::string m_editChoice;
  int m_radio = -1;
  int m_check = 0;
  std::string m_after;
  // Runs when the "Inner" button is pressed.
  std::function<void()> onInner;

protected:
  BOOL OnInitDialog() override {
    // Rows first, so the opening exchange can select among them.
    for (const char* row : {"gamma", "Beta2", "Alpha", "beta"}) {
      SendDlgItemMessageA(m_hWnd, IDC_LIST_COMBO, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
      SendDlgItemMessageA(m_hWnd, IDC_EDIT_COMBO, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    }
    return Dialog::OnInitDialog();
  }
  void DoDataExchange(DataExchange& dx) override {
    dx.ControlBinding(IDC_LIST_COMBO, m_listCombo);
    dx.ControlBinding(IDC_EDIT_COMBO, m_editCombo);
    dx.Text(IDC_TEXT, m_text);
    dx.Int(IDC_NUMBER, m_number);
    dx.ComboText(IDC_LIST_COMBO, m_listChoice);
    dx.ComboText(IDC_EDIT_COMBO, m_editChoice);
    dx.Radio(IDC_RADIO_A, m_radio);
    dx.Check(IDC_CHECK, m_check);
    dx.Text(IDC_AFTER, m_after);
  }
  bool OnCommand(WORD id, WORD code, HWND) override {
    if (id == IDC_OPEN_INNER && code == BN_CLICKED && onInner) {
      onInner();
      return true;
    }
    return false;
  }
};
