// Text.cpp - loading and formatting string-table texts.
#include "toolkit/Text.h"

#include "toolkit/ResourceModule.h"

#include <vector>

std::string LoadText(unsigned id) {
  // LoadStringA cannot report the length it needs: grow the buffer until the text fits.
  std::vector<char> buffer(256);
  for (;;) {
    int length = LoadStringA(ResourceModule(), id, buffer.data(), static_cast<int>(buffer.size()));
    // A missing string and an empty string both give an empty result.
    if (length <= 0)
      return std::string();
    // A length of size - 1 may mean the text was cut. For example, a 300-character text in 256
    // bytes returns 255, the buffer doubles to 512, and then 300 < 511 ends the loop.
    if (static_cast<size_t>(length) < buffer.size() - 1)
      return std::string(buffer.data(), static_cast<size_t>(length));
    buffer.resize(buffer.size() * 2);
  }
}

std::vector<std::string> LoadTexts(unsigned first, unsigned last) {
  std::vector<std::string> texts;
  // When first > last, the result is empty.
  for (unsigned id = first; id <= last; ++id)
    texts.push_back(LoadText(id));
  return texts;
}

std::string ReplaceArgument(const std::string& text, const std::string& arg) {
  std::string result;
  size_t from = 0;
  // The search runs over `text`, not `result`, so a "%1" inside `arg` is never replaced again. For
  // example, "%1 of %1" with "3" gives "3 of 3".
  for (size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", from)) {
    result.append(text, from, at - from);
    result += arg;
    from = at + 2;
  }
  // This copies the tail after the last "%1", or the whole text when there is none.
  result.append(text, from, std::string::npos);
  return result;
}

std::string FormatText(unsigned id, const std::string& arg) {
  return ReplaceArgument(LoadText(id), arg);
}
