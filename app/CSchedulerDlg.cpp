// CSchedulerDlg.cpp - the main window's construction, exchange, opening and event dispatch.
#include "app/CSchedulerDlg.h"

#include "app/CAboutDlg.h"
#include "app/COverviewWnd.h"
#include "app/ProgramBoxes.h"
#include "app/SchedulerValues.h"
#include "plan/PlanModel.h"
#include "platform/TextTools.h"
#include "resources/resource.h"
#include "toolkit/Profile.h"
#include "toolkit/ResourceModule.h"
#include "toolkit/Text.h"
#include "toolkit/UpDown.h"

namespace {

// The length of default texts that the telephone system's plans were written with.
constexpr int kDefaultTextLimit = 51;

} // namespace

// The icon is loaded once here and serves the title bar, the minimised paint and the drag icon.
CSchedulerDlg::CSchedulerDlg(HWND parent)
    : Dialog(IDD_SCHEDULER, parent), m_hIcon(LoadIconResource(IDI_ZTSCHED)) {}

void CSchedulerDlg::DoDataExchange(DataExchange& dx) {
  // The combo boxes and the list are bound as controls; the two plan selectors are also exchanged
  // as their chosen text.
  dx.ControlBinding(IDC_DEFAULT_GROUP_COMBO, m_groupCombo);
  dx.ControlBinding(IDC_DEFAULT_KEY_COMBO, m_keyCombo);
  dx.ControlBinding(IDC_ENTRY_LIST, m_entryList);
  dx.ControlBinding(IDC_WEEK_COMBO, m_weekCombo);
  dx.ControlBinding(IDC_SCHEDULE_COMBO, m_scheduleCombo);
  dx.Text(IDC_DEFAULT_TEXT_EDIT, m_defaultText);
  dx.ListChoice(IDC_SCHEDULE_COMBO, m_schedulePlan);
  dx.ListChoice(IDC_WEEK_COMBO, m_weekPlan);
  dx.Radio(IDC_START_GROUP_RADIO, m_startMode);
  dx.ComboText(IDC_DEFAULT_KEY_COMBO, m_defaultKey);
  dx.ComboText(IDC_DEFAULT_GROUP_COMBO, m_defaultGroup);
  dx.Radio(IDC_TEXT_RADIO, m_actionType);
  dx.Int(IDC_DEFAULT_MAILBOX_EDIT, m_defaultMailbox);
  dx.Radio(IDC_USE_DEFAULT_RADIO, m_checkWeekplan);
}

void AppendSystemMenuEntry(HWND window, unsigned id, const std::string& text) {
  HMENU menu = GetSystemMenu(window, FALSE);
  if (!menu || text.empty())
    return;
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, id, text.c_str());
}

BOOL CSchedulerDlg::OnInitDialog() {
  // One exchange to the window with the members as start-up left them.
  Dialog::OnInitDialog();
  // About gets a separator before it. Each entry is left out when the language library has no text
  // for it.
  AppendSystemMenuEntry(m_hWnd, IDM_ABOUT, LoadText(IDS_ABOUT_MENU));
  // The overview follows About directly, without a separator of its own.
  std::string overview = LoadText(IDS_OVERVIEW_MENU);
  if (!overview.empty())
    AppendMenuA(GetSystemMenu(m_hWnd, FALSE), MF_STRING, IDM_OVERVIEW, overview.c_str());
  // The same icon is set for both the large and the small size.
  SendMessageA(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  LoadCaptions();
  m_entryList.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  ReadAlarmSettings();
  TakeStartPlans();
  UpDown spin;
  spin.Attach(GetDlgItem(IDC_DEFAULT_MAILBOX_SPIN));
  // The mailbox spin runs from 10 to 9999, and the mailbox starts at the bottom of that range.
  spin.SetRange32(10, 9999);
  m_defaultMailbox = 10;
  SendDlgItemMessageA(m_hWnd, IDC_DEFAULT_TEXT_EDIT, EM_LIMITTEXT, kDefaultTextLimit, 0);
  LoadAlarmGroups();
  LoadAlarmKeys();
  // The first scan selects a plan and focuses its selector, which makes that plan current.
  ScanPlans();
  // Takes the selectors into m_schedulePlan and m_weekPlan, so they hold what the scan selected.
  UpdateData(true);
  if (planMode > 0)
    SettleStartPlans();
  // The plan of the active kind is made current from the names just taken.
  MakePlanCurrent(weekPlanActive == 1 ? m_weekPlan : m_schedulePlan, weekPlanActive);
  loadedPlanPath[0] = '\0';
  // The members, changed by the steps above, go back into the controls.
  UpdateData(false);
  // The opening leaves the focus where the plan selection put it.
  return FALSE;
}

void CSchedulerDlg::ReadAlarmSettings() {
  // Missing keys give an offset of 100 and the type alarmkey for both plan kinds.
  addOffsetIfNight = ReadProfileInt("ztalarm.ini", "ztasched", "AddOffsetIfNight", 100);
  CopyText(scheduleTyp,
           ReadProfileText("ztalarm.ini", "ztasched", "ScheduleTyp", "alarmkey", kAlarmTypSize));
  CopyText(weekTyp,
           ReadProfileText("ztalarm.ini", "ztasched", "WeekTyp", "alarmkey", kAlarmTypSize));
}

void CSchedulerDlg::TakeStartPlans() {
  if (planMode <= 0)
    return;
  CopyText(startWeekPlan, m_weekPlan);
  CopyText(startSchedulePlan, m_schedulePlan);
  // A named week plan makes the week kind active; otherwise the schedule kind is.
  weekPlanActive = startWeekPlan[0] != '\0' ? 1 : 0;
}

namespace {

// The window's commands: which control's event runs which operation.
struct Command {
  WORD id;
  WORD code;
  void (CSchedulerDlg::*run)();
};

// A selector's plan is taken both on a change of selection and on gaining focus, and several
// radios of one group share a handler. The first matching row runs.
const Command kCommands[] = {
    {IDC_SCHEDULE_COMBO, CBN_SELCHANGE, &CSchedulerDlg::OnSelectSchedulePlan},
    {IDC_SCHEDULE_COMBO, CBN_SETFOCUS, &CSchedulerDlg::OnSelectSchedulePlan},
    {IDC_WEEK_COMBO, CBN_SELCHANGE, &CSchedulerDlg::OnSelectWeekPlan},
    {IDC_WEEK_COMBO, CBN_SETFOCUS, &CSchedulerDlg::OnSelectWeekPlan},
    {IDC_NEW_SCHEDULE_BUTTON, BN_CLICKED, &CSchedulerDlg::OnNewSchedulePlan},
    {IDC_NEW_WEEK_BUTTON, BN_CLICKED, &CSchedulerDlg::OnNewWeekPlan},
    {IDC_DEFAULT_KEY_COMBO, CBN_SELCHANGE, &CSchedulerDlg::OnDefaultKeyChosen},
    {IDC_DEFAULT_GROUP_COMBO, CBN_SELCHANGE, &CSchedulerDlg::OnDefaultGroupChosen},
    {IDC_START_GROUP_RADIO, BN_CLICKED, &CSchedulerDlg::OnStartAlarm},
    {IDC_START_KEY_RADIO, BN_CLICKED, &CSchedulerDlg::OnStartAlarm},
    {IDC_START_OFFSET_RADIO, BN_CLICKED, &CSchedulerDlg::OnStartAlarm},
    {IDC_TEXT_RADIO, BN_CLICKED, &CSchedulerDlg::OnTextOrMailbox},
    {IDC_MAILBOX_RADIO, BN_CLICKED, &CSchedulerDlg::OnTextOrMailbox},
    {IDC_SET_BUTTON, BN_CLICKED, &CSchedulerDlg::OnSetDefault},
    {IDC_EDIT_OFFSET_BUTTON, BN_CLICKED, &CSchedulerDlg::OnEditOffset},
    {IDC_USE_DEFAULT_RADIO, BN_CLICKED, &CSchedulerDlg::OnUseDefaultAction},
    {IDC_CHECK_WEEKPLAN_RADIO, BN_CLICKED, &CSchedulerDlg::OnCheckWeekplan},
    {IDC_ADD_BUTTON, BN_CLICKED, &CSchedulerDlg::OnAddEntry},
    {IDC_EDIT_BUTTON, BN_CLICKED, &CSchedulerDlg::OnEditEntry},
    {IDC_DELETE_BUTTON, BN_CLICKED, &CSchedulerDlg::OnDeleteEntry},
    {IDC_ABOUT_BUTTON, BN_CLICKED, &CSchedulerDlg::OnAbout},
};

} // namespace

bool CSchedulerDlg::OnCommand(WORD id, WORD code, HWND) {
  for (const Command& command : kCommands) {
    if (command.id == id && command.code == code) {
      (this->*command.run)();
      return true;
    }
  }
  // False for an unlisted pair, so the command counts as not handled here.
  return false;
}

bool CSchedulerDlg::OnNotify(NMHDR* header, LRESULT& result) {
  // Only a double click in the entry list is handled; other notifications return false.
  if (header->idFrom == IDC_ENTRY_LIST && header->code == NM_DBLCLK) {
    OnEntryDoubleClick(header, &result);
    return true;
  }
  return false;
}

bool CSchedulerDlg::OnSysCommand(WPARAM command, LPARAM) {
  // The system uses the low four bits of a system command, so they are masked off; IDM_OVERVIEW
  // and IDM_ABOUT match only when their own low four bits are zero.
  if ((command & 0xFFF0) == IDM_OVERVIEW) {
    planOverview.Open(m_hWnd);
    return true;
  }
  if ((command & 0xFFF0) != IDM_ABOUT)
    return false;
  OnAbout();
  return true;
}

POINT CentredIconPlace(int clientWidth, int clientHeight, int iconWidth, int iconHeight) {
  // Integer halves of the spare room, rounded up. A client of 37 and an icon of 32 leave 5, which
  // gives 3 before the icon and 2 after it.
  return POINT{(clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2};
}

bool CSchedulerDlg::OnPaint() {
  // Only the minimised window is painted here; false leaves other painting to the default
  // handling.
  if (!IsIconic(m_hWnd))
    return false;
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(m_hWnd, &paint);
  // The icon's background is erased before the icon is drawn over it.
  SendMessageA(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  RECT client;
  GetClientRect(m_hWnd, &client);
  POINT place = CentredIconPlace(client.right - client.left, client.bottom - client.top,
                                 GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  DrawIcon(dc, place.x, place.y, m_hIcon);
  EndPaint(m_hWnd, &paint);
  return true;
}

HICON CSchedulerDlg::OnQueryDragIcon() {
  // The icon shown while the minimised window is dragged.
  return m_hIcon;
}

void CSchedulerDlg::OnAbout() {
  CAboutDlg about(m_hWnd);
  about.DoModal();
}
