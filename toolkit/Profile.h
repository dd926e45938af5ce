// Profile.h - the profile (ini) files. The program names them without a directory, so the
// platform looks them up in the Windows folder; tests may point them at a folder of their own.
#pragma once
#include <string>

// Tests only: look profile files up in `directory` ("" goes back to the bare names).
void SetProfileDirectory(const std::string& directory);

// The name handed to the platform for profile file `fileName`.
std::string ProfilePath(const char* fileName);
// Where the platform keeps profile file `fileName`: a bare name lies in the Windows folder.
std::string ProfileLocation(const char* fileName);

// The value of `key`, or `defaultValue`, cut to `bufferSize` - 1 characters as the platform does.
std::string ReadProfileText(const char* fileName, const char* section, const char* key,
                            const char* defaultValue, unsigned bufferSize);

int ReadProfileInt(const char* fileName, const char* section, const char* key, int defaultValue);

// False when the platform could not write the file.
bool WriteProfileText(const char* fileName, const char* section, const char* key,
                      const char* value);
