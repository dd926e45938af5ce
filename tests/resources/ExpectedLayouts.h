// What every dialog layout must hold: its caption and size, and each named control with its
// kind, its built-in text and, where the layout is fixed, its place (dialog units).
#pragma once

#include "DialogTemplate.h"

#include <string>
#include <vector>

enum class Kind {
  GroupBox,
  Label,
  Button,
  DefaultButton,
  Radio,
  RadioStartingGroup,
  CheckBox,
  DropList,
  SortedDropList,
  SortedDropDown,
  Edit,
  NumberEdit,
  Spin,
  ReportList,
};

struct Place {
  int x, y, cx, cy;
};

struct ExpectedControl {
  int id;
  Kind kind;
  const char* text; // the built-in text; nullptr where the layout holds none
  Place place;      // checked where `fixedPlace` is set
  bool fixedPlace;
  bool hidden; // not visible until the program shows it
};

struct ExpectedDialog {
  int id;
  const char* caption;
  int cx, cy;
  int defaultButton;
  std::vector<ExpectedControl> controls; // named controls in tab order
  std::vector<const char*> otherTexts;   // texts of the unnamed controls, in order
};

const std::vector<ExpectedDialog>& ExpectedDialogs();

// "" when `item` is of `kind`, else what differs.
std::string KindMismatch(const DialogItem& item, Kind kind);
