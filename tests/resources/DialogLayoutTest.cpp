// Dialog layouts: the built-in ones against their tables, every layout of every module loading
// with its controls, radio groups in their order, and the translations keeping the structure.
#include "DialogTemplate.h"
#include "ExpectedLayouts.h"
#include "ResourceModules.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cctype>
#include <map>
#include <utility>

namespace {

// Returning FALSE for every message leaves all handling to the default dialog code; the procedure
// exists only because CreateDialogParamA needs one.
INT_PTR CALLBACK Quiet(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

HWND CreateLayout(HMODULE module, int id) {
  // Registers the common control window classes, such as the up-down and list-view ones these
  // layouts use, before the dialog creates its controls.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  // Modeless and unowned; the caller must destroy the returned window.
  return CreateDialogParamA(module, MAKEINTRESOURCEA(id), nullptr, Quiet, 0);
}

DialogTemplate Read(HMODULE module, int id) {
  DialogTemplate t;
  std::string error;
  // EXPECT rather than ASSERT: a failed read is recorded, but the caller carries on with an empty
  // or partial template.
  EXPECT_TRUE(ReadDialogTemplate(module, id, t, error)) << error;
  return t;
}

// Returns the first item with the id, or nullptr when no item has it.
const DialogItem* Find(const DialogTemplate& t, int id) {
  for (const DialogItem& item : t.items)
    if (item.id == id)
      return &item;
  return nullptr;
}

TEST(DialogLayouts, BuiltInLayoutsMatchTheirTables) {
  for (const ExpectedDialog& e : ExpectedDialogs()) {
    SCOPED_TRACE("dialog " + std::to_string(e.id));
    DialogTemplate t = Read(BuiltInModule(), e.id);
    EXPECT_EQ(t.caption, e.caption);
    EXPECT_EQ(t.cx, e.cx);
    EXPECT_EQ(t.cy, e.cy);
    EXPECT_EQ(t.fontName, "MS Sans Serif");
    EXPECT_EQ(t.fontSize, 8);

    std::vector<int> order, expectedOrder;
    std::vector<std::string> otherTexts;
    int defaultButtons = 0;
    // Statics are collected by text and every other item by id, both in template order, which is
    // the tab order the table lists.
    for (const DialogItem& item : t.items) {
      if (item.id == IDC_STATIC)
        otherTexts.push_back(item.text);
      else
        order.push_back(item.id);
      if (lstrcmpiA(item.className.c_str(), "Button") == 0 &&
          (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
        ++defaultButtons;
    }
    for (const ExpectedControl& c : e.controls)
      expectedOrder.push_back(c.id);
    EXPECT_EQ(order, expectedOrder) << "named controls or their tab order differ";
    EXPECT_EQ(otherTexts, std::vector<std::string>(e.otherTexts.begin(), e.otherTexts.end()));
    // Exactly one push button in each dialog may carry BS_DEFPUSHBUTTON.
    EXPECT_EQ(defaultButtons, 1);

    for (const ExpectedControl& c : e.controls) {
      SCOPED_TRACE("control " + std::to_string(c.id));
      const DialogItem* item = Find(t, c.id);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(KindMismatch(*item, c.kind), "");
      // A null text in the table means the text is not checked.
      if (c.text) {
        EXPECT_EQ(item->text, c.text);
      }
      // Only entries built with At have a fixed place; the others carry a zero placeholder that is
      // not compared.
      if (c.fixedPlace) {
        EXPECT_EQ(item->x, c.place.x);
        EXPECT_EQ(item->y, c.place.y);
        EXPECT_EQ(item->cx, c.place.cx);
        EXPECT_EQ(item->cy, c.place.cy);
      }
      // hidden is true exactly when the template lacks WS_VISIBLE for the item.
      EXPECT_EQ((item->style & WS_VISIBLE) == 0, c.hidden);
    }
  }
}

TEST(DialogLayouts, MainWindowHasSystemMenuAndBothBoxes) {
  DWORD wanted = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  for (const ResourceModule& m : AllModules()) {
    SCOPED_TRACE(m.name);
    EXPECT_EQ(Read(m.handle, IDD_SCHEDULER).style & wanted, wanted);
  }
}

// A radio group runs from a control that starts a group up to the next one that does.
std::vector<int> RadioGroup(const DialogTemplate& t, int first) {
  // Testing WS_GROUP before matching the id lets the first control, which itself starts the group,
  // be included; the scan then stops at the next item with WS_GROUP. An id that is not found gives
  // an empty list.
  std::vector<int> ids;
  bool inside = false;
  for (const DialogItem& item : t.items) {
    if (inside && (item.style & WS_GROUP))
      break;
    if (item.id == first)
      inside = true;
    if (inside)
      ids.push_back(item.id);
  }
  return ids;
}

TEST(DialogLayouts, RadioGroupsKeepTheirOrderInEveryModule) {
  const std::vector<std::vector<int>> groups = {
      {IDC_USE_DEFAULT_RADIO, IDC_CHECK_WEEKPLAN_RADIO},
      {IDC_START_GROUP_RADIO, IDC_START_KEY_RADIO, IDC_START_OFFSET_RADIO},
      {IDC_TEXT_RADIO, IDC_MAILBOX_RADIO},
  };
  for (const ResourceModule& m : AllModules()) {
    SCOPED_TRACE(m.name);
    DialogTemplate t = Read(m.handle, IDD_SCHEDULER);
    for (const std::vector<int>& group : groups)
      EXPECT_EQ(RadioGroup(t, group.front()), group);
  }
}

TEST(DialogLayouts, EveryLayoutLoadsFromEveryModuleWithItsControls) {
  for (const ResourceModule& m : AllModules()) {
    for (const ExpectedDialog& e : ExpectedDialogs()) {
      SCOPED_TRACE(m.name + " dialog " + std::to_string(e.id));
      HWND dialog = CreateLayout(m.handle, e.id);
      ASSERT_NE(dialog, nullptr) << "error " << GetLastError();
      for (const ExpectedControl& c : e.controls) {
        HWND control = GetDlgItem(dialog, c.id);
        EXPECT_NE(control, nullptr) << "control " << c.id;
      }
      // DM_GETDEFID gives DC_HASDEFID in the high word when there is a default button, and that
      // button's id in the low word.
      LRESULT def = SendMessageA(dialog, DM_GETDEFID, 0, 0);
      EXPECT_EQ(HIWORD(def), DC_HASDEFID);
      EXPECT_EQ(LOWORD(def), e.defaultButton);
      DestroyWindow(dialog);
    }
  }
}

TEST(DialogLayouts, MainWindowCaptionIsTheTitleString) {
  // The single-instance test looks for a window titled with string 102.
  for (const ResourceModule& m : AllModules()) {
    SCOPED_TRACE(m.name);
    EXPECT_EQ(Read(m.handle, IDD_SCHEDULER).caption, LoadText(m.handle, IDS_APP_TITLE));
  }
}

// The letter after a single "&", upper-cased; 0 when the text has no access key.
char AccessKey(const std::string& text) {
  // "&&" is a literal ampersand, and the extra ++i skips its second half: for "Save && &Next" the
  // pair is passed over and "&N" gives 'N'. A lone "&" at the end is ignored because i + 1 must
  // stay inside the text.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&')
      continue;
    if (text[i + 1] != '&')
      return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    ++i;
  }
  return 0;
}

TEST(DialogLayouts, AccessKeysAreUniqueWithinEachDialog) {
  for (const ResourceModule& m : AllModules()) {
    for (const ExpectedDialog& e : ExpectedDialogs()) {
      SCOPED_TRACE(m.name + " dialog " + std::to_string(e.id));
      // Maps each access key to the first text that used it; every item, statics included, takes
      // part.
      std::map<char, std::string> seen;
      for (const DialogItem& item : Read(m.handle, e.id).items) {
        char key = AccessKey(item.text);
        if (!key)
          continue;
        // emplace fails on a repeated key, and seen[key] then reads the text that claimed the key
        // first.
        EXPECT_TRUE(seen.emplace(key, item.text).second)
            << "\"" << item.text << "\" and \"" << seen[key] << "\" share &" << key;
      }
    }
  }
}

bool IsCombo(const DialogItem& item) {
  // An exact match works because ClassName turns the predefined ordinal into "ComboBox".
  return item.className == "ComboBox";
}

TEST(DialogLayouts, TranslationsKeepControlsStylesAndSharedPlaces) {
  for (const ResourceModule& m : LanguageModules()) {
    for (const ExpectedDialog& e : ExpectedDialogs()) {
      SCOPED_TRACE(m.name + " dialog " + std::to_string(e.id));
      DialogTemplate english = Read(BuiltInModule(), e.id);
      DialogTemplate t = Read(m.handle, e.id);
      EXPECT_FALSE(t.caption.empty());
      EXPECT_EQ(t.style, english.style);
      EXPECT_EQ(t.exStyle, english.exStyle);
      EXPECT_EQ(t.fontName, english.fontName);
      EXPECT_EQ(t.fontSize, english.fontSize);
      // ASSERT stops the test here so that the index loop below never reads past the end of the
      // English items.
      ASSERT_EQ(t.items.size(), english.items.size());
      for (size_t i = 0; i < t.items.size(); ++i) {
        const DialogItem& a = english.items[i];
        const DialogItem& b = t.items[i];
        SCOPED_TRACE("item " + std::to_string(i) + " id " + std::to_string(a.id));
        EXPECT_EQ(b.id, a.id);
        EXPECT_EQ(b.className, a.className);
        EXPECT_EQ(b.style, a.style);
        EXPECT_EQ(b.exStyle, a.exStyle);
        EXPECT_GE(b.x, 0);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.x + b.cx, t.cx) << "sticks out on the right";
        if (!IsCombo(b)) { // a combo's height includes its drop-down list
          EXPECT_LE(b.y + b.cy, t.cy) << "sticks out at the bottom";
        }
        // Items that share a position in the English layout, such as the default label and the
        // default radio at 18, 78, must also share one in the translation.
        for (size_t j = 0; j < i; ++j) {
          const DialogItem& other = english.items[j];
          if (other.x == a.x && other.y == a.y) {
            EXPECT_TRUE(t.items[j].x == b.x && t.items[j].y == b.y)
                << "no longer shares its place with item " << j;
          }
        }
      }
    }
  }
}

} // namespace
