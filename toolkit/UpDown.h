// UpDown.h - up-down (spin) control wrapper over the UDM_ messages.
#pragma once
#include "toolkit/Control.h"

#include <commctrl.h>

class UpDown : public Control {
public:
  void SetRange32(int lower, int upper) const {
    Send(UDM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
  }
  void GetRange32(int& lower, int& upper) const {
    Send(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
  }
  // Follows the buddy field's text.
  int GetPos32() const { return static_cast<int>(Send(UDM_GETPOS32)); }
  void SetPos32(int position) const { Send(UDM_SETPOS32, 0, static_cast<LPARAM>(position)); }
};
