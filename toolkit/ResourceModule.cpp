// ResourceModule.cpp - the active resource module.
#include "toolkit/ResourceModule.h"

namespace {
HINSTANCE languageModule = nullptr;
}

// With no language library set, the executable's own module is used.
HINSTANCE ResourceModule() {
  return languageModule ? languageModule : GetModuleHandleA(nullptr);
}

void SetResourceModule(HINSTANCE module) {
  languageModule = module;
}

// The language library is searched only for this one resource, so a library that lacks it falls
// back to the executable instead of failing.
HINSTANCE FindResourceModule(UINT id, LPCSTR type) {
  if (languageModule && FindResourceA(languageModule, MAKEINTRESOURCEA(id), type))
    return languageModule;
  return GetModuleHandleA(nullptr);
}

HICON LoadIconResource(UINT id) {
  // Type 14 is the icon group, the entry that LoadIconA looks up by id.
  return LoadIconA(FindResourceModule(id, MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */),
                   MAKEINTRESOURCEA(id));
}
