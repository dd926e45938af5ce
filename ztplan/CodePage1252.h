// CodePage1252.h - between UTF-8 (calendars, the language tables) and code page 1252 (the
// plans and the editor).
#pragma once

#include <string>

// UTF-8 to code page 1252; false when the text is not UTF-8 or holds a character that the
// code page lacks (out is then incomplete).
bool Utf8ToCodePage1252(const std::string& utf8, std::string& out);

std::string CodePage1252ToUtf8(const std::string& text);
