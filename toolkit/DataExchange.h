// DataExchange.h - exchange between a dialog's controls and its members, one call per pair,
// made in the order of the dialog's DoDataExchange. A failed field stops the exchange: the
// calls after it do nothing.
#pragma once
#include "toolkit/Control.h"

#include <windows.h>

#include <string>

class DataExchange {
public:
  DataExchange(HWND dialog, bool fromWindow) : m_dialog(dialog), m_fromWindow(fromWindow) {}

  bool FromWindow() const { return m_fromWindow; }
  bool Failed() const { return m_failed; }

  // Binds a control wrapper to control `id`.
  void ControlBinding(int id, Control& control);
  // The control's text.
  void Text(int id, std::string& value);
  // The field's text as a decimal integer. From the window, a field without one shows the
  // integer message, takes the focus and stops the exchange; `value` keeps what it held.
  void Int(int id, int& value);
  // To the window: selects the first row that begins with `value`, case ignored; when none
  // does, the selection stays and the text goes into the edit field if the combo has one.
  // From the window: the text the combo shows.
  void ComboText(int id, std::string& value);
  // A drop-down list whose empty value means "nothing chosen": to the window, a non-empty
  // value selects the first row that begins with it, case ignored, and an empty one (or one
  // no row begins with) leaves the selection as it is; from the window, the selected row's
  // text, "" when none is selected.
  void ListChoice(int id, std::string& value);
  // The 0-based position of the checked button in the radio group that starts at `firstId`,
  // in the group's order; -1 for none.
  void Radio(int firstId, int& value);
  // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
  void Check(int id, int& value);

private:
  HWND Item(int id) const { return GetDlgItem(m_dialog, id); }
  void Fail(HWND field);

  HWND m_dialog;
  bool m_fromWindow;
  bool m_failed = false;
};

// The warning of a field without an integer, as string-table ids of its text and caption: the
// program hands in its own (the toolkit knows none of them); until then no box is shown.
void SetIntegerMessage(unsigned textId, unsigned captionId);

// Parses a decimal integer with optional sign and surrounding blanks; false for anything else,
// including an empty text and a number outside the int range.
bool ParseInteger(const std::string& text, int& value);
