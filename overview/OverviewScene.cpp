// OverviewScene.cpp - lays out the week grid and the year strip with their legends.
#include "overview/OverviewScene.h"

#include <algorithm>

namespace {

// Each scene's title sits at (kMargin, kMargin), and a band of kTitleHeight is kept for it above
// the headings below.
constexpr int kMargin = 8;
constexpr int kTitleHeight = 24;

// Hours down, days across.
constexpr int kWeekLeft = 48;
// Seven day columns of 140 make the week grid 980 wide, and 24 hours of 22 make it 528 high.
constexpr int kDayWidth = 140;
constexpr int kHourHeight = 22;

// Days across, months down.
constexpr int kYearLeft = 136;
// Thirty-one cells of 26 make every month row 806 wide. A row is one kLaneHeight per lane of bars,
// plus 6.
constexpr int kDayCell = 26;
constexpr int kLaneHeight = 18;

// Texts default to the Text paint, not bold.
void AddText(Scene& scene, int x, int y, const std::string& text, Paint paint = Paint::Text,
             bool bold = false) {
  scene.texts.push_back({x, y, text, paint, bold});
}

// One row of sample boxes with what they mean; returns the y below it.
int AddLegend(Scene& scene, int y, const std::vector<std::pair<Paint, std::string>>& items) {
  // The legend's width is estimated rather than measured: each item takes a 14-unit box, text from
  // +20 at 8 units a character, then 24 of space. For example, "Entry" advances x by 20 + 40 + 24
  // = 84.
  int x = kMargin;
  for (const auto& item : items) {
    scene.boxes.push_back({x, y + 1, 14, 14, item.first, "", ""});
    AddText(scene, x + 20, y, item.second);
    x += 20 + 8 * static_cast<int>(item.second.size()) + 24;
  }
  // The callers set the grid's width first, so the legend can only widen the scene, never narrow
  // it.
  scene.width = std::max(scene.width, x);
  return y + kSceneLineHeight + 8;
}

// The entries that are not drawn, one line each; returns the y below them.
template <typename Suspect, typename Describe>
int AddSuspects(Scene& scene, int y, const std::vector<Suspect>& suspects,
                const OverviewTexts& texts, Describe describe) {
  // With no suspects there is no heading at all, and y comes back unchanged.
  if (suspects.empty())
    return y;
  AddText(scene, kMargin, y, texts.suspect, Paint::Suspect, true);
  y += kSceneLineHeight;
  for (const Suspect& s : suspects) {
    // Each suspect is indented 16 under the heading and painted like it.
    AddText(scene, kMargin + 16, y, describe(s), Paint::Suspect);
    y += kSceneLineHeight;
  }
  return y + 4;
}

// Gives the last two decimal digits with a leading zero for values 0..99: 7 gives "07" and 24
// gives "24".
std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
         static_cast<char>('0' + value % 10);
}

} // namespace

// Text, and any value not named in the switch, falls through to the text-only colours after it.
PaintColours ColoursOf(Paint paint) {
  switch (paint) {
  case Paint::Default:
    return {0xececec, 0xc4c4c4, 0x707070};
  case Paint::Entry:
    return {0xa9cbe8, 0x2f6ea5, 0x10304c};
  case Paint::Overlap:
    return {0xf6b26b, 0xb35c00, 0x4a2600};
  case Paint::Past:
    return {0xdcdcdc, 0xa0a0a0, 0x8a8a8a};
  case Paint::Suspect:
    return {0xf4c7c3, 0xc62828, 0xc62828};
  case Paint::Weekend:
    return {0xf4f4f4, -1, 0x000000};
  case Paint::Today:
    return {-1, 0xd32f2f, 0xd32f2f};
  case Paint::Text:
    break;
  }
  return {-1, -1, 0x202020};
}

// Only the first "%1" is replaced; a text without one comes back as it is.
std::string WithArgument(const std::string& text, const std::string& value) {
  std::string result = text;
  std::size_t at = result.find("%1");
  if (at != std::string::npos)
    result.replace(at, 2, value);
  return result;
}

Scene WeekScene(const WeekPicture& picture, const OverviewTexts& texts) {
  Scene scene;
  AddText(scene, kMargin, kMargin, texts.title, Paint::Text, true);
  // The grid starts below the title band and the line of day names, plus 4.
  const int top = kMargin + kTitleHeight + kSceneLineHeight + 4;
  const int bottom = top + 24 * kHourHeight;
  // 48 + 7 * 140 = 1028: the right edge of Sunday's column.
  const int right = kWeekLeft + 7 * kDayWidth;
  // Converts minutes to a y with integer division: 90 minutes lie 90 * 22 / 60 = 33 below top.
  auto y = [&](int minutes) { return top + minutes * kHourHeight / 60; };
  for (int day = 1; day <= 7; ++day)
    AddText(scene, kWeekLeft + (day - 1) * kDayWidth + 4, top - kSceneLineHeight - 2,
            texts.days[day], Paint::Text, true);
  // Gaps go in before blocks, so as boxes drawn in order they lie underneath. Each gap fills the
  // whole day column and carries the default label.
  for (const WeekGap& gap : picture.gaps)
    scene.boxes.push_back({kWeekLeft + (gap.day - 1) * kDayWidth, y(gap.begin), kDayWidth,
                           y(gap.end) - y(gap.begin), Paint::Default, picture.defaultLabel,
                           WithArgument(texts.defaultAction, picture.defaultLabel)});
  for (const WeekBlock& block : picture.blocks) {
    const int lanes = picture.lanes[block.day];
    // The day column is split into equal lanes. With 3 lanes, lane 1 runs from 140/3 = 46 to 280/3
    // = 93 past the column's left edge. The 1-unit inset on both sides leaves 2 units between
    // neighbours. lanes is at least 1, because it comes from AssignLanes or from the default.
    const int x0 = kWeekLeft + (block.day - 1) * kDayWidth + block.lane * kDayWidth / lanes;
    const int x1 = kWeekLeft + (block.day - 1) * kDayWidth + (block.lane + 1) * kDayWidth / lanes;
    scene.boxes.push_back({x0 + 1, y(block.begin) + 1, x1 - x0 - 2,
                           y(block.end) - y(block.begin) - 2,
                           block.overlap ? Paint::Overlap : Paint::Entry, block.label,
                           texts.days[block.day] + " " + block.beginText + " - " + block.endText +
                               " " + block.label});
  }
  // 25 lines, including the bottom one. Every second hour gets a label lifted by half a line, so
  // that it centres on its line.
  for (int hour = 0; hour <= 24; ++hour) {
    scene.lines.push_back({kWeekLeft, y(hour * 60), right, y(hour * 60)});
    if (hour % 2 == 0)
      AddText(scene, kMargin, y(hour * 60) - kSceneLineHeight / 2, TwoDigits(hour) + ":00");
  }
  // Eight vertical lines bound the seven day columns.
  for (int day = 0; day <= 7; ++day)
    scene.lines.push_back({kWeekLeft + day * kDayWidth, top, kWeekLeft + day * kDayWidth, bottom});
  // Set before the legend, so that AddLegend can only widen it.
  scene.width = right + kMargin;
  int next = AddLegend(scene, bottom + 12,
                       {{Paint::Entry, texts.entry},
                        {Paint::Overlap, texts.overlap},
                        {Paint::Default, WithArgument(texts.defaultAction, picture.defaultLabel)}});
  next = AddSuspects(scene, next, picture.suspects, texts, [&](const WeekSuspect& s) {
    // A suspect's day may lie outside 1..7, so it is shown as a number rather than used as an
    // index into texts.days.
    std::string day = s.day >= 1 && s.day <= 7 ? texts.days[s.day] : std::to_string(s.day);
    return day + " " + s.beginText + " - " + s.endText + "  " + s.label;
  });
  scene.height = next + kMargin;
  return scene;
}

Scene YearScene(const YearPicture& picture, const OverviewTexts& texts) {
  Scene scene;
  AddText(scene, kMargin, kMargin, texts.title, Paint::Text, true);
  const int headTop = kMargin + kTitleHeight;
  int top = headTop + kSceneLineHeight + 4;
  // Every row is laid out for 31 days; the lines drawn for shorter months stop after their last
  // day.
  const int right = kYearLeft + 31 * kDayCell;
  // Row height follows the lane count: 2 lanes give 2 * 18 + 6 = 42.
  const int rowHeight = picture.lanes * kLaneHeight + 6;
  for (int day = 1; day <= 31; ++day)
    AddText(scene, kYearLeft + (day - 1) * kDayCell + 4, headTop, TwoDigits(day));
  // Bars and today marks are collected apart and appended after all the weekend boxes, so they
  // draw above them, with today's mark over the bars.
  std::vector<SceneBox> bars, marks;
  for (int row = 0; row < 12; ++row) {
    // Rows wrap past December. With firstMonth 11, row 3 gives month (10 + 3) % 12 + 1 = 2 and
    // year firstYear + 13 / 12, so February of the next year.
    const int month = (picture.firstMonth - 1 + row) % 12 + 1;
    const int year = picture.firstYear + (picture.firstMonth - 1 + row) / 12;
    const long long monthStart = DaysFromCivil({year, month, 1});
    const int days = DaysInMonth(year, month);
    const int rowTop = top + row * rowHeight;
    AddText(scene, kMargin, rowTop + (rowHeight - kSceneLineHeight) / 2,
            texts.months[month] + " " + std::to_string(year), Paint::Text, true);
    for (int day = 1; day <= days; ++day) {
      const long long dayNumber = monthStart + day - 1;
      const int x = kYearLeft + (day - 1) * kDayCell;
      // Days whose Weekday is 6 or more get the weekend shading over the full row height.
      if (Weekday(dayNumber) >= 6)
        scene.boxes.push_back({x, rowTop, kDayCell, rowHeight, Paint::Weekend, "", ""});
      if (dayNumber == picture.today)
        marks.push_back({x, rowTop, kDayCell, rowHeight, Paint::Today, "", ""});
    }
    // Each bar is clipped to the row's month, so a bar from 28 January to 3 February draws as days
    // 28..31 in January's row and as 1..3 in February's.
    for (const YearBar& bar : picture.bars) {
      const long long first = std::max(bar.first, monthStart);
      const long long last = std::min(bar.last, monthStart + days - 1);
      if (first > last)
        continue;
      const int x = kYearLeft + static_cast<int>(first - monthStart) * kDayCell;
      const int w = static_cast<int>(last - first + 1) * kDayCell;
      // Past takes precedence over overlap, and overlap over a plain entry. The lane lifts the bar
      // by kLaneHeight per lane.
      bars.push_back({x + 1, rowTop + 3 + bar.lane * kLaneHeight, w - 2, kLaneHeight - 2,
                      bar.past      ? Paint::Past
                      : bar.overlap ? Paint::Overlap
                                    : Paint::Entry,
                      bar.label, bar.beginText + " - " + bar.endText + " " + bar.label});
    }
    // The top border of each row. The day lines run from 0 through days, closing the month's last
    // cell.
    scene.lines.push_back({kYearLeft, rowTop, right, rowTop});
    for (int day = 0; day <= days; ++day)
      scene.lines.push_back(
          {kYearLeft + day * kDayCell, rowTop, kYearLeft + day * kDayCell, rowTop + rowHeight});
  }
  // A closing line under the twelfth row.
  const int bottom = top + 12 * rowHeight;
  scene.lines.push_back({kYearLeft, bottom, right, bottom});
  scene.boxes.insert(scene.boxes.end(), bars.begin(), bars.end());
  scene.boxes.insert(scene.boxes.end(), marks.begin(), marks.end());
  scene.width = right + kMargin;
  int next = AddLegend(scene, bottom + 12,
                       {{Paint::Entry, texts.entry},
                        {Paint::Overlap, texts.overlap},
                        {Paint::Past, texts.past},
                        {Paint::Default, WithArgument(texts.defaultAction, picture.defaultLabel)}});
  // This line appears only when some entries fall wholly outside the twelve months.
  if (picture.outside > 0) {
    AddText(scene, kMargin, next, WithArgument(texts.outside, std::to_string(picture.outside)));
    next += kSceneLineHeight + 4;
  }
  next = AddSuspects(scene, next, picture.suspects, texts, [](const YearSuspect& s) {
    return s.beginText + " - " + s.endText + "  " + s.label;
  });
  scene.height = next + kMargin;
  return scene;
}
