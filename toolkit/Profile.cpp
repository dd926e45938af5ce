// Profile.cpp - profile access through the platform's private-profile functions.
#include "toolkit/Profile.h"

#include <windows.h>

#include <vector>

namespace {
std::string profileDirectory;
}

// An empty directory makes ProfilePath hand over bare names again.
void SetProfileDirectory(const std::string& directory) {
  profileDirectory = directory;
}

std::string ProfilePath(const char* fileName) {
  if (profileDirectory.empty())
    return fileName;
  return profileDirectory + "\\" + fileName;
}

// A path that already has a separator or drive colon is taken as it stands; only a bare name is
// placed in the Windows folder.
std::string ProfileLocation(const char* fileName) {
  std::string path = ProfilePath(fileName);
  if (path.find_first_of("\\/:") != std::string::npos)
    return path;
  char folder[MAX_PATH] = "";
  UINT length = GetWindowsDirectoryA(folder, sizeof folder);
  // A zero length means the call failed, and a length of the buffer size or more means the folder
  // did not fit, so the bare path is returned in both cases.
  if (length == 0 || length >= sizeof folder)
    return path;
  // For example "app.ini" becomes the Windows folder, a backslash, then "app.ini".
  return std::string(folder) + "\\" + path;
}

std::string ReadProfileText(const char* fileName, const char* section, const char* key,
                            const char* defaultValue, unsigned bufferSize) {
  // A zero size would leave no room for the terminator, so the platform is not called at all.
  if (bufferSize == 0)
    return std::string();
  std::vector<char> buffer(bufferSize);
  DWORD length = GetPrivateProfileStringA(section, key, defaultValue, buffer.data(), bufferSize,
                                          ProfilePath(fileName).c_str());
  // The length returned excludes the terminator, so a value cut to bufferSize - 1 characters still
  // ends at the right place.
  return std::string(buffer.data(), length);
}

int ReadProfileInt(const char* fileName, const char* section, const char* key, int defaultValue) {
  // The platform returns an unsigned value, so a negative number in the file comes back through
  // this cast.
  return static_cast<int>(
      GetPrivateProfileIntA(section, key, defaultValue, ProfilePath(fileName).c_str()));
}

bool WriteProfileText(const char* fileName, const char* section, const char* key,
                      const char* value) {
  return WritePrivateProfileStringA(section, key, value, ProfilePath(fileName).c_str()) != FALSE;
}
