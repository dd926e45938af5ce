// SvgPicture.cpp - writes overview scenes as SVG: boxes with their labels cut at the box's
// edge (a nested viewport clips), a tooltip per entry, grid lines and texts.
#include "ztplan/SvgPicture.h"

#include <algorithm>
#include <cstdio>

#include "ztplan/CodePage1252.h"

namespace {

// A negative value means no paint and gives "none". Otherwise six hex digits: 0xff8800 gives
// "#ff8800", which with '#' and the terminator fits the 8 bytes.
std::string Colour(int rgb) {
  if (rgb < 0)
    return "none";
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb));
  return text;
}

// Code page 1252 to UTF-8, escaped for XML. Control characters, which XML 1.0 does not
// allow, and the code page's unassigned bytes show as U+FFFD.
std::string XmlText(const std::string& text) {
  std::string cleaned;
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    // Every byte below 0x20 is replaced, tabs and newlines included.
    cleaned += byte < 0x20 ? '\x81' : c; // 0x81 has no character in the code page
  }
  std::string utf8 = CodePage1252ToUtf8(cleaned);
  std::string out;
  // Escaping after conversion is sound because UTF-8 multibyte sequences contain no ASCII bytes.
  for (char c : utf8) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

void WriteScene(const Scene& scene, int top, std::ostream& out) {
  out << "<g transform=\"translate(0," << top << ")\">\n";
  for (const SceneBox& box : scene.boxes) {
    PaintColours colours = ColoursOf(box.paint);
    out << "<rect x=\"" << box.x << "\" y=\"" << box.y << "\" width=\"" << box.w << "\" height=\""
        << box.h << "\" fill=\"" << Colour(colours.fill) << "\" stroke=\"" << Colour(colours.stroke)
        << "\"" << (box.paint == Paint::Today ? " stroke-width=\"2\"" : "") << ">";
    if (!box.tip.empty())
      out << "<title>" << XmlText(box.tip) << "</title>";
    out << "</rect>\n";
    // A label is drawn only if the box can hold a line of text (kSceneFontSize + 2 high). The
    // nested svg with the box's size clips the text at the box's edge, 3 units in from its left.
    if (!box.label.empty() && box.h >= kSceneFontSize + 2)
      out << "<svg x=\"" << box.x << "\" y=\"" << box.y << "\" width=\"" << box.w << "\" height=\""
          << box.h << "\"><text x=\"3\" y=\"" << kSceneFontSize << "\" fill=\""
          << Colour(colours.text) << "\">" << XmlText(box.label) << "</text></svg>\n";
  }
  // Grid lines come after the boxes and texts after the lines, so each layer is drawn over the one
  // before.
  out << "<g stroke=\"#b8b8b8\" stroke-width=\"0.5\">\n";
  for (const SceneLine& line : scene.lines)
    out << "<line x1=\"" << line.x1 << "\" y1=\"" << line.y1 << "\" x2=\"" << line.x2 << "\" y2=\""
        << line.y2 << "\"/>\n";
  out << "</g>\n";
  for (const SceneText& text : scene.texts)
    out << "<text x=\"" << text.x << "\" y=\"" << text.y + kSceneFontSize << "\" fill=\""
        << Colour(ColoursOf(text.paint).text) << "\"" << (text.bold ? " font-weight=\"bold\"" : "")
        << ">" << XmlText(text.text) << "</text>\n";
  out << "</g>\n";
}

} // namespace

void WriteSvg(const std::vector<Scene>& scenes, std::ostream& out) {
  // The document is as wide as the widest scene and as high as all scenes together. Each scene is
  // shifted down by the heights of those above it.
  int width = 0, height = 0;
  for (const Scene& scene : scenes) {
    width = std::max(width, scene.width);
    height += scene.height;
  }
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << " " << height
      << "\" font-family=\"sans-serif\" font-size=\"" << kSceneFontSize << "\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  int top = 0;
  for (const Scene& scene : scenes) {
    WriteScene(scene, top, out);
    top += scene.height;
  }
  out << "</svg>\n";
}
