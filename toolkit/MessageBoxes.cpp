// MessageBoxes.cpp - the presenter switch and the platform's message box.
#include "toolkit/MessageBoxes.h"

namespace {
class PlatformPresenter : public MessagePresenter {
public:
  int Show(const MessageRequest& r) override {
    return MessageBoxA(r.owner, r.text.c_str(), r.caption.c_str(), r.type);
  }
};

PlatformPresenter platformPresenter;
MessagePresenter* presenter = &platformPresenter;
} // namespace

// Passing null puts the platform's box back, and the platform presenter is returned as null, so
// putting back whatever this returned restores the earlier state.
MessagePresenter* SetMessagePresenter(MessagePresenter* next) {
  MessagePresenter* previous = presenter;
  presenter = next ? next : &platformPresenter;
  return previous == &platformPresenter ? nullptr : previous;
}

int ShowMessage(const std::string& text, const std::string& caption, UINT type) {
  // The owner is whatever window is active at the call, which may be null.
  return presenter->Show(MessageRequest{GetActiveWindow(), text, caption, type});
}

void ShowWarning(const std::string& text, const std::string& caption) {
  ShowMessage(text, caption, MB_OK | MB_ICONEXCLAMATION);
}

bool AskYesNo(const std::string& text, const std::string& caption, bool defaultNo) {
  // MB_DEFBUTTON2 makes No the default button, the second of the Yes and No pair.
  UINT type = MB_YESNO | MB_ICONQUESTION | (defaultNo ? MB_DEFBUTTON2 : MB_DEFBUTTON1);
  // Any result but IDYES counts as No, including a failed box.
  return ShowMessage(text, caption, type) == IDYES;
}
