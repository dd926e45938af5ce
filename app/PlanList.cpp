// PlanList.cpp - the main window's entry list: the action tag of the current plan, the
// columns, and loading the plan file into the model, the list and the default-action fields.
#include <algorithm>
#include <string>
#include <vector>

#include "app/COverviewWnd.h"
#include "app/CSchedulerDlg.h"
#include "app/PlanListValues.h"
#include "app/PlanMessages.h"
#include "directory/Directories.h"
#include "plan/PlanReader.h"
#include "platform/File.h"
#include "resources/resource.h"
#include "toolkit/Text.h"

namespace {

// Puts what the reader finds into the window: default-action members and list rows.
class ListFiller : public PlanReadSink {
public:
  // The filler keeps a reference to the window, so it lives only for one load or one parsed line;
  // m_weekPlan picks which entry array OnEntry reads and which row shape it adds.
  ListFiller(CSchedulerDlg& window, bool weekPlan) : m_window(window), m_weekPlan(weekPlan) {}

  // Stores only the field the view names; Field::None changes none of the four members, while the
  // combo's enabled state and the week-plan check are applied independently of the field.
  void OnDefaultAction(const DefaultActionView& view) override {
    using Field = DefaultActionView::Field;
    using Combo = DefaultActionView::Combo;
    switch (view.field) {
    case Field::Group:
      m_window.m_defaultGroup = view.text;
      break;
    case Field::Key:
      m_window.m_defaultKey = view.text;
      break;
    case Field::Mailbox:
      m_window.m_defaultMailbox = view.mailbox;
      break;
    case Field::Text:
      m_window.m_defaultText = view.text;
      break;
    case Field::None:
      break;
    }
    if (view.combo == Combo::Group)
      m_window.m_groupCombo.Enable(view.comboEnabled);
    else if (view.combo == Combo::Key)
      m_window.m_keyCombo.Enable(view.comboEnabled);
    // A negative value leaves the window's week-plan check as it was.
    if (view.checkWeekplan >= 0)
      m_window.m_checkWeekplan = view.checkWeekplan;
  }

  // The slot indexes weekEntries or scheduleEntries, whichever the plan kind chose at
  // construction.
  void OnEntry(int slot) override {
    if (m_weekPlan) {
      const WeekEntry& e = weekEntries[slot];
      // Days 1 to 7 map to consecutive string ids, so day 3 gives IDS_MONDAY + 2; day 0 or any
      // value outside the range shows an empty cell.
      std::string day = e.day >= 1 && e.day <= 7 ? LoadText(IDS_MONDAY + e.day - 1) : "";
      AddRow({day.c_str(), e.begin, e.end, e.action});
    } else {
      const ScheduleEntry& e = scheduleEntries[slot];
      // Six cells for the six schedule columns; the "-" fills the narrow third column that
      // SetupColumns heads with a blank.
      AddRow({e.beginDate, e.beginTime, "-", e.endDate, e.endTime, e.action});
    }
  }

  // Pushes the members filled by OnDefaultAction into the controls after each line.
  void OnLineDone() override { m_window.UpdateData(false); }

private:
  // The first cell becomes the item, appended at the end; the rest are set as subitems from column
  // 1 through the shared listItem record. The list must hold at least one cell, and each pointer
  // must stay alive until this call returns.
  void AddRow(std::initializer_list<const char*> cells) {
    ListView& list = m_window.m_entryList;
    const char* const* cell = cells.begin();
    int row = list.InsertItem(list.GetItemCount(), *cell);
    for (int column = 1; column < static_cast<int>(cells.size()); ++column)
      list.Send(
          LVM_SETITEMA, 0,
          reinterpret_cast<LPARAM>(m_window.MakeSubItem(&listItem, row, column, cell[column])));
  }

  CSchedulerDlg& m_window;
  bool m_weekPlan;
};

// A directory look-up bounded by the rows its selector lists.
const char* FindName(const DirectoryEntry* table, int room, const ComboBox& combo, int number) {
  // The search covers only as many table entries as the selector lists, clamped to 0..room: a
  // combo of 1200 rows against a room of 1000 searches 1000, and a negative count searches none.
  int count = std::min(std::max(combo.GetCount(), 0), room);
  const DirectoryEntry* entry = FindDirectoryEntry(table, count, number);
  return entry ? entry->name : nullptr;
}

// What reading needs from the window: its start mode, the texts in use and the directories.
struct WindowReading {
  // The settings take the window's start mode as it is now; formerTag is set only while a former
  // tag is held. The look-ups capture the window by reference, so this object must not outlive it.
  explicit WindowReading(CSchedulerDlg& window) {
    settings.startMode = window.m_startMode;
    if (!window.m_formerTag.empty())
      settings.formerTag = window.m_formerTag.c_str();
    settings.texts = &texts;
    settings.groups = [&window](int n) {
      return FindName(alarmGroups, kAlarmGroupRoom, window.m_groupCombo, n);
    };
    settings.keys = [&window](int n) {
      return FindName(alarmKeys, kAlarmKeyRoom, window.m_keyCombo, n);
    };
  }
  // settings.texts points at this object's own texts, so a copy would point into the original.
  WindowReading(const WindowReading&) = delete;
  WindowReading& operator=(const WindowReading&) = delete;

  PlanTexts texts = LoadPlanTexts();
  ReadSettings settings;
};

} // namespace

void CSchedulerDlg::ReadActionTag() {
  ::ReadActionTag(planModel);
}

// Uses text already read, so the file is not read a second time for the tag.
void CSchedulerDlg::ReadActionTag(const std::string& planText) {
  ::ReadActionTag(planModel, planText);
}

// UpdateData(true) comes first so the heading follows the start-kind radios. Each deletion removes
// column 0 because the others shift left. Alarm plans head the action column with group or key for
// start modes 0 and 1; a week plan with mailbox actions gets the mailbox heading; anything else
// keeps the plain action heading.
void CSchedulerDlg::SetupColumns(int weekPlan) {
  UpdateData(true);
  for (int i = 0; i < columnCount; ++i)
    m_entryList.DeleteColumn(0);
  columnCount = 0;
  unsigned actionHeading = IDS_ACTION;
  if (m_startMode == 0 && alarmPlan == 1)
    actionHeading = IDS_ALARMGROUP_LABEL;
  else if (m_startMode == 1 && alarmPlan == 1)
    actionHeading = IDS_ALARMKEY_LABEL;
  else if (weekPlan && actionKind == kActionMailbox)
    actionHeading = IDS_COL_MAILBOX;
  struct Column {
    std::string heading;
    int width;
  };
  std::vector<Column> columns;
  if (weekPlan)
    columns = {{LoadText(IDS_COL_WEEKDAY), 90},
               {LoadText(IDS_COL_BEGIN), 60},
               {LoadText(IDS_COL_END), 60},
               {LoadText(actionHeading), 270}};
  else
    columns = {{LoadText(IDS_COL_BEGIN_DATE), 84},
               {LoadText(IDS_COL_TIME), 46},
               {" ", 8},
               {LoadText(IDS_COL_END_DATE), 86},
               {LoadText(IDS_COL_TIME), 46},
               {LoadText(actionHeading), 210}};
  // Only columns that were inserted are counted, so the next call deletes exactly those.
  for (const Column& column : columns)
    if (m_entryList.InsertColumn(columnCount, column.heading, column.width, LVCFMT_LEFT) >= 0)
      ++columnCount;
}

// Reads planPath afresh; an unreadable file passes opened as false to the reader.
void CSchedulerDlg::LoadPlan(int weekPlan) {
  std::string planText;
  bool opened = zt::ReadWholeFile(planPath, planText);
  LoadPlan(weekPlan, opened, planText);
}

// Edits in the controls are taken into the members before the list is cleared. The default text is
// emptied and shown so that a plan without a text default does not keep the previous plan's text.
void CSchedulerDlg::LoadPlan(int weekPlan, bool opened, const std::string& planText) {
  UpdateData(true);
  m_entryList.DeleteAllItems();
  std::string caption =
      FormatText(weekPlan ? IDS_WEEKPLAN_TITLE : IDS_SCHEDULEPLAN_TITLE, planPath);
  m_defaultText.clear();
  UpdateData(false);
  SetDlgItemTextA(m_hWnd, IDC_PLAN_GROUP, caption.c_str());
  ListFiller filler(*this, weekPlan != 0);
  WindowReading reading(*this);
  // The reader fills the model and calls the filler for the default line and for every entry.
  LoadPlanBytes(planModel, weekPlan != 0, opened, planText, reading.settings, filler);
  planOverview.Refresh(); // an open overview follows every load: a new plan or an edit
  // Comes after the read, so the check sees the excess of the plan just loaded.
  WarnIfReadOnly();
}

// The single line is read with the current plan kind and the window's present settings.
void CSchedulerDlg::ParsePlanLine(char* line) {
  ListFiller filler(*this, weekPlanActive == 1);
  WindowReading reading(*this);
  ::ParsePlanLine(planModel, weekPlanActive == 1, line, reading.settings, filler);
  UpdateData(false);
}

// The record keeps the text pointer, not a copy, so the text must outlive the message that uses
// the record.
LVITEMA* CSchedulerDlg::MakeSubItem(LVITEMA* item, int row, int column, const char* text) {
  item->mask = LVIF_TEXT;
  item->iItem = row;
  item->iSubItem = column;
  item->pszText = const_cast<char*>(text);
  return item;
}
