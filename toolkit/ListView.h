// ListView.h - report-view list wrapper over the LVM_ messages.
#pragma once
#include "toolkit/Control.h"

#include <commctrl.h>

class ListView : public Control {
public:
  // Replaces every extended style by `styles` (LVS_EX_ flags).
  void SetExtendedStyle(DWORD styles) const {
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(styles));
  }
  DWORD GetExtendedStyle() const { return static_cast<DWORD>(Send(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
  // Returns the column's index, or -1.
  int InsertColumn(int column, const std::string& heading, int width,
                   int format = LVCFMT_LEFT) const;
  bool DeleteColumn(int column) const {
    return Send(LVM_DELETECOLUMN, static_cast<WPARAM>(column)) != FALSE;
  }
  int GetColumnCount() const;
  // Adds a row with the text of its first column; returns its index, or -1.
  int InsertItem(int row, const std::string& text) const;
  bool SetItemText(int row, int column, const std::string& text) const;
  std::string GetItemText(int row, int column) const;
  int GetItemCount() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }
  bool DeleteAllItems() const { return Send(LVM_DELETEALLITEMS) != FALSE; }
  // The next row after `after` (-1: from the top) with all of `flags` (LVNI_SELECTED ...), or -1.
  int GetNextItem(int after, UINT flags) const {
    return static_cast<int>(
        Send(LVM_GETNEXTITEM, static_cast<WPARAM>(after), MAKELPARAM(flags, 0)));
  }
  // Selects and focuses `row` alone; -1 clears the selection.
  void SelectRow(int row) const;
  bool EnsureVisible(int row) const {
    return Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE) != FALSE;
  }
};
