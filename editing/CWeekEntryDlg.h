// CWeekEntryDlg.h - the week entry dialog: adds an entry to the current week plan in its
// order, or changes one in its place; Save & Next stores and stays.
#pragma once
#include "editing/EntryDialog.h"
#include "plan/ActionInput.h"
#include "plan/WeekEntryForm.h"
#include "toolkit/ComboBox.h"

// The members of WeekEntryForm (m_actionText ... m_mailbox) are the dialog's own.
class CWeekEntryDlg : public EntryDialog, public WeekEntryForm {
public:
  explicit CWeekEntryDlg(HWND parent = nullptr);

  ComboBox m_actionCombo;      // 1058 alarm group or alarm key
  ComboBox m_endMinuteCombo;   // 1041
  ComboBox m_endHourCombo;     // 1040
  ComboBox m_beginMinuteCombo; // 1039
  ComboBox m_beginHourCombo;   // 1038
  ComboBox m_weekdayCombo;     // 1037

  // Takes the controls and stores the entry: Add inserts it in order, Edit writes it over
  // slot currentSlot. 1 when stored, 0 when a message was shown instead.
  int StoreEntry() override;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(DataExchange& dx) override;

private:
  void OnSaveNext() override;
  ActionInput Input() const;
};
