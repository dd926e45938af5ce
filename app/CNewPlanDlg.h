// CNewPlanDlg.h - what the two "New" plan dialogs share: the name field and creating the plan
// file from the template of the dialog's plan kind.
#pragma once
#include "toolkit/Dialog.h"

#include <string>

class CNewPlanDlg : public Dialog {
public:
  std::string planName; // edit 1064

protected:
  // `weekPlan` nonzero for a week plan; `emptyNameId` is the string shown for an empty name.
  CNewPlanDlg(UINT templateId, HWND parent, int weekPlan, unsigned emptyNameId);
  void DoDataExchange(DataExchange& dx) override;
  // Creates the plan and sets planPath to it, then closes; a name that is refused, an existing
  // plan that is kept or a plan that cannot be created leave the dialog open and planPath as
  // it was.
  void OnOK() override;

private:
  int m_weekPlan;
  unsigned m_emptyNameId;
};
