// COffsetDlg.h - the Define Offset dialog: the offset the telephone system adds to the alarm
// key at night (week plans) and on holidays (schedule plans).
#pragma once
#include "toolkit/Dialog.h"

class COffsetDlg : public Dialog {
public:
  explicit COffsetDlg(HWND parent = nullptr);

  int m_offset = 0; // field 1051; the caller sets it before DoModal

protected:
  void DoDataExchange(DataExchange& dx) override;
  // Takes the field and writes it to ztalarm.ini [ztasched] AddOffsetIfNight, then closes.
  // A field without an integer keeps the dialog open; so does a file that refuses the value,
  // which leaves m_offset as the dialog opened with it.
  void OnOK() override;
};
