// ProfileFolder_win.cpp - the Windows folder, where the profile service finds bare names.
#include "ztplan/ProfileFolder.h"

#include <windows.h>

std::string DefaultProfileFolder() {
  char folder[MAX_PATH];
  UINT n = GetWindowsDirectoryA(folder, MAX_PATH);
  if (n == 0 || n >= MAX_PATH)
    return std::string();
  return std::string(folder, n) + "\\";
}
