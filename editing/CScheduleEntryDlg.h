// CScheduleEntryDlg.h - the dialog through which the user adds an entry to the current
// schedule plan or changes one; it stores into the schedule table and sets entryStored.
#pragma once
#include "editing/EntryDialog.h"
#include "plan/ScheduleEntryForm.h"
#include "toolkit/ComboBox.h"

// The members m_actionText ... m_mailbox are the form's; the commands fill them before
// DoModal, the exchange shows and takes them.
class CScheduleEntryDlg : public EntryDialog, public ScheduleEntryForm {
public:
  explicit CScheduleEntryDlg(HWND parent = nullptr);

  ComboBox m_actionCombo;      // 1058
  ComboBox m_endYearCombo;     // 1052
  ComboBox m_endMonthCombo;    // 1051
  ComboBox m_endMinuteCombo;   // 1041
  ComboBox m_endHourCombo;     // 1040
  ComboBox m_endDayCombo;      // 1050
  ComboBox m_beginYearCombo;   // 1047
  ComboBox m_beginMonthCombo;  // 1046
  ComboBox m_beginMinuteCombo; // 1039
  ComboBox m_beginHourCombo;   // 1038
  ComboBox m_beginDayCombo;    // 1045

  // Fills the members from an entry's five texts, as Edit finds them in the list's row: the
  // dates in the forms of the lists ("05.03.2005" gives "5.", "March" and "2005").
  void SetEntryTexts(const char* beginDate, const char* beginTime, const char* endDate,
                     const char* endTime, const char* action);

  // Takes the controls and stores: Add inserts in date order, Edit writes slot currentSlot.
  // 1 when stored, 0 when a check failed and its message was shown.
  int StoreEntry() override;
  // Inserts the dialog's values as a new entry at `slot`, the entries from there moving down.
  void InsertEntry(int slot);

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(DataExchange& dx) override;

private:
  void OnSaveNext() override;
  ScheduleEntry ComposeEntry() const;
  // Adds the entry's own years to the year lists when they are not among the listed ones.
  void KeepEntryYears();
};
