// ListView.cpp - list view rows and columns.
#include "toolkit/ListView.h"

#include <vector>

int ListView::InsertColumn(int column, const std::string& heading, int width, int format) const {
  LVCOLUMNA info = {};
  // LVCF_SUBITEM ties the new column to subitem `column`, so rows address it with that index.
  info.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
  info.fmt = format;
  info.cx = width;
  // The const_cast is needed only because the struct's text field is a non-const pointer.
  info.pszText = const_cast<char*>(heading.c_str());
  info.iSubItem = column;
  return static_cast<int>(
      Send(LVM_INSERTCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info)));
}

int ListView::GetColumnCount() const {
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  // The count comes from the list's header control; without a header it is 0.
  return header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

int ListView::InsertItem(int row, const std::string& text) const {
  LVITEMA item = {};
  item.mask = LVIF_TEXT;
  // An index past the last row adds the row at the end.
  item.iItem = row;
  item.pszText = const_cast<char*>(text.c_str());
  return static_cast<int>(Send(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

bool ListView::SetItemText(int row, int column, const std::string& text) const {
  LVITEMA item = {};
  // LVM_SETITEMTEXT reads only iSubItem and pszText, so no mask is set.
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text.c_str());
  return Send(LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)) != FALSE;
}

std::string ListView::GetItemText(int row, int column) const {
  // LVM_GETITEMTEXT returns the length it copied; a full buffer may mean a cut text.
  for (size_t size = 256;; size *= 2) {
    std::vector<char> buffer(size);
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(size);
    LRESULT length =
        Send(LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    // A negative length is taken as failure and returns "".
    if (length < 0)
      return std::string();
    // A copy that filled the buffer may have been cut, so the buffer doubles and the call is
    // repeated. For example, 255 characters returned into 256 forces a retry with 512.
    if (static_cast<size_t>(length) < size - 1)
      return std::string(buffer.data(), static_cast<size_t>(length));
  }
}

void ListView::SelectRow(int row) const {
  LVITEMA item = {};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = 0;
  // Index -1 applies the state to every row, first clearing all selection and focus.
  Send(LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
  // A negative row stops after this clearing, leaving no row selected.
  if (row < 0)
    return;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  Send(LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}
