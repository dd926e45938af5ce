// The three resource modules under test: the built-in resources linked into this test program
// and the two language libraries, loaded from the folder the build puts them in.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct ResourceModule {
  std::string name; // "built-in", "sched_dt.dll", "sched_fr.dll"
  HMODULE handle;
};

HMODULE BuiltInModule();
// Fails the calling test when the library cannot be loaded.
HMODULE LanguageLibrary(const std::string& file);
std::vector<ResourceModule> AllModules();
std::vector<ResourceModule> LanguageModules();

// The text of string `id`, "" when the module lacks it.
std::string LoadText(HMODULE module, UINT id);
