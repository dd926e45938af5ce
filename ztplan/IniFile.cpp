// IniFile.cpp - a small profile reader for ztplan, which runs where no profile service is.
#include "ztplan/IniFile.h"

#include <cctype>
#include <cstdlib>

#include "plan/PlanReader.h"
#include "platform/File.h"

namespace {

// Strips spaces, tabs and carriage returns from both ends. The carriage return matters because
// lines are split at '\n' only, so a CRLF file would otherwise leave '\r' on every key and value.
// An all-blank text gives "".
std::string Trim(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos)
    return std::string();
  std::size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

// Compares the whole of a with the whole of b, ignoring ASCII case. Both must end at the same
// index, so "Config" matches "config" but not "Configs" or "Conf".
bool SameNoCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return i == a.size() && b[i] == '\0';
}

} // namespace

std::string ReadIniText(const std::string& path, const char* section, const char* key,
                        const std::string& defaultValue) {
  std::string text;
  if (!zt::ReadWholeFile(path.c_str(), text))
    return defaultValue;
  bool inSection = false;
  std::size_t pos = 0;
  // Each header line resets inSection, so every section with the matching name is searched. The
  // first matching key line in file order wins.
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    // On a last line without '\n', nl is npos and substr(pos, npos) takes the rest of the text.
    std::string line = Trim(text.substr(pos, nl == std::string::npos ? nl : nl - pos));
    pos = nl == std::string::npos ? text.size() : nl + 1;
    if (line.empty() || line[0] == ';')
      continue;
    if (line[0] == '[') {
      std::size_t close = line.find(']');
      // A header without ']' leaves inSection false, so the keys after it are skipped until the
      // next well-formed header.
      inSection =
          close != std::string::npos && SameNoCase(Trim(line.substr(1, close - 1)), section);
      continue;
    }
    std::size_t eq = line.find('=');
    if (!inSection || eq == std::string::npos || !SameNoCase(Trim(line.substr(0, eq)), key))
      continue;
    std::string value = Trim(line.substr(eq + 1));
    // Quotes are removed only when the same quote opens and closes: 'x' gives x, while 'x" is kept
    // as it stands.
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
      value = value.substr(1, value.size() - 2);
    return value;
  }
  return defaultValue;
}

int ReadIniInt(const std::string& path, const char* section, const char* key, int defaultValue) {
  // A missing key comes back as "", which strtol cannot read, so it falls to defaultValue through
  // the end check below.
  std::string value = ReadIniText(path, section, key, std::string());
  char* end = nullptr;
  long number = std::strtol(value.c_str(), &end, 10);
  // If no digit is read, end stays at the start ("" or "abc") and defaultValue is returned; so is
  // any number beyond ±2147483647. "42abc" gives 42.
  if (end == value.c_str() || number < -2147483647L || number > 2147483647L)
    return defaultValue;
  return static_cast<int>(number);
}
