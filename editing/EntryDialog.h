// EntryDialog.h - what the week and the schedule entry dialogs share: Save & Close stores and
// closes, Save & Next (1034) stores and stays, each dialog storing in its own way.
#pragma once
#include "resources/resource.h"
#include "toolkit/Dialog.h"

class EntryDialog : public Dialog {
public:
  using Dialog::Dialog;

  // Takes the controls and stores the entry; 1 when stored, 0 when a message was shown
  // instead and the dialog stays as it is.
  virtual int StoreEntry() = 0;

protected:
  // The opening both dialogs share: the caption and the group box `groupId` name Add or Edit,
  // Edit's selected row becomes the slot shown, the mailbox number runs from 10 to 9999.
  void OpenAs(int groupId, unsigned addGroupText, unsigned editGroupText);

  // Save & Close: closes only after a successful store.
  void OnOK() override {
    if (StoreEntry())
      EndDialog(IDOK);
  }
  bool OnCommand(WORD id, WORD code, HWND) override {
    if (id != IDC_SAVE_NEXT_BUTTON || code != BN_CLICKED)
      return false;
    OnSaveNext();
    return true;
  }
  // Save & Next: stores, then gets ready for the next entry.
  virtual void OnSaveNext() = 0;
};
