// SvgPicture.h - overview scenes as one SVG document, stacked top to bottom.
#pragma once

#include <ostream>
#include <vector>

#include "overview/OverviewScene.h"

// Texts of the scenes are in code page 1252 (the plans' bytes); the document is UTF-8.
void WriteSvg(const std::vector<Scene>& scenes, std::ostream& out);
