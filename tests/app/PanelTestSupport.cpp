// PanelTestSupport.cpp - reading the default-action panel and the entry list back from the
// real controls.
#include "tests/app/PanelTestSupport.h"

#include "app/SchedulerValues.h"
#include "plan/PlanModel.h"
#include "resources/resource.h"
#include "tests/testing/DialogScript.h"
#include "toolkit/Control.h"
#include "tools/make-demo-tables/DemoTables.h"

#include <commctrl.h>

namespace {

// One panel control, as DescribePanel and OverlappingPanelControls name it.
struct PanelControl {
  int id;
  const char* name;
  bool ownText; // the panel sets or shows this control's text
};

// Layout order: DescribePanel emits the names in this order, and OverlappingPanelControls checks
// each pair of these entries.
const PanelControl kPanel[] = {
    {IDC_DEFAULT_LABEL, "label", true},
    {IDC_USE_DEFAULT_RADIO, "Default Action radio", true},
    {IDC_CHECK_WEEKPLAN_RADIO, "Check weekplan radio", true},
    {IDC_OFFSET_DEFAULT_LABEL, "offset label", true},
    {IDC_DEFAULT_TEXT_EDIT, "text", false},
    {IDC_DEFAULT_MAILBOX_EDIT, "mailbox", false},
    {IDC_DEFAULT_MAILBOX_SPIN, "spin", false},
    {IDC_DEFAULT_GROUP_COMBO, "groups", false},
    {IDC_DEFAULT_KEY_COMBO, "keys", false},
    {IDC_SET_BUTTON, "Set", false},
    {IDC_START_GROUP_RADIO, "group radio", false},
    {IDC_START_KEY_RADIO, "key radio", false},
    {IDC_START_OFFSET_RADIO, "offset radio", true},
    {IDC_TEXT_RADIO, "Text", false},
    {IDC_MAILBOX_RADIO, "Mailbox", false},
    {IDC_EDIT_OFFSET_BUTTON, "Edit offset", false},
};

// The control itself answers WM_GETDLGCODE, so a radio is recognised whatever its ID, and push
// buttons and edits are never starred.
bool IsRadio(HWND control) {
  return (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

} // namespace

std::string DescribePanel(HWND window) {
  std::string description;
  for (const PanelControl& control : kPanel) {
    HWND item = GetDlgItem(window, control.id);
    // Hidden controls are left out, so the description shows which controls the plan's kind puts
    // on the panel.
    if (!IsWindowVisible(item))
      continue;
    if (!description.empty())
      description += "; ";
    description += control.name;
    if (IsRadio(item) && SendMessageA(item, BM_GETCHECK, 0, 0) == BST_CHECKED)
      description += "*";
    // Only controls whose text the panel sets get "=text", as in "label=Default Mailbox:"; the
    // other names stand bare.
    if (control.ownText)
      description += "=" + WindowText(item);
    if (!IsWindowEnabled(item))
      description += " (disabled)";
  }
  return description;
}

std::vector<std::string> OverlappingPanelControls(HWND window) {
  std::vector<std::string> pairs;
  for (const PanelControl& a : kPanel) {
    for (const PanelControl& b : kPanel) {
      // Taking only a.id < b.id visits each unordered pair once and never compares a control with
      // itself; the smaller ID is named first.
      if (a.id >= b.id)
        continue;
      HWND first = GetDlgItem(window, a.id), second = GetDlgItem(window, b.id);
      if (!IsWindowVisible(first) || !IsWindowVisible(second))
        continue;
      // The spin sits on the edge of its own field.
      if ((a.id == IDC_DEFAULT_MAILBOX_EDIT && b.id == IDC_DEFAULT_MAILBOX_SPIN))
        continue;
      // Both rectangles are in screen coordinates, and any non-empty intersection counts as
      // covering.
      RECT ra, rb, both;
      GetWindowRect(first, &ra);
      GetWindowRect(second, &rb);
      if (IntersectRect(&both, &ra, &rb))
        pairs.push_back(std::string(a.name) + "/" + b.name);
    }
  }
  return pairs;
}

std::vector<std::string> ListHeadings(HWND window) {
  HWND list = GetDlgItem(window, IDC_ENTRY_LIST);
  // The column count is read from the list's header control.
  HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  int count = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
  std::vector<std::string> headings;
  for (int c = 0; c < count; ++c) {
    char text[64] = "";
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT;
    column.pszText = text;
    // A heading longer than the buffer comes back cut short.
    column.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETCOLUMNA, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
    headings.push_back(text);
  }
  return headings;
}

std::vector<std::string> ListRow(HWND window, int row) {
  HWND list = GetDlgItem(window, IDC_ENTRY_LIST);
  std::vector<std::string> cells;
  // ListHeadings is asked again on each pass, giving one cell per current column. A cell stays ""
  // where the list gives no text.
  for (std::size_t c = 0; c < ListHeadings(window).size(); ++c) {
    char text[128] = "";
    LVITEMA item{};
    item.iSubItem = static_cast<int>(c);
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    cells.push_back(text);
  }
  return cells;
}

AppFixture::Step TypeOffset(const std::string& typed, int button) {
  // Both steps return false until their moment comes (the dialog shown, or gone for OffsetShown)
  // and true once they have acted.
  return [typed, button](HWND) {
    HWND dialog = FindDialog("Define Offset");
    if (!dialog)
      return false;
    SetItemText(dialog, IDC_OFFSET_EDIT, typed);
    Click(dialog, button);
    return true;
  };
}

AppFixture::Step OffsetShown(int offset) {
  return [offset](HWND w) {
    if (FindDialog("Define Offset"))
      return false;
    // addOffsetIfNight is read only after the dialog has gone, so it holds whatever OK or Cancel
    // left.
    EXPECT_EQ(offset, addOffsetIfNight);
    EXPECT_EQ("Add offset \"" + std::to_string(offset) + "\" at night",
              WindowText(GetDlgItem(w, IDC_START_OFFSET_RADIO)));
    return true;
  };
}

void PanelFixture::SetUp() {
  AppFixture::SetUp();
  // In place of the fixture's empty tables, which the settings name.
  ASSERT_TRUE(
      WriteGroupTable(profiles.File("ztgroups.dbf"), {{"10", "Sales"}, {"25", "Fire brigade"}}));
  ASSERT_TRUE(
      WriteMailboxTable(profiles.File("vm001.dbf"), 30, {{20, 91, "Door"}, {21, 91, "Gate"}}));
}

void PanelFixture::OpenOn(const char* file, const char* bytes, std::vector<Step> inside) {
  if (bytes) {
    // With null bytes the plan file already in the work folder is used as it is.
    ASSERT_TRUE(work.Write(file, bytes));
  }
  const std::string name = file;
  // Only a name ending in ".ztw", letter case included, counts as a week plan and sets mode 3; any
  // other name, such as "x.zth", opens as a schedule plan in mode 4, the modes that PlanModeCases
  // gives such names.
  const bool week = name.size() > 4 && name.compare(name.size() - 4, 4, ".ztw") == 0;
  planMode = week ? 3 : 4;
  CSchedulerDlg window;
  (week ? window.m_weekPlan : window.m_schedulePlan) = name;
  RunWindow(window, {}, std::move(inside));
}
