// TempFolder.cpp - test folders under the system's temporary folder.
#include "tests/testing/TempFolder.h"

#include <windows.h>

#include <fstream>
#include <sstream>

namespace {
// Empties the tree depth first. Files are made writable so that read-only ones can be deleted,
// subfolders are emptied by recursion, and the folder itself goes last. Every failure is ignored,
// so whatever cannot be removed stays.
void RemoveTree(const std::string& path) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::string name = found.cFileName;
      if (name == "." || name == "..")
        continue;
      std::string full = path + "\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(full);
      } else {
        SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(full.c_str());
      }
    } while (FindNextFileA(search, &found));
    // The search handle is closed before RemoveDirectoryA, which only removes a folder that is
    // already empty.
    FindClose(search);
  }
  RemoveDirectoryA(path.c_str());
}
} // namespace

TempFolder::TempFolder() {
  char base[MAX_PATH] = "";
  GetTempPathA(MAX_PATH, base);
  // Tests of several processes run side by side: the process id and a counter keep them apart.
  static unsigned counter = 0;
  for (;;) {
    m_path = std::string(base) + "zt" + std::to_string(GetCurrentProcessId()) + "_" +
             std::to_string(++counter);
    // GetTempPathA ends its result with a backslash, so process 512's third folder is
    // "...\zt512_3". The loop tries the next number only while the name is taken, and stops on any
    // other error with m_path naming no folder.
    if (CreateDirectoryA(m_path.c_str(), nullptr) || GetLastError() != ERROR_ALREADY_EXISTS)
      break;
  }
}

TempFolder::~TempFolder() {
  RemoveTree(m_path);
}

bool TempFolder::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(File(name), std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

WorkingDirectory::WorkingDirectory(const std::string& folder) {
  char previous[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, previous);
  m_previous = previous;
  SetCurrentDirectoryA(folder.c_str());
}

WorkingDirectory::~WorkingDirectory() {
  SetCurrentDirectoryA(m_previous.c_str());
}
