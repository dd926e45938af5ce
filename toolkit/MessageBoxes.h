// MessageBoxes.h - every message box of the program goes through one replaceable presenter.
#pragma once
#include <windows.h>

#include <string>

struct MessageRequest {
  HWND owner; // the active window when the box was asked for, or null
  std::string text;
  std::string caption;
  UINT type; // MB_ buttons, icon and default button
};

// Shows a message box and returns the button chosen (IDOK, IDYES, ...). The default presenter
// is the platform's MessageBoxA; tests put in one that records and answers.
class MessagePresenter {
public:
  virtual ~MessagePresenter() = default;
  virtual int Show(const MessageRequest& request) = 0;
};

// Installs `presenter` (null: the platform's message box) and returns the one it replaces.
MessagePresenter* SetMessagePresenter(MessagePresenter* presenter);

// A box owned by the active window.
int ShowMessage(const std::string& text, const std::string& caption, UINT type);

// OK button and warning icon.
void ShowWarning(const std::string& text, const std::string& caption);

// Yes and No with the question icon, No the default when `defaultNo`; true when Yes was chosen.
bool AskYesNo(const std::string& text, const std::string& caption, bool defaultNo);
