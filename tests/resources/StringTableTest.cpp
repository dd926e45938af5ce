// The string table: the built-in texts exactly, and the language libraries complete, with their
// placeholders and line breaks, and the plan-file words untranslated.
#include "ResourceModules.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// One expected string: its resource id and the exact text LoadText must return.
struct Entry {
  UINT id;
  const char* text;
};

// The built-in texts, as the system shows them; string 101 is in code page 1252 ("\xFC" is u
// with diaeresis).
const Entry builtInTexts[] = {
    {101, "Inf&o \xFC"
          "ber ztsched..."},
    {102, "Quorvane Scheduler"},
    {103, "Failed to open resource DLL %1 !"},
    {104, "Error !"},
    {105, "Day of week"},
    {106, "Begin"},
    {107, "End"},
    {108, "Action"},
    {109, "Begin date"},
    {110, "Time"},
    {111, "End date"},
    {112, "Weekplan: %1"},
    {113, "Scheduleplan: %1"},
    {114, "Default Action:"},
    {115, "Alarmkey:"},
    {116, "Alarmgroup:"},
    {117, "Add offset \"%1\" at night"},
    {118, "No name defined"},
    {119, "Unable to open the database %1 !"},
    {120, "No valid group defined"},
    {121, "Monday"},
    {122, "Tuesday"},
    {123, "Wednesday"},
    {124, "Thursday"},
    {125, "Friday"},
    {126, "Saturday"},
    {127, "Sunday"},
    {128, "No valid alarmkey defined"},
    {129, "Default alarmkey:"},
    {130, "Default alarmgroup:"},
    {131, "Please select the entry you want to edit first."},
    {132, "Add new weekplan entry"},
    {133, "Edit selected weekplan entry"},
    {134, "Edit entry"},
    {135, "Add new entry"},
    {136, "Add new scheduleplan entry"},
    {137, "Edit selected scheduleplan entry"},
    {138, "January"},
    {139, "February"},
    {140, "March"},
    {141, "April"},
    {142, "May"},
    {143, "June"},
    {144, "July"},
    {145, "August"},
    {146, "September"},
    {147, "October"},
    {148, "November"},
    {149, "December"},
    {150, "Please select the entry you want to delete first."},
    {151, "Please confirm ..."},
    {152, "Do you want to delete the entry:\n%1"},
    {153, "Please select a weekday first."},
    {154, "Please select the hour when to begin."},
    {155, "Please select the minute when to begin."},
    {156, "Please select an endhour."},
    {157, "Please select an endminute."},
    {158, "Please select an alarmgroup."},
    {159, "Please select an alarmkey."},
    {160, "Please enter an action for this entry."},
    {161, "Please enter a valid week plan name first."},
    {162, "Please enter a valid schedule plan name first."},
    {163, "(No valid alarmgroup !)"},
    {164, "(No valid alarmkey !)"},
    {165, "DAY"},
    {166, "All action will be lost from this plan if it is set to \"Add offset\".\n Do you wish to "
          "continue ?"},
    {167, "NIGHT"},
    {168, "Mailbox number"},
    {169, "Default Mailbox:"},
    {170, "Mailbox:"},
    {171, "The weekplan %1 does not exist !\nWould you like to create it ?"},
    {172, "The scheduleplan %1 does not exist !\nWould you like to create it ?"},
    {173, "Create week or/and scheduleplan"},
    {174, "Create weekplan %1"},
    {175, "Create scheduleplan %1"},
    {176, "Please select at least one plan to create !"},
    {177, "Do NOT launch alarm"},
    {178, "Add offset \"%1\" on holiday"},
    {179, "Default Action: NIGHT"},
    {180, "Default Action: Check Weekplan"},
    {181, "Holiday"},
    {182, "Wait until day"},
};

// Counts occurrences, overlapping ones included, because the search resumes one character after
// each hit. For example, "%1 and %1" with "%1" gives 2, and "a\nb\n" with "\n" gives 2.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

TEST(StringTable, BuiltInTextsAreExact) {
  // The table holds ids 101 to 182 with no gaps, so adding or dropping an entry without updating
  // this count fails here first.
  ASSERT_EQ(sizeof builtInTexts / sizeof builtInTexts[0], 82u);
  for (const Entry& e : builtInTexts) {
    SCOPED_TRACE(e.id);
    // The whole text is compared, so a changed access key, a changed trailing character or a
    // changed code-page byte each fail.
    EXPECT_EQ(LoadText(BuiltInModule(), e.id), e.text);
  }
}

// Every text of the built-in table, later additions included, is in each library with the same
// placeholders and line breaks, and a library holds no text that the built-in table lacks.
TEST(StringTable, LanguageLibrariesHoldEveryTextWithItsPlaceholdersAndLineBreaks) {
  for (const ResourceModule& m : LanguageModules()) {
    // Ids 1 to 999 are scanned. An id absent from both modules passes, because both texts are
    // empty and every count is 0.
    for (UINT id = 1; id < 1000; ++id) {
      SCOPED_TRACE(m.name + " string " + std::to_string(id));
      std::string english = LoadText(BuiltInModule(), id);
      std::string text = LoadText(m.handle, id);
      // LoadText gives "" both for a missing string and for an empty one. Either way, a library
      // must have a text exactly where the built-in table has one.
      EXPECT_EQ(text.empty(), english.empty()) << text;
      // Only the counts are compared, so a translation may move "%1" or a line break within the
      // text, but may not drop one or add one.
      for (const char* part : {"%1", "%2", "\n"})
        EXPECT_EQ(Count(text, part), Count(english, part)) << part << " in " << text;
    }
  }
}

TEST(StringTable, PlanFileWordsStayUntranslated) {
  for (const ResourceModule& m : LanguageModules()) {
    SCOPED_TRACE(m.name);
    // These are compared with literals rather than with the built-in table, so the words must
    // match exactly in every library.
    EXPECT_EQ(LoadText(m.handle, IDS_DAY), "DAY");
    EXPECT_EQ(LoadText(m.handle, IDS_NIGHT), "NIGHT");
  }
}

TEST(StringTable, LanguageLibrariesAreTranslated) {
  // Texts that no translation leaves in English; the system menu entry keeps an access key.
  const UINT translated[] = {IDS_ERROR_CAPTION,  IDS_CONFIRM_CAPTION, IDS_MONDAY,
                             IDS_SUNDAY,         IDS_JANUARY,         IDS_NO_ALARM,
                             IDS_WAIT_UNTIL_DAY, IDS_HOLIDAY};
  for (const ResourceModule& m : LanguageModules()) {
    for (UINT id : translated) {
      SCOPED_TRACE(m.name + " string " + std::to_string(id));
      // A translation identical to the English text fails here, even when the rest of the table is
      // complete.
      EXPECT_NE(LoadText(m.handle, id), LoadText(BuiltInModule(), id));
    }
    std::string menu = LoadText(m.handle, IDS_ABOUT_MENU);
    // The about-menu text must keep an '&' so that its entry in the system menu has an access key.
    EXPECT_NE(menu.find('&'), std::string::npos) << m.name;
  }
}

} // namespace
