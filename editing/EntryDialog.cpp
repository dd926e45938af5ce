// EntryDialog.cpp - the opening the two entry dialogs share.
#include "editing/EntryDialog.h"

#include "editing/EditingState.h"
#include "toolkit/Text.h"
#include "toolkit/UpDown.h"

void EntryDialog::OpenAs(int groupId, unsigned addGroupText, unsigned editGroupText) {
  bool adding = addMode == 1;
  SetDlgItemTextA(m_hWnd, groupId, LoadText(adding ? addGroupText : editGroupText).c_str());
  SetWindowTextA(m_hWnd, LoadText(adding ? IDS_ADD_ENTRY_CAPTION : IDS_EDIT_ENTRY_CAPTION).c_str());
  // Edit handed over the selected row; from here on it is the slot shown.
  ++currentSlot;
  UpDown spin;
  spin.Attach(GetDlgItem(IDC_MAILBOX_SPIN));
  spin.SetRange32(10, 9999);
}
