// Reader for extended dialog templates (DLGTEMPLATEEX followed by DLGITEMTEMPLATEEX records).
#include "DialogTemplate.h"

#include <cstring>

namespace {

// A little-endian cursor over the resource bytes; once any read would run past the end, ok_ stays
// false, and that read returns 0 without moving the cursor.
class Reader {
public:
  Reader(const BYTE* data, size_t size) : data_(data), size_(size) {}
  bool ok() const { return ok_; }

  WORD Word() { return static_cast<WORD>(Take(2)); }
  DWORD Dword() { return static_cast<DWORD>(Take(4)); }
  short Short() { return static_cast<short>(Word()); }
  BYTE Byte() { return static_cast<BYTE>(Take(1)); }

  // A zero-terminated UTF-16 string, given back in the ANSI code page.
  std::string String() {
    std::wstring wide;
    for (WORD c = Word(); ok_ && c != 0; c = Word())
      wide.push_back(static_cast<wchar_t>(c));
    return Ansi(wide);
  }

  // Either nothing (0), an ordinal (0xFFFF then a number) or a string.
  std::string StringOrOrdinal() {
    WORD first = Word();
    if (first == 0)
      return "";
    // An ordinal comes back as "#" and its decimal value, so 0xFFFF followed by 0x0080 gives
    // "#128".
    if (first == 0xFFFF)
      return "#" + std::to_string(Word());
    // Steps back over the first character so that String reads it again as part of the text.
    pos_ -= 2;
    return String();
  }

  // Rounds up to a multiple of four: 13 becomes 16, and 16 stays 16.
  void AlignDword() { pos_ = (pos_ + 3) & ~static_cast<size_t>(3); }
  // No bounds check here; a skip past the end makes the next Take fail.
  void Skip(size_t n) { pos_ += n; }

private:
  unsigned long Take(size_t n) {
    if (pos_ + n > size_) {
      ok_ = false;
      return 0;
    }
    unsigned long v = 0;
    for (size_t i = 0; i < n; ++i)
      v |= static_cast<unsigned long>(data_[pos_ + i]) << (8 * i);
    pos_ += n;
    return v;
  }

  static std::string Ansi(const std::wstring& wide) {
    if (wide.empty())
      return "";
    // The first call only measures the converted length; the second fills a string of that size.
    int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), &s[0], n, nullptr,
                        nullptr);
    return s;
  }

  const BYTE* data_;
  size_t size_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// The predefined control classes are stored as ordinals.
std::string ClassName(const std::string& stored) {
  static const char* const names[] = {"Button",  "Edit",      "Static",
                                      "ListBox", "ScrollBar", "ComboBox"};
  // "#130" gives 130, which is 0x82 and so names[2], "Static"; other ordinals and real names pass
  // through unchanged.
  if (stored.size() > 1 && stored[0] == '#') {
    int ordinal = std::stoi(stored.substr(1));
    if (ordinal >= 0x80 && ordinal <= 0x85)
      return names[ordinal - 0x80];
  }
  return stored;
}

} // namespace

bool ReadDialogTemplate(HMODULE module, int id, DialogTemplate& out, std::string& error) {
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5)); // RT_DIALOG
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const BYTE* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
  if (!data) {
    error = "no dialog " + std::to_string(id);
    return false;
  }
  Reader r(data, SizeofResource(module, found));
  // An extended template starts with version 1 and the signature 0xFFFF; the || stops after a
  // wrong version.
  if (r.Word() != 1 || r.Word() != 0xFFFF) {
    error = "dialog " + std::to_string(id) + " is not an extended template";
    return false;
  }
  r.Dword(); // help id
  out.exStyle = r.Dword();
  out.style = r.Dword();
  WORD count = r.Word();
  r.Short();
  r.Short();
  out.cx = r.Short();
  out.cy = r.Short();
  r.StringOrOrdinal(); // menu
  r.StringOrOrdinal(); // window class
  out.caption = r.String();
  // The font block is present only when one of these styles is set.
  if (out.style & (DS_SETFONT | DS_SHELLFONT)) {
    out.fontSize = r.Word();
    r.Word(); // weight
    r.Byte(); // italic
    r.Byte(); // character set
    out.fontName = r.String();
  }
  out.items.clear();
  // Stops early once the reader has failed, and the check below then reports the template as
  // truncated.
  for (WORD i = 0; i < count && r.ok(); ++i) {
    r.AlignDword();
    DialogItem item;
    r.Dword(); // help id
    item.exStyle = r.Dword();
    item.style = r.Dword();
    item.x = r.Short();
    item.y = r.Short();
    item.cx = r.Short();
    item.cy = r.Short();
    item.id = static_cast<int>(r.Dword());
    item.className = ClassName(r.StringOrOrdinal());
    item.text = r.StringOrOrdinal();
    // The word gives the length of the creation data that follows, which is skipped.
    r.Skip(r.Word()); // creation data
    out.items.push_back(item);
  }
  if (!r.ok()) {
    error = "dialog " + std::to_string(id) + " is truncated";
    return false;
  }
  return true;
}
