// The program's other resources: the icon in both sizes (also in the language libraries, whose
// About box and main window show it), the common-controls manifest and the version information.
#include "ResourceModules.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// Sizes and colour depths listed in the icon group `id` of `module`.
std::set<std::pair<int, int>> IconImages(HMODULE module, int id) {
  std::set<std::pair<int, int>> images;
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(14)); // RT_GROUP_ICON
  if (!found)
    return images;
  const BYTE* dir = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
  DWORD size = SizeofResource(module, found);
  int count = dir[4] | dir[5] << 8;
  for (int i = 0; i < count && 6 + 14 * (i + 1) <= static_cast<int>(size); ++i) {
    const BYTE* entry = dir + 6 + 14 * i;
    int bits = entry[6] | entry[7] << 8;
    images.insert({entry[0], bits});
  }
  return images;
}

TEST(ProgramResources, IconHasBothSizesIn16ColoursInEveryModule) {
  const std::set<std::pair<int, int>> wanted = {{16, 4}, {32, 4}};
  for (const ResourceModule& m : AllModules()) {
    SCOPED_TRACE(m.name);
    EXPECT_EQ(IconImages(m.handle, IDI_ZTSCHED), wanted);
    for (int size : {16, 32}) {
      HICON icon = static_cast<HICON>(
          LoadImageA(m.handle, MAKEINTRESOURCEA(IDI_ZTSCHED), IMAGE_ICON, size, size, 0));
      EXPECT_NE(icon, nullptr) << size;
      if (icon)
        DestroyIcon(icon);
    }
  }
}

TEST(ProgramResources, ManifestAsksForCommonControls6) {
  HMODULE self = BuiltInModule();
  HRSRC found = FindResourceA(self, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24)); // RT_MANIFEST
  ASSERT_NE(found, nullptr);
  std::string manifest(static_cast<const char*>(LockResource(LoadResource(self, found))),
                       SizeofResource(self, found));
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
            std::string::npos);
  // With version 6 active, buttons come from the common controls and know this message.
  HWND button =
      CreateWindowA("Button", "OK", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(button, nullptr);
  SIZE ideal{0, 0};
  EXPECT_TRUE(SendMessageA(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)));
  DestroyWindow(button);
}

TEST(ProgramResources, LanguageLibrariesHoldNoCode) {
  // Loaded as a module, a library's image starts with its headers.
  for (const ResourceModule& m : LanguageModules()) {
    SCOPED_TRACE(m.name);
    const BYTE* base = reinterpret_cast<const BYTE*>(m.handle);
    const IMAGE_DOS_HEADER* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const IMAGE_NT_HEADERS* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    EXPECT_EQ(nt->OptionalHeader.AddressOfEntryPoint, 0u);
    // The import table, where the linker leaves one, holds only its terminating entry.
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.Size > 0) {
      const IMAGE_IMPORT_DESCRIPTOR* first =
          reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
      EXPECT_EQ(first->Name, 0u) << "imports " << base + first->Name;
    }
  }
}

std::string VersionValue(const std::vector<char>& info, const char* name) {
  char* value = nullptr;
  UINT length = 0;
  std::string path = std::string("\\StringFileInfo\\040904E4\\") + name;
  if (!VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
    return "";
  return std::string(value, length > 0 ? length - 1 : 0);
}

TEST(ProgramResources, VersionInformationNamesTheProgram) {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  DWORD size = GetFileVersionInfoSizeA(path, nullptr);
  ASSERT_GT(size, 0u);
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, info.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00020000u);
  EXPECT_EQ(VersionValue(info, "ProductName"), "Zarozev");
  EXPECT_EQ(VersionValue(info, "ProductVersion"), "2.0");
  EXPECT_EQ(VersionValue(info, "OriginalFilename"), "ztsched.exe");
}

} // namespace
