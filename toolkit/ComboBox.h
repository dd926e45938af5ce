// ComboBox.h - combo box wrapper over the CB_ messages.
#pragma once
#include "toolkit/Control.h"

class ComboBox : public Control {
public:
  // Both return the row the text went to, or CB_ERR (-1) / CB_ERRSPACE (-2).
  int AddString(const std::string& text) const {
    return static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
  }
  int InsertString(int row, const std::string& text) const {
    return static_cast<int>(
        Send(CB_INSERTSTRING, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.c_str())));
  }
  void DeleteString(int row) const { Send(CB_DELETESTRING, static_cast<WPARAM>(row)); }
  void ResetContent() const { Send(CB_RESETCONTENT); }
  int GetCount() const { return static_cast<int>(Send(CB_GETCOUNT)); }
  // CB_ERR (-1) when no row is selected.
  int GetCurSel() const { return static_cast<int>(Send(CB_GETCURSEL)); }
  // -1 clears the selection; sends no CBN_SELCHANGE.
  void SetCurSel(int row) const { Send(CB_SETCURSEL, static_cast<WPARAM>(row)); }
  // "" for a row that does not exist.
  std::string GetLBText(int row) const;
  // First row equal to `text` (case ignored) after `after` (-1: from the top), or CB_ERR.
  int FindStringExact(int after, const std::string& text) const {
    return static_cast<int>(Send(CB_FINDSTRINGEXACT, static_cast<WPARAM>(after),
                                 reinterpret_cast<LPARAM>(text.c_str())));
  }
  // The first row that begins with `text`, letter case ignored, or CB_ERR.
  int FindPrefix(const std::string& text) const;
  void SetItemData(int row, LPARAM data) const {
    Send(CB_SETITEMDATA, static_cast<WPARAM>(row), data);
  }
  LPARAM GetItemData(int row) const { return Send(CB_GETITEMDATA, static_cast<WPARAM>(row)); }
  void LimitText(int length) const { Send(CB_LIMITTEXT, static_cast<WPARAM>(length)); }
  // True for combos with an edit field (drop-down and simple), false for drop-down lists.
  bool HasEditField() const;
};
