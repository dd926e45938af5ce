// CNewPlanDlg.cpp - the "New" plan dialogs' Create: the name checked and formed, an existing
// plan replaced only when the user agrees, the plan file created.
#include "app/CNewPlanDlg.h"

#include "app/PlanMessages.h"
#include "app/SchedulerValues.h"
#include "plan/NewPlanName.h"
#include "plan/PlanModel.h"
#include "platform/File.h"
#include "platform/TextTools.h"
#include "resources/resource.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Text.h"

#include <string>

CNewPlanDlg::CNewPlanDlg(UINT templateId, HWND parent, int weekPlan, unsigned emptyNameId)
    : Dialog(templateId, parent), m_weekPlan(weekPlan), m_emptyNameId(emptyNameId) {}

void CNewPlanDlg::DoDataExchange(DataExchange& dx) {
  dx.Text(IDC_PLAN_NAME_EDIT, planName);
}

void CNewPlanDlg::OnOK() {
  if (!UpdateData(true))
    return;
  std::string fileName;
  switch (MakeNewPlanName(planName, m_weekPlan ? ".ztw" : ".zth", fileName)) {
  case NewPlanNameCheck::Empty:
    ShowWarning(LoadText(m_emptyNameId), errorCaption);
    return;
  case NewPlanNameCheck::NotPlain:
    ShowWarning(LoadText(IDS_NEW_PLAN_NAME_NOT_PLAIN), errorCaption);
    return;
  case NewPlanNameCheck::TooLong:
    ShowWarning(FormatText(IDS_NEW_PLAN_NAME_TOO_LONG, std::to_string(kPlanPathSize - 1)),
                errorCaption);
    return;
  case NewPlanNameCheck::Ok:
    break;
  }
  // A new plan over an existing one would lose its entries without a word. Letter case is
  // ignored by the file system; a folder of that name is not a plan to replace.
  if (zt::FileExists(fileName.c_str()) &&
      !AskYesNo(FormatText(IDS_NEW_PLAN_EXISTS, fileName), confirmCaption, true))
    return;
  char previous[kPlanPathSize];
  CopyText(previous, planPath);
  CopyText(planPath, fileName);
  if (!CreatePlan(m_weekPlan)) {
    CopyText(planPath, previous); // the current plan stays as it was
    return;
  }
  EndDialog(IDOK);
}
