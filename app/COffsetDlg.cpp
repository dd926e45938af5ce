// COffsetDlg.cpp - the Define Offset dialog.
#include "app/COffsetDlg.h"

#include <string>

#include "app/AlarmSettings.h"
#include "resources/resource.h"

COffsetDlg::COffsetDlg(HWND parent) : Dialog(IDD_OFFSET, parent) {}

void COffsetDlg::DoDataExchange(DataExchange& dx) {
  dx.Int(IDC_OFFSET_EDIT, m_offset);
}

void COffsetDlg::OnOK() {
  // Kept because UpdateData already stores the field's integer in m_offset. A value the file
  // refuses is taken back, so m_offset keeps matching the file.
  const int before = m_offset;
  if (!UpdateData(true))
    return;
  if (!WriteAlarmSetting("AddOffsetIfNight", std::to_string(m_offset))) {
    m_offset = before;
    return;
  }
  EndDialog(IDOK);
}
