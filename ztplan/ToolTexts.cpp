// ToolTexts.cpp - the shared texts, generated at build time from the editor's string tables.
#include "ztplan/ToolTexts.h"

#include "resources/resource.h"
#include "ztplan/CodePage1252.h"

namespace {

struct TableText {
  unsigned id;
  const char* text[3]; // English, German, French, as the string tables hold them
};

#include "ztplan_texts.inc"

} // namespace

bool ParseLanguage(const std::string& name, Language& language) {
  if (name == "en")
    language = Language::English;
  else if (name == "dt")
    language = Language::German;
  else if (name == "fr")
    language = Language::French;
  else
    return false;
  return true;
}

std::string SharedText(Language language, unsigned id) {
  int index = static_cast<int>(language);
  for (const TableText& entry : kSharedTexts) {
    if (entry.id != id)
      continue;
    // The German and French tables are UTF-8; the editor shows them in code page 1252, which
    // holds every letter they use.
    std::string text = entry.text[index];
    std::string converted;
    return kTextsUtf8[index] && Utf8ToCodePage1252(text, converted) ? converted : text;
  }
  return std::string();
}

std::string DayName(Language language, int day) {
  return day >= 1 && day <= 7 ? SharedText(language, IDS_MONDAY + static_cast<unsigned>(day - 1))
                              : std::string();
}

std::string MonthName(Language language, int month) {
  return month >= 1 && month <= 12
             ? SharedText(language, IDS_JANUARY + static_cast<unsigned>(month - 1))
             : std::string();
}

PlanTexts ToolPlanTexts(Language language) {
  return PlanTexts{SharedText(language, IDS_NO_ALARM),
                   SharedText(language, IDS_WAIT_UNTIL_DAY),
                   SharedText(language, IDS_DAY),
                   SharedText(language, IDS_NIGHT),
                   SharedText(language, IDS_HOLIDAY),
                   SharedText(language, IDS_NO_VALID_GROUP),
                   SharedText(language, IDS_NO_VALID_KEY),
                   SharedText(language, IDS_INVALID_GROUP_MARK),
                   SharedText(language, IDS_INVALID_KEY_MARK)};
}
