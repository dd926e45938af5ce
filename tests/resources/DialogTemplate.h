// Reads an extended dialog template from a module's resources into plain values, so tests can
// compare layouts control by control without creating windows.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct DialogItem {
  int id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::string className; // predefined classes by name: "Button", "Edit", "Static", "ComboBox"
  std::string text;      // ANSI code page
};

struct DialogTemplate {
  DWORD style = 0;
  DWORD exStyle = 0;
  int cx = 0, cy = 0;
  std::string caption;
  int fontSize = 0;
  std::string fontName;
  std::vector<DialogItem> items;
};

// False when the module has no such dialog or it is not an extended template; `error` says which.
bool ReadDialogTemplate(HMODULE module, int id, DialogTemplate& out, std::string& error);
