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

CSchedulerDlg::CSchedulerDlg(HWND parent)
    : Dialog(IDD_SCHEDULER, parent), m_hIcon(LoadIconResource(IDI_ZTSCHED)) {}

void CSchedulerDlg::DoDataExchange(DataExchange& dx) {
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
  AppendSystemMenuEntry(m_hWnd, IDM_ABOUT, LoadText(IDS_ABOUT_MENU));
  // The overview follows About directly, without a separator of its own.
  std::string overview = LoadText(IDS_OVERVIEW_MENU);
  if (!overview.empty())
    AppendMenuA(GetSystemMenu(m_hWnd, FALSE), MF_STRING, IDM_OVERVIEW, overview.c_str());
  SendMessageA(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  LoadCaptions();
  m_entryList.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  ReadAlarmSettings();
  TakeStartPlans();
  UpDown spin;
  spin.Attach(GetDlgItem(IDC_DEFAULT_MAILBOX_SPIN));
  spin.SetRange32(10, 9999);
  m_defaultMailbox = 10;
  // Still to come here, in this order: the two directories with their selectors, the plan
  // selectors, the plans named on the command line, and making the current plan show.
  UpdateData(false);
  // The opening leaves the focus where the plan selection put it.
  return FALSE;
}

void CSchedulerDlg::ReadAlarmSettings() {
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
  weekPlanActive = startWeekPlan[0] != '\0' ? 1 : 0;
}

bool CSchedulerDlg::OnCommand(WORD id, WORD code, HWND) {
  // One line per control event; the handlers live in the files of their subjects.
  if (code == BN_CLICKED && id == IDC_ABOUT_BUTTON) {
    OnAbout();
    return true;
  }
  if (code == BN_CLICKED && id == IDC_ADD_BUTTON) {
    OnAddEntry();
    return true;
  }
  if (code == BN_CLICKED && id == IDC_EDIT_BUTTON) {
    OnEditEntry();
    return true;
  }
  if (code == BN_CLICKED && id == IDC_DELETE_BUTTON) {
    OnDeleteEntry();
    return true;
  }
  if ((code == CBN_SELCHANGE || code == CBN_SETFOCUS) && id == IDC_SCHEDULE_COMBO) {
    OnSelectSchedulePlan();
    return true;
  }
  if ((code == CBN_SELCHANGE || code == CBN_SETFOCUS) && id == IDC_WEEK_COMBO) {
    OnSelectWeekPlan();
    return true;
  }
  if (code == BN_CLICKED && id == IDC_NEW_SCHEDULE_BUTTON) {
    OnNewSchedulePlan();
    return true;
  }
  if (code == BN_CLICKED && id == IDC_NEW_WEEK_BUTTON) {
    OnNewWeekPlan();
    return true;
  }
  return false;
}

bool CSchedulerDlg::OnNotify(NMHDR* header, LRESULT& result) {
  if (header->idFrom == IDC_ENTRY_LIST && header->code == NM_DBLCLK) {
    OnEntryDoubleClick(header, &result);
    return true;
  }
  return false;
}

bool CSchedulerDlg::OnSysCommand(WPARAM command, LPARAM) {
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
  return POINT{(clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2};
}

bool CSchedulerDlg::OnPaint() {
  if (!IsIconic(m_hWnd))
    return false;
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(m_hWnd, &paint);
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
  return m_hIcon;
}

void CSchedulerDlg::OnAbout() {
  CAboutDlg about(m_hWnd);
  about.DoModal();
}
