// ComboBox.cpp - the combo wrapper's row searches.
#include "toolkit/ComboBox.h"

#include <vector>

std::string ComboBox::GetLBText(int row) const {
  // The length excludes the terminating null, hence the +1 below. A row that does not exist gives
  // CB_ERR, so the result is "", as it is for an empty row.
  LRESULT length = Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(row));
  if (length == CB_ERR || length <= 0)
    return std::string();
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  LRESULT got =
      Send(CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(buffer.data()));
  // The text is cut to the count actually copied, not to the earlier length.
  return got == CB_ERR ? std::string() : std::string(buffer.data(), static_cast<size_t>(got));
}

int ComboBox::FindPrefix(const std::string& text) const {
  // Compared here rather than by CB_SELECTSTRING, so the rule does not depend on the platform.
  int count = GetCount();
  for (int row = 0; row < count; ++row) {
    std::string rowText = GetLBText(row);
    // A row shorter than `text` cannot begin with it. This also keeps CompareStringA from reading
    // past the row's end when only text.size() characters of it are compared.
    if (rowText.size() < text.size())
      continue;
    // An empty text matches row 0. For example, "mon" matches "Monday" because only its first
    // three characters are compared.
    if (text.empty() || CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, rowText.c_str(),
                                       static_cast<int>(text.size()), text.c_str(),
                                       static_cast<int>(text.size())) == CSTR_EQUAL)
      return row;
  }
  return CB_ERR;
}

bool ComboBox::HasEditField() const {
  LONG_PTR style = GetWindowLongPtrA(m_hWnd, GWL_STYLE);
  // The low two style bits hold the combo type: 1 simple, 2 drop-down, 3 drop-down list.
  return (style & 3) != CBS_DROPDOWNLIST;
}
