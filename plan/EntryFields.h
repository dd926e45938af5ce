// EntryFields.h - the time and date fields of an entry line as the reader takes them: a valid
// time or date in the form the entry dialogs write, anything else as it stands.
#pragma once

#include <string>

// A field as the model stores it; kept is false when reading had to cut text off the field.
struct EntryField {
  std::string text;
  bool kept;
};

// The text without blanks at either end.
std::string TrimBlanks(const std::string& text);

// A time from its hour and minute fields: "HH:MM" when the hour is 0..23 and the minute 0..59,
// each of one or two digits between blanks; otherwise hour ":" minute without the blanks at
// either end, cut to five characters.
EntryField ReadTime(const char* hour, const char* minute);

// A date from its day, month and year fields; a year of blanks only is currentYear.
// "DD.MM.YYYY" when the day is 1..31, the month 1..12 (one or two digits each) and the year of
// four digits; otherwise day "." month "." year without the blanks at either end, cut to ten.
EntryField ReadDate(const char* day, const char* month, const char* year, int currentYear);
