// Translated texts fit their controls: the texts of the layouts themselves and the texts the
// program puts into them at run time, measured with the dialog's own font.
#include "ExpectedLayouts.h"
#include "ResourceModules.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

// Handles nothing and leaves all messages to default dialog processing. The dialogs are therefore
// built from their templates alone, with none of the program's initialisation.
INT_PTR CALLBACK Quiet(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

std::string ClassOf(HWND window) {
  char name[64];
  // Class names longer than 63 characters are cut; a failed call gives "".
  int n = GetClassNameA(window, name, sizeof name);
  return std::string(name, n > 0 ? static_cast<size_t>(n) : 0);
}

// Size of `text` drawn in `control`'s font; with `wrapWidth` the text may wrap at that width.
SIZE Measure(HWND control, const std::string& text, int wrapWidth = 0) {
  HDC dc = GetDC(control);
  // The control's own font is selected so that the measurement matches what the control would
  // draw. The previous font is put back before the DC is released.
  HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)));
  RECT r{0, 0, wrapWidth, 0};
  // DT_CALCRECT only computes the rectangle and draws nothing. With a width, the right edge stays
  // fixed and the bottom grows with each wrapped line; without one, the text is measured on a
  // single line.
  UINT how = DT_CALCRECT | (wrapWidth ? DT_WORDBREAK : DT_SINGLELINE);
  DrawTextA(dc, text.c_str(), -1, &r, how);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return {r.right - r.left, r.bottom - r.top};
}

// Width a control leaves for its text, in pixels; 0 for controls without a text of their own.
int Room(HWND control) {
  RECT r;
  GetClientRect(control, &r);
  // Starts from the client width and subtracts what the control's own decoration takes. Group
  // boxes lose 16 pixels for the frame. Auto radio buttons and check boxes lose the check mark's
  // width plus 4. Other buttons lose two edges plus 4. Combo boxes lose the drop-down arrow plus
  // 6.
  int width = r.right;
  std::string cls = ClassOf(control);
  LONG style = GetWindowLongA(control, GWL_STYLE);
  if (cls == "Button") {
    switch (style & BS_TYPEMASK) {
    case BS_GROUPBOX:
      return width - 16;
    case BS_AUTORADIOBUTTON:
    case BS_AUTOCHECKBOX:
      return width - GetSystemMetrics(SM_CXMENUCHECK) - 4;
    default:
      return width - 2 * GetSystemMetrics(SM_CXEDGE) - 4;
    }
  }
  if (cls == "ComboBox")
    return width - GetSystemMetrics(SM_CXVSCROLL) - 6;
  // Only left-aligned statics count; other statics and all other classes return 0, and callers
  // then skip them.
  if (cls == "Static" && (style & SS_TYPEMASK) == SS_LEFT)
    return width;
  return 0;
}

void ExpectFits(HWND control, const std::string& text) {
  RECT r;
  GetClientRect(control, &r);
  SIZE one = Measure(control, "X");
  // For example, with a 13-pixel line and a client height of 26, the text is measured wrapped at
  // the client width and must fit the height. With a height of 20, it must fit on one line within
  // Room.
  if (r.bottom >= 2 * one.cy) { // room for more than one line: the text may wrap
    EXPECT_LE(Measure(control, text, r.right).cy, r.bottom) << '"' << text << "\" is cut off";
    return;
  }
  EXPECT_LE(Measure(control, text).cx, Room(control)) << '"' << text << "\" is cut off";
}

// A control together with every string the program may put into it at run time. Each string is
// checked after "%1" is replaced with `argument`.
struct RunTimeText {
  int dialog;
  int control;
  std::vector<UINT> texts;
  const char* argument; // for "%1"; plan names have at most 19 characters
};

const RunTimeText runTimeTexts[] = {
    {IDD_SCHEDULER,
     IDC_DEFAULT_LABEL,
     {IDS_DEFAULT_ACTION, IDS_DEFAULT_ALARMKEY, IDS_DEFAULT_ALARMGROUP, IDS_DEFAULT_MAILBOX},
     ""},
    {IDD_SCHEDULER, IDC_OFFSET_DEFAULT_LABEL, {IDS_DEFAULT_NIGHT, IDS_DEFAULT_CHECK_WEEKPLAN}, ""},
    {IDD_SCHEDULER, IDC_START_OFFSET_RADIO, {IDS_OFFSET_AT_NIGHT, IDS_OFFSET_ON_HOLIDAY}, "9999"},
    {IDD_SCHEDULER,
     IDC_PLAN_GROUP,
     {IDS_WEEKPLAN_TITLE, IDS_SCHEDULEPLAN_TITLE},
     "zta_headoffice1.ztw"},
    {IDD_WEEK_ENTRY, IDC_WEEK_ENTRY_GROUP, {IDS_ADD_WEEK_ENTRY, IDS_EDIT_WEEK_ENTRY}, ""},
    {IDD_WEEK_ENTRY,
     IDC_ACTION_LABEL,
     {IDS_ACTION, IDS_ALARMKEY_LABEL, IDS_ALARMGROUP_LABEL, IDS_MAILBOX_LABEL},
     ""},
    {IDD_WEEK_ENTRY,
     IDC_WEEKDAY_COMBO,
     {IDS_MONDAY, IDS_TUESDAY, IDS_WEDNESDAY, IDS_THURSDAY, IDS_FRIDAY, IDS_SATURDAY, IDS_SUNDAY},
     ""},
    {IDD_SCHEDULE_ENTRY,
     IDC_SCHEDULE_ENTRY_GROUP,
     {IDS_ADD_SCHEDULE_ENTRY, IDS_EDIT_SCHEDULE_ENTRY},
     ""},
    {IDD_SCHEDULE_ENTRY,
     IDC_ACTION_LABEL,
     {IDS_ACTION, IDS_ALARMKEY_LABEL, IDS_ALARMGROUP_LABEL, IDS_MAILBOX_LABEL},
     ""},
    {IDD_SCHEDULE_ENTRY,
     IDC_BEGIN_MONTH_COMBO,
     {IDS_JANUARY, IDS_FEBRUARY, IDS_MARCH, IDS_APRIL, IDS_MAY, IDS_JUNE, IDS_JULY, IDS_AUGUST,
      IDS_SEPTEMBER, IDS_OCTOBER, IDS_NOVEMBER, IDS_DECEMBER},
     ""},
    {IDD_CREATE_PLAN, IDC_CREATE_PLAN_GROUP, {IDS_CREATE_PLAN_TITLE}, ""},
    {IDD_CREATE_PLAN, IDC_CREATE_WEEK_CHECK, {IDS_CREATE_WEEKPLAN}, "zta_headoffice1.ztw"},
    {IDD_CREATE_PLAN, IDC_CREATE_SCHEDULE_CHECK, {IDS_CREATE_SCHEDULEPLAN}, "zta_headoffice1.zth"},
};

std::string Format(std::string text, const std::string& argument) {
  // The search resumes after the inserted argument, so an argument that itself contains "%1" is
  // not expanded again. For example, "Weekplan: %1" with "zta_headoffice1.ztw" becomes "Weekplan:
  // zta_headoffice1.ztw".
  for (size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at))
    text.replace(at, 2, argument), at += argument.size();
  return text;
}

// The built-in layouts keep the places the system has always had; their run-time texts are
// not held to this, only the translations are.
TEST(TextFit, LayoutTextsFitTheirControls) {
  // Registers the common-control classes, so that templates using list views or spin controls can
  // be created.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  for (const ResourceModule& m : AllModules()) {
    for (const ExpectedDialog& e : ExpectedDialogs()) {
      SCOPED_TRACE(m.name + " dialog " + std::to_string(e.id));
      HWND dialog = CreateDialogParamA(m.handle, MAKEINTRESOURCEA(e.id), nullptr, Quiet, 0);
      ASSERT_NE(dialog, nullptr);
      // Visits every child window of the dialog, unnamed controls included.
      for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char text[512];
        int n = GetWindowTextA(c, text, sizeof text);
        // Skips controls with no text and those for which Room gives 0, such as edits and list
        // views.
        if (n > 0 && Room(c) > 0) {
          SCOPED_TRACE("control " + std::to_string(GetDlgCtrlID(c)));
          ExpectFits(c, text);
        }
      }
      DestroyWindow(dialog);
    }
  }
}

TEST(TextFit, TranslatedRunTimeTextsFitTheirControls) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  for (const ResourceModule& m : LanguageModules()) {
    for (const RunTimeText& r : runTimeTexts) {
      // A fresh dialog is built from the library's own template for each entry, and each string
      // comes from that same library. The built-in module is left out, as the comment above the
      // first test explains.
      HWND dialog = CreateDialogParamA(m.handle, MAKEINTRESOURCEA(r.dialog), nullptr, Quiet, 0);
      ASSERT_NE(dialog, nullptr);
      HWND control = GetDlgItem(dialog, r.control);
      for (UINT id : r.texts) {
        SCOPED_TRACE(m.name + " control " + std::to_string(r.control) + " string " +
                     std::to_string(id));
        ExpectFits(control, Format(LoadText(m.handle, id), r.argument));
      }
      // Each dialog is destroyed before the next one is created, so the windows left on the thread
      // stay few.
      DestroyWindow(dialog);
    }
  }
}

} // namespace
