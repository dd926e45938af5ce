// IniFile.h - reading a profile (ini) file as the platform's profile service does: sections
// and keys compared without ASCII case, values without surrounding blanks and quotes.
#pragma once

#include <string>

// The value of key in section of the file at path, or defaultValue when the file, the section
// or the key is missing.
std::string ReadIniText(const std::string& path, const char* section, const char* key,
                        const std::string& defaultValue);
// The leading integer of the value (as the profile service reads "42abc" as 42), or
// defaultValue when the key is missing or holds no number.
int ReadIniInt(const std::string& path, const char* section, const char* key, int defaultValue);
