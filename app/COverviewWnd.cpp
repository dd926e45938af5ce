// COverviewWnd.cpp - the overview window: the scene of the current plan, scaled to the window
// with GDI's isotropic mapping, so texts and boxes keep their proportions.
#include "app/COverviewWnd.h"

#include <ctime>

#include "plan/PlanModel.h"
#include "resources/resource.h"
#include "toolkit/Text.h"

namespace {

const char kClassName[] = "ztschedPlanOverview";

// Unpacks a 0xRRGGBB value into GDI's colour order; 0xFF8000 gives red 255, green 128, blue 0.
COLORREF Rgb(int colour) {
  return RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

// The texts of the overview from the active string table.
OverviewTexts WindowTexts(const std::string& title) {
  OverviewTexts texts;
  texts.title = title;
  // Slots 1 to 7 and 1 to 12 take consecutive string ids from IDS_MONDAY and IDS_JANUARY; slot 0
  // stays empty.
  for (int day = 1; day <= 7; ++day)
    texts.days[day] = LoadText(IDS_MONDAY + day - 1);
  for (int month = 1; month <= 12; ++month)
    texts.months[month] = LoadText(IDS_JANUARY + month - 1);
  texts.entry = LoadText(IDS_OVERVIEW_ENTRY);
  texts.overlap = LoadText(IDS_OVERVIEW_OVERLAP);
  texts.past = LoadText(IDS_OVERVIEW_PAST);
  texts.defaultAction = LoadText(IDS_OVERVIEW_DEFAULT);
  texts.suspect = LoadText(IDS_OVERVIEW_SUSPECT);
  texts.outside = LoadText(IDS_OVERVIEW_OUTSIDE);
  return texts;
}

// Deletes the held GDI object when its scope ends. Each use in Paint restores the context's old
// selection first, because GDI does not delete an object still selected into a context.
struct GdiObject {
  HGDIOBJ object;
  explicit GdiObject(HGDIOBJ o) : object(o) {}
  ~GdiObject() { DeleteObject(object); }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
};

// A negative height asks for the character height in logical units, so under the isotropic mapping
// the text grows and shrinks with the window.
HFONT SceneFont(bool bold) {
  return CreateFontA(-kSceneFontSize, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, "Arial");
}

} // namespace

void COverviewWnd::Open(HWND owner) {
  if (m_hWnd) {
    SetForegroundWindow(m_hWnd);
    return;
  }
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA windowClass = {};
  // The class is registered on the first open only; later opens find it already known to the
  // process.
  if (!GetClassInfoA(instance, kClassName, &windowClass)) {
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
  }
  BuildScene();
  // The window opens with a client area of the scene's size, one device unit per scene unit.
  RECT size = {0, 0, m_scene.width, m_scene.height};
  AdjustWindowRect(&size, WS_OVERLAPPEDWINDOW, FALSE);
  m_hWnd =
      CreateWindowExA(0, kClassName, LoadText(IDS_OVERVIEW_CAPTION).c_str(), WS_OVERLAPPEDWINDOW,
                      CW_USEDEFAULT, CW_USEDEFAULT, size.right - size.left, size.bottom - size.top,
                      owner, nullptr, instance, nullptr);
  if (!m_hWnd)
    return;
  Refresh();
  ShowWindow(m_hWnd, SW_SHOW);
}

void COverviewWnd::Refresh() {
  if (!m_hWnd)
    return;
  BuildScene();
  std::string caption = LoadText(IDS_OVERVIEW_CAPTION);
  if (planPath[0])
    caption += std::string(" - ") + planPath;
  SetWindowTextA(m_hWnd, caption.c_str());
  InvalidateRect(m_hWnd, nullptr, TRUE);
}

void COverviewWnd::BuildScene() {
  // With no current plan the scene is one line of text in a 480 by 40 area.
  if (!planPath[0]) {
    m_scene = Scene();
    m_scene.width = 480;
    m_scene.height = 40;
    m_scene.texts.push_back({8, 12, LoadText(IDS_NO_CURRENT_PLAN), Paint::Text, false});
    return;
  }
  OverviewTexts texts = WindowTexts(planPath);
  // Only weekPlanActive 1 draws the week grid; any other value draws the year strip around today's
  // date.
  if (weekPlanActive == 1) {
    m_scene = WeekScene(BuildWeekPicture(weekEntries, kWeekSlots), texts);
    return;
  }
  std::time_t now = std::time(nullptr);
  // tm_year counts from 1900 and tm_mon from 0, so both are shifted to calendar numbers.
  const std::tm* local = std::localtime(&now);
  const int year = local->tm_year + 1900, month = local->tm_mon + 1;
  m_scene = YearScene(BuildYearPicture(scheduleEntries, kScheduleSlots, year, month,
                                       DaysFromCivil({year, month, local->tm_mday})),
                      texts);
}

void COverviewWnd::Paint(HDC dc, const RECT& client) const {
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // An empty scene leaves the window white and skips the mapping, which needs nonzero extents.
  if (m_scene.width <= 0 || m_scene.height <= 0)
    return;
  // The scene fills the window as far as its proportions allow.
  SetMapMode(dc, MM_ISOTROPIC);
  SetWindowExtEx(dc, m_scene.width, m_scene.height, nullptr);
  // The isotropic mapping uses the smaller ratio on both axes. A 480 by 40 scene in a 960 by 400
  // client has ratios 2 and 10, so 2 is used and the scene fills the width at 80 pixels high. A
  // zero-size client, as when minimised, is taken as 1.
  SetViewportExtEx(dc, client.right > 0 ? client.right : 1, client.bottom > 0 ? client.bottom : 1,
                   nullptr);
  SetBkMode(dc, TRANSPARENT);
  GdiObject plain(SceneFont(false)), bold(SceneFont(true));
  HGDIOBJ oldFont = SelectObject(dc, plain.object);
  for (const SceneBox& box : m_scene.boxes) {
    PaintColours colours = ColoursOf(box.paint);
    // A negative fill or stroke means none, which the stock null brush or pen gives.
    GdiObject brush(colours.fill >= 0 ? CreateSolidBrush(Rgb(colours.fill))
                                      : GetStockObject(NULL_BRUSH));
    // Today's box is outlined two units wide; every other box one unit.
    GdiObject pen(colours.stroke >= 0
                      ? CreatePen(PS_SOLID, box.paint == Paint::Today ? 2 : 1, Rgb(colours.stroke))
                      : GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, brush.object);
    HGDIOBJ oldPen = SelectObject(dc, pen.object);
    // Rectangle leaves out the right and bottom edges, so the +1 makes the box cover x to x+w and
    // y to y+h.
    Rectangle(dc, box.x, box.y, box.x + box.w + 1, box.y + box.h + 1);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    // A label is drawn only in a box at least two units taller than the font. It is inset 3 units
    // on the left, cut with an ellipsis when too long, and & is shown as it stands.
    if (!box.label.empty() && box.h >= kSceneFontSize + 2) {
      RECT inside = {box.x + 3, box.y + 1, box.x + box.w - 1, box.y + box.h};
      SetTextColor(dc, Rgb(colours.text));
      DrawTextA(dc, box.label.c_str(), static_cast<int>(box.label.size()), &inside,
                DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
  }
  GdiObject gridPen(CreatePen(PS_SOLID, 1, RGB(0xb8, 0xb8, 0xb8)));
  HGDIOBJ oldPen = SelectObject(dc, gridPen.object);
  for (const SceneLine& line : m_scene.lines) {
    MoveToEx(dc, line.x1, line.y1, nullptr);
    LineTo(dc, line.x2, line.y2);
  }
  SelectObject(dc, oldPen);
  for (const SceneText& text : m_scene.texts) {
    // Each text picks its own font; its colour comes from the same paint table as the boxes.
    SelectObject(dc, text.bold ? bold.object : plain.object);
    SetTextColor(dc, Rgb(ColoursOf(text.paint).text));
    // One unit lower, as box labels sit one unit below their box's top.
    TextOutA(dc, text.x, text.y + 1, text.text.c_str(), static_cast<int>(text.text.size()));
  }
  SelectObject(dc, oldFont);
}

// Every message is handled for the one planOverview, as the window carries no pointer to its
// object.
LRESULT CALLBACK COverviewWnd::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_ERASEBKGND:
    return 1; // painting fills the whole window
  case WM_PAINT: {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    planOverview.Paint(dc, client);
    EndPaint(window, &paint);
    return 0;
  }
  case WM_KEYDOWN:
    if (wParam == VK_ESCAPE) {
      // Escape closes the window. WM_DESTROY then clears m_hWnd, so the next Open creates a new
      // window instead of bringing a dead handle forward.
      DestroyWindow(window);
      return 0;
    }
    break;
  case WM_DESTROY:
    if (planOverview.m_hWnd == window)
      planOverview.m_hWnd = nullptr;
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
