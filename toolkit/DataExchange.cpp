// DataExchange.cpp - the five exchange kinds.
#include "toolkit/DataExchange.h"

#include "platform/TextTools.h"
#include "toolkit/ComboBox.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Text.h"

#include <cstring>

namespace {
// These are shared by every exchange. Zero means no message was set, so Int then fails without a
// box.
unsigned integerText = 0;
unsigned integerCaption = 0;
} // namespace

void SetIntegerMessage(unsigned textId, unsigned captionId) {
  integerText = textId;
  integerCaption = captionId;
}

void DataExchange::ControlBinding(int id, Control& control) {
  if (!m_failed)
    control.Attach(Item(id));
}

void DataExchange::Text(int id, std::string& value) {
  if (m_failed)
    return;
  if (m_fromWindow)
    value = WindowText(Item(id));
  else
    SetWindowTextA(Item(id), value.c_str());
}

bool ParseInteger(const std::string& text, int& value) {
  const char* const kBlanks = " \t";
  // Leading blanks are passed to ScanInteger. `end` is where the number stopped, `digits` counts
  // the digits read and `clamped` marks a number outside int.
  IntegerScan scan = ScanInteger(text.data(), text.size(), kBlanks);
  std::size_t at = scan.end;
  // Trailing blanks are skipped. For example, "12 " passes, while "12a" stops at 'a' and fails
  // because `at` is not the size. An embedded '\0' stops the skip too, so such text fails.
  while (at < text.size() && text[at] != '\0' && std::strchr(kBlanks, text[at]))
    ++at;
  if (scan.digits == 0 || scan.clamped || at != text.size())
    return false;
  value = scan.value;
  return true;
}

void DataExchange::Int(int id, int& value) {
  if (m_failed)
    return;
  HWND field = Item(id);
  if (!m_fromWindow) {
    // To the window, the value is written as plain decimal.
    SetWindowTextA(field, std::to_string(value).c_str());
    return;
  }
  int parsed = 0;
  if (ParseInteger(WindowText(field), parsed)) {
    value = parsed;
    return;
  }
  // The box comes before Fail moves the focus to the bad field.
  if (integerText != 0)
    ShowWarning(LoadText(integerText), LoadText(integerCaption));
  Fail(field);
}

void DataExchange::ComboText(int id, std::string& value) {
  if (m_failed)
    return;
  ComboBox combo;
  combo.Attach(Item(id));
  if (m_fromWindow) {
    // A combo with an edit field reports its typed text; a drop-down list reports the selected
    // row, or "" when none is selected.
    if (combo.HasEditField()) {
      value = combo.GetText();
    } else {
      int row = combo.GetCurSel();
      value = row == CB_ERR ? std::string() : combo.GetLBText(row);
    }
    return;
  }
  // An empty value matches the first row here, which is why ListChoice does not pass empty values
  // to the window.
  int row = combo.FindPrefix(value);
  if (row != CB_ERR)
    combo.SetCurSel(row);
  else if (combo.HasEditField())
    combo.SetText(value);
}

void DataExchange::ListChoice(int id, std::string& value) {
  // Once the exchange has failed, ComboText returns at once.
  if (m_fromWindow || !value.empty())
    ComboText(id, value);
}

namespace {
bool IsRadio(HWND control) {
  // The control answers WM_GETDLGCODE with DLGC_RADIOBUTTON. Other controls in the group are
  // skipped without taking a position.
  return (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}
} // namespace

void DataExchange::Radio(int firstId, int& value) {
  if (m_failed)
    return;
  // The group runs in window order from its first button up to the next control that starts
  // a group, so the order is the layout's, not the ids'.
  HWND first = Item(firstId);
  if (m_fromWindow)
    value = -1;
  int position = 0;
  for (HWND control = first; control; control = GetWindow(control, GW_HWNDNEXT)) {
    // The first control always counts, even though it usually carries WS_GROUP itself.
    if (control != first && (GetWindowLongPtrA(control, GWL_STYLE) & WS_GROUP))
      break;
    if (!IsRadio(control))
      continue;
    if (m_fromWindow) {
      if (SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
        value = position;
    } else {
      // To the window, a value of -1 or one past the last position leaves every button unchecked.
      SendMessageA(control, BM_SETCHECK, position == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    ++position;
  }
}

void DataExchange::Check(int id, int& value) {
  if (m_failed)
    return;
  if (m_fromWindow)
    value = static_cast<int>(SendMessageA(Item(id), BM_GETCHECK, 0, 0));
  else
    SendMessageA(Item(id), BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DataExchange::Fail(HWND field) {
  m_failed = true;
  // Through the dialog manager, so the default button follows the focus as on a user's Tab.
  SendMessageA(m_dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
  // Selecting all of the field's text lets the user type over the rejected value at once.
  SendMessageA(field, EM_SETSEL, 0, -1);
}
