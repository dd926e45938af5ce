// OverviewScene.h - the overview as boxes, lines and texts in picture units, laid out once so
// that the SVG writer and the editor's window draw the same picture.
#pragma once

#include <string>
#include <vector>

#include "overview/WeekPicture.h"
#include "overview/YearPicture.h"

// What a box or text shows; each renderer gives it its colours.
enum class Paint { Default, Entry, Overlap, Past, Suspect, Weekend, Today, Text };

// Colours as 0xRRGGBB, -1 for none: the same in every renderer.
struct PaintColours {
  int fill, stroke, text;
};
PaintColours ColoursOf(Paint paint);

struct SceneBox {
  int x, y, w, h;
  Paint paint;
  std::string label; // drawn inside, cut at the box's edge
  std::string tip;   // the whole entry, for renderers that can show it on demand
};

struct SceneLine {
  int x1, y1, x2, y2;
};

struct SceneText {
  int x, y; // top left of a line of kSceneLineHeight
  std::string text;
  Paint paint; // Text, or the paint of what it names
  bool bold;
};

constexpr int kSceneFontSize = 12;
constexpr int kSceneLineHeight = 16;

struct Scene {
  int width = 0, height = 0;
  std::vector<SceneBox> boxes; // in drawing order
  std::vector<SceneLine> lines;
  std::vector<SceneText> texts;
};

// The texts a scene shows, in the language of its caller (single-byte, as the plans).
struct OverviewTexts {
  std::string title;      // the plan's name
  std::string days[8];    // 1..7 Monday..Sunday
  std::string months[13]; // 1..12
  std::string entry, overlap, past;
  std::string defaultAction; // with %1 for the default action
  std::string suspect;       // heading of the entries not drawn
  std::string outside;       // with %1 for the number of entries outside the window
};

Scene WeekScene(const WeekPicture& picture, const OverviewTexts& texts);
Scene YearScene(const YearPicture& picture, const OverviewTexts& texts);

// text with its first "%1" replaced by value.
std::string WithArgument(const std::string& text, const std::string& value);
