// PanelTestSupport.h - the default-action panel as tests read it back from the real controls,
// and a fixture that opens the main window on one plan with known directories.
#pragma once
#include "app/CSchedulerDlg.h"
#include "tests/app/AppFixture.h"

#include <string>
#include <vector>

// The panel's visible controls in layout order, each as its name, "*" when it is a chosen
// radio, "=" and its text where the text is the panel's, and " (disabled)"; joined by "; ".
std::string DescribePanel(HWND window);

// Pairs of visible panel controls that cover each other, as "name/name"; empty when none do.
std::vector<std::string> OverlappingPanelControls(HWND window);

// The headings of the entry list.
std::vector<std::string> ListHeadings(HWND window);
// The cells of row `row` of the entry list.
std::vector<std::string> ListRow(HWND window, int row);

// Steps for the Define Offset dialog: once it shows, type `typed` into its field and press
// `button`; once it has closed, the window holds `offset` and names it in the offset radio.
AppFixture::Step TypeOffset(const std::string& typed, int button);
AppFixture::Step OffsetShown(int offset);

class PanelFixture : public AppFixture {
protected:
  // Groups 10 "Sales" and 25 "Fire brigade"; keys 20 "Door" and 21 "Gate".
  void SetUp() override;

  // Writes `bytes` as the plan `file` (when `bytes` is not null) and opens the main window
  // with that plan named at start-up, as "x.ztw" or "x.zth" name it; runs `inside`.
  void OpenOn(const char* file, const char* bytes, std::vector<Step> inside);
};
