// Loading of the resource modules under test.
#include "ResourceModules.h"

#include <gtest/gtest.h>

#include <map>

HMODULE BuiltInModule() {
  return GetModuleHandleA(nullptr);
}

HMODULE LanguageLibrary(const std::string& file) {
  // Each library is loaded once per process and never freed. A failed load is cached as null too,
  // so later calls return null at once and only the first call fails its test.
  static std::map<std::string, HMODULE> loaded;
  auto found = loaded.find(file);
  if (found != loaded.end())
    return found->second;
  // The build puts the libraries into one folder; its place relative to this program is
  // compiled in.
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string dir(path, n);
  // Keeps everything up to and including the last separator, so "C:\build\tests.exe" leaves
  // "C:\build\".
  dir.erase(dir.find_last_of("\\/") + 1);
  // ZT_LANGUAGE_DIR must be a string literal, since it is joined to "\\" by literal concatenation
  // before any std::string addition.
  std::string full = dir + ZT_LANGUAGE_DIR "\\" + file;
  HMODULE module = LoadLibraryA(full.c_str());
  EXPECT_NE(module, nullptr) << "cannot load " << full << ", error " << GetLastError();
  loaded[file] = module;
  return module;
}

std::vector<ResourceModule> AllModules() {
  std::vector<ResourceModule> modules{{"built-in", BuiltInModule()}};
  for (const ResourceModule& m : LanguageModules())
    modules.push_back(m);
  return modules;
}

std::vector<ResourceModule> LanguageModules() {
  return {{"sched_dt.dll", LanguageLibrary("sched_dt.dll")},
          {"sched_fr.dll", LanguageLibrary("sched_fr.dll")}};
}

std::string LoadText(HMODULE module, UINT id) {
  char buffer[1024];
  // LoadStringA returns 0 for a missing string; texts longer than 1023 characters are cut.
  int n = LoadStringA(module, id, buffer, sizeof buffer);
  return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}
