// The tables of the expected dialog layouts and the style rules of each kind of control.
#include "ExpectedLayouts.h"
#include "resources/resource.h"

#include <commctrl.h>

namespace {

// A zero placeholder for entries whose position is not checked.
const Place any{0, 0, 0, 0};

// An entry whose position is compared exactly; hidden means the template must lack WS_VISIBLE.
ExpectedControl At(int id, Kind kind, const char* text, Place place, bool hidden = false) {
  return {id, kind, text, place, true, hidden};
}

// The position is not checked, and a null text leaves the text unchecked too.
ExpectedControl Named(int id, Kind kind, const char* text = nullptr) {
  return {id, kind, text, any, false, false};
}

// Position and text are not checked, but the control must be hidden.
ExpectedControl NamedHidden(int id, Kind kind) {
  return {id, kind, nullptr, any, false, true};
}

// Controls are listed in template order, which the test compares, and the texts after them are
// those of the IDC_STATIC items in order; a static whose text is stored as an ordinal shows up as
// "#" and its number.
std::vector<ExpectedDialog> Build() {
  using K = Kind;
  std::vector<ExpectedDialog> d;
  d.push_back({IDD_ABOUT,
               "About ztsched",
               217,
               108,
               IDOK,
               {Named(IDOK, K::DefaultButton, "OK")},
               {"#128", "Zarozev Version 2.0"}});
  // Several controls share a place: the default label, default radio and offset label at 18, 78,
  // the two edits at 88, 75, the two hidden combos at 88, 76, and both radio groups at 224, 25.
  // Only IDC_EDIT_BUTTON is a DefaultButton, which fits the single default button the test allows;
  // IDOK is a plain button here.
  d.push_back(
      {IDD_SCHEDULER,
       "Quorvane Scheduler",
       347,
       271,
       IDC_EDIT_BUTTON,
       {
           At(IDC_PLAN_GROUP, K::GroupBox, "ZT Scheduler", {7, 7, 333, 236}),
           At(IDC_SCHEDULE_COMBO, K::SortedDropList, "", {82, 27, 72, 140}),
           At(IDC_NEW_SCHEDULE_BUTTON, K::Button, "New", {161, 26, 50, 13}),
           At(IDC_WEEK_COMBO, K::SortedDropList, "", {82, 51, 72, 140}),
           At(IDC_NEW_WEEK_BUTTON, K::Button, "New", {161, 51, 50, 13}),
           // The default's label and field sit 6 units wider and further right than the system
           // had them, so that "Default alarmgroup:" fits.
           At(IDC_DEFAULT_LABEL, K::Label, "Default Action:", {18, 78, 68, 8}),
           At(IDC_USE_DEFAULT_RADIO, K::RadioStartingGroup, "Default Action:", {18, 78, 59, 10}),
           At(IDC_CHECK_WEEKPLAN_RADIO, K::Radio, "Check weekplan as default", {18, 95, 127, 10}),
           At(IDC_OFFSET_DEFAULT_LABEL, K::Label, "Default Action: NIGHT", {18, 78, 158, 8}),
           At(IDC_DEFAULT_TEXT_EDIT, K::Edit, "", {88, 75, 64, 14}),
           At(IDC_DEFAULT_MAILBOX_EDIT, K::NumberEdit, "", {88, 75, 36, 14}),
           At(IDC_DEFAULT_MAILBOX_SPIN, K::Spin, "", {125, 75, 10, 14}),
           At(IDC_DEFAULT_GROUP_COMBO, K::SortedDropDown, "", {88, 76, 123, 164}, true),
           At(IDC_DEFAULT_KEY_COMBO, K::SortedDropDown, "", {88, 76, 123, 164}, true),
           At(IDC_SET_BUTTON, K::Button, "Set", {161, 76, 50, 14}),
           At(IDC_START_GROUP_RADIO, K::RadioStartingGroup, "Start alarmgroup", {224, 25, 102, 10}),
           At(IDC_START_KEY_RADIO, K::Radio, "Start alarmkey", {224, 42, 103, 10}),
           At(IDC_START_OFFSET_RADIO, K::Radio, "", {224, 58, 106, 10}),
           At(IDC_TEXT_RADIO, K::RadioStartingGroup, "Text", {224, 25, 30, 10}),
           At(IDC_MAILBOX_RADIO, K::Radio, "Mailbox", {224, 43, 40, 10}),
           At(IDC_EDIT_OFFSET_BUTTON, K::Button, "Edit offset", {279, 76, 50, 14}),
           At(IDC_ENTRY_LIST, K::ReportList, "", {18, 110, 251, 125}),
           At(IDC_ADD_BUTTON, K::Button, "Add", {279, 110, 50, 14}),
           At(IDC_EDIT_BUTTON, K::DefaultButton, "Edit", {279, 131, 50, 14}),
           At(IDC_DELETE_BUTTON, K::Button, "Delete", {279, 153, 50, 14}),
           At(IDC_ABOUT_BUTTON, K::Button, "About", {7, 250, 50, 14}),
           At(IDOK, K::Button, "Exit", {290, 250, 50, 14}),
       },
       {"Schedule Plan:", "Week Plan:"}});
  // "&&" shows a single ampersand, so none of these button texts defines an access key.
  d.push_back({IDD_SCHEDULE_ENTRY,
               "Add Schedule",
               282,
               182,
               IDOK,
               {
                   Named(IDC_SCHEDULE_ENTRY_GROUP, K::GroupBox, "Add new scheduleplan"),
                   Named(IDC_BEGIN_DAY_COMBO, K::DropList),
                   Named(IDC_BEGIN_MONTH_COMBO, K::DropList),
                   Named(IDC_BEGIN_YEAR_COMBO, K::DropList),
                   Named(IDC_BEGIN_HOUR_COMBO, K::DropList),
                   Named(IDC_BEGIN_MINUTE_COMBO, K::DropList),
                   Named(IDC_END_DAY_COMBO, K::DropList),
                   Named(IDC_END_MONTH_COMBO, K::DropList),
                   Named(IDC_END_YEAR_COMBO, K::DropList),
                   Named(IDC_END_HOUR_COMBO, K::DropList),
                   Named(IDC_END_MINUTE_COMBO, K::DropList),
                   Named(IDC_SCHEDULE_ACTION_GROUP, K::GroupBox, "Action/Information"),
                   Named(IDC_ACTION_LABEL, K::Label, "Action String:"),
                   Named(IDC_ACTION_TEXT_EDIT, K::Edit),
                   NamedHidden(IDC_ACTION_COMBO, K::SortedDropList),
                   NamedHidden(IDC_MAILBOX_EDIT, K::NumberEdit),
                   NamedHidden(IDC_MAILBOX_SPIN, K::Spin),
                   Named(IDOK, K::DefaultButton, "Save && Close"),
                   Named(IDC_SAVE_NEXT_BUTTON, K::Button, "Save && Next"),
                   Named(IDCANCEL, K::Button, "Cancel"),
               },
               {"When..", "Day", "Month", "Year", "Hour", "Minute", "Begin:", "End:"}});
  // The access keys here are S, N and C, which must differ within the dialog.
  d.push_back({IDD_WEEK_ENTRY,
               "Add Week",
               198,
               186,
               IDOK,
               {
                   Named(IDC_WEEK_ENTRY_GROUP, K::GroupBox, "Add new week plan"),
                   Named(IDC_WEEKDAY_COMBO, K::DropList),
                   Named(IDC_BEGIN_HOUR_COMBO, K::DropList),
                   Named(IDC_BEGIN_MINUTE_COMBO, K::DropList),
                   Named(IDC_END_HOUR_COMBO, K::DropList),
                   Named(IDC_END_MINUTE_COMBO, K::DropList),
                   Named(IDC_WEEK_ACTION_GROUP, K::GroupBox, "Action/Information"),
                   Named(IDC_ACTION_LABEL, K::Label, "Action String:"),
                   Named(IDC_ACTION_TEXT_EDIT, K::Edit),
                   NamedHidden(IDC_ACTION_COMBO, K::SortedDropList),
                   NamedHidden(IDC_MAILBOX_EDIT, K::NumberEdit),
                   NamedHidden(IDC_MAILBOX_SPIN, K::Spin),
                   Named(IDOK, K::DefaultButton, "&Save && Close"),
                   Named(IDC_SAVE_NEXT_BUTTON, K::Button, "Save && &Next"),
                   Named(IDCANCEL, K::Button, "&Cancel"),
               },
               {"When....", "Week day:", "Begin:", ":", "End:", ":"}});
  // The static texts are compared exactly, including the trailing blank of the last one.
  d.push_back({IDD_OFFSET,
               "Define Offset",
               212,
               125,
               IDOK,
               {
                   Named(IDC_OFFSET_EDIT, K::Edit),
                   Named(IDOK, K::DefaultButton, "OK"),
                   Named(IDCANCEL, K::Button, "Cancel"),
               },
               {"Add offset to alarmkey",
                "Add offset to alarmkey on default ( at night ) for the weekplan and on holiday "
                "for the scheduleplan. It is allways the same offset that is added to the "
                "alarmkey.",
                "Add Offset "}});
  d.push_back({IDD_NEW_SCHEDULE_PLAN,
               "New Schedule Plan",
               174,
               82,
               IDOK,
               {
                   Named(IDC_PLAN_NAME_EDIT, K::Edit),
                   Named(IDOK, K::DefaultButton, "Create"),
                   Named(IDCANCEL, K::Button, "Cancel"),
               },
               {"Create new schedule plan", "Create schedule plan:"}});
  d.push_back({IDD_NEW_WEEK_PLAN,
               "New week plan",
               172,
               90,
               IDOK,
               {
                   Named(IDC_PLAN_NAME_EDIT, K::Edit),
                   Named(IDOK, K::DefaultButton, "Create"),
                   Named(IDCANCEL, K::Button, "Cancel"),
               },
               {"Create new week plan", "Create week plan:"}});
  // The list is empty, so this dialog must have no IDC_STATIC items.
  d.push_back({IDD_CREATE_PLAN,
               "Create plan",
               205,
               101,
               IDOK,
               {
                   Named(IDC_CREATE_PLAN_GROUP, K::GroupBox, "Create plan for"),
                   Named(IDC_CREATE_WEEK_CHECK, K::CheckBox, "Create weekplan"),
                   Named(IDC_CREATE_SCHEDULE_CHECK, K::CheckBox, "Create scheduleplan"),
                   Named(IDOK, K::DefaultButton, "Create"),
                   Named(IDCANCEL, K::Button, "Cancel"),
               },
               {}});
  return d;
}

// A control is of a kind when its class name matches, ignoring case, and its style ANDed with mask
// equals value; bits that are in mask but not in value must be clear.
struct KindRule {
  const char* className;
  DWORD mask;  // style bits that decide the kind
  DWORD value; // their value
};

KindRule Rule(Kind kind) {
  const DWORD buttonType = BS_TYPEMASK;
  const DWORD comboType = 0x3 | CBS_SORT;
  const DWORD spin =
      UDS_WRAP | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | UDS_AUTOBUDDY;
  // Radio masks WS_GROUP without setting it, so BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP masked
  // with BS_TYPEMASK | WS_GROUP gives BS_AUTORADIOBUTTON | WS_GROUP, which matches
  // RadioStartingGroup and fails Radio.
  switch (kind) {
  case Kind::GroupBox:
    return {"Button", buttonType, BS_GROUPBOX};
  case Kind::Label:
    // The whole SS_TYPEMASK field must equal SS_LEFT, so a static with any other type is not a
    // label.
    return {"Static", SS_TYPEMASK, SS_LEFT};
  case Kind::Button:
    return {"Button", buttonType, BS_PUSHBUTTON};
  case Kind::DefaultButton:
    return {"Button", buttonType, BS_DEFPUSHBUTTON};
  case Kind::Radio:
    return {"Button", buttonType | WS_GROUP, BS_AUTORADIOBUTTON};
  case Kind::RadioStartingGroup:
    return {"Button", buttonType | WS_GROUP, BS_AUTORADIOBUTTON | WS_GROUP};
  case Kind::CheckBox:
    return {"Button", buttonType | WS_TABSTOP, BS_AUTOCHECKBOX | WS_TABSTOP};
  case Kind::DropList:
    // CBS_SORT is in the mask, so a DropList must be unsorted and a SortedDropList sorted.
    return {"ComboBox", comboType | WS_TABSTOP, CBS_DROPDOWNLIST | WS_TABSTOP};
  case Kind::SortedDropList:
    return {"ComboBox", comboType | WS_TABSTOP, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP};
  case Kind::SortedDropDown:
    return {"ComboBox", comboType | WS_TABSTOP, CBS_DROPDOWN | CBS_SORT | WS_TABSTOP};
  case Kind::Edit:
    // A plain edit must be a tab stop and neither number-only nor multiline; NumberEdit differs
    // only in requiring ES_NUMBER.
    return {"Edit", ES_NUMBER | ES_MULTILINE | WS_TABSTOP, WS_TABSTOP};
  case Kind::NumberEdit:
    return {"Edit", ES_NUMBER | ES_MULTILINE | WS_TABSTOP, ES_NUMBER | WS_TABSTOP};
  case Kind::Spin:
    // The mask equals the value, so all six up-down styles must be set; other style bits are free.
    return {UPDOWN_CLASSA, spin, spin};
  case Kind::ReportList:
    return {WC_LISTVIEWA, LVS_TYPEMASK | LVS_SINGLESEL | WS_TABSTOP,
            LVS_REPORT | LVS_SINGLESEL | WS_TABSTOP};
  }
  // Reached only for a Kind not handled above; the empty class name fails against any named class,
  // and a zero mask can never equal 1, so no item passes.
  return {"", 0, 1};
}

} // namespace

// Built once on first use as a function-local static and kept for the rest of the run, so callers
// may hold on to the reference.
const std::vector<ExpectedDialog>& ExpectedDialogs() {
  static const std::vector<ExpectedDialog> dialogs = Build();
  return dialogs;
}

// An empty string means a match; otherwise the text names the first difference, with the class
// checked before the style.
std::string KindMismatch(const DialogItem& item, Kind kind) {
  KindRule rule = Rule(kind);
  if (lstrcmpiA(item.className.c_str(), rule.className) != 0)
    return "class " + item.className + ", expected " + rule.className;
  if ((item.style & rule.mask) != rule.value) {
    // Large enough for the fixed words plus two eight-digit hex values.
    char text[80];
    snprintf(text, sizeof text, "style bits 0x%08lx, expected 0x%08lx",
             static_cast<unsigned long>(item.style & rule.mask),
             static_cast<unsigned long>(rule.value));
    return text;
  }
  return "";
}
