// DirectoryBuilder.h - turning the group table and the mailbox table into directories and the
// rows of their selection boxes. Portable: the rows go to a sink, which on Windows is a combo.
#pragma once

#include "directory/CMailboxTable.h"
#include "directory/DirectoryEntry.h"
#include "lib/CDatabase.h"

#include <string>

// The row text of a directory entry in every selector: "%d  %s" (number, two blanks, name).
std::string DirectoryRowText(int number, const char* name);

// Receives the row texts in the order the entries are added.
class DirectoryRows {
public:
  virtual ~DirectoryRows() = default;
  virtual void AddRow(const char* text) = 0;
};

// One directory being filled: entries and box rows go in together, never past the room.
class DirectoryFill {
public:
  DirectoryFill(DirectoryEntry* table, int room, int& count, DirectoryRows& rows);

  // Adds "%d  %s" as a row and (number, name cut to 39 characters) as an entry. False when
  // only the room kept for the two special entries is left.
  bool Add(int number, const char* name);
  // Closes the directory with "Wait until day" (2) and "Do NOT launch alarm" (1), as rows
  // without a number in front.
  void AddSpecialEntries(const char* waitUntilDay, const char* doNotLaunchAlarm);

private:
  bool Put(int number, const char* name, const char* row);

  DirectoryEntry* m_table;
  int m_room;
  int& m_count;
  DirectoryRows& m_rows;
  std::string m_row;
};

// A group number as the group table stores it as text: leading blanks skipped, an optional
// sign, the digits up to the first other character; no digits gives 0. Values past the
// 32-bit range are held at its ends.
int ParseGroupNumber(const char* text);

// Reads the groups of an open table: field 3 is the number, field 2 the name; groups 0 to 9
// are never listed and a group without a name gets `noNameText`. A record whose fields cannot
// be read ends the scan.
void ReadAlarmGroups(CDatabase& table, const char* noNameText, DirectoryFill& fill);

// Reads the alarm keys `first` to `last` of an open mailbox table: mailbox k is record k + 1,
// an alarm key has status 91, its name is text_opt1. Keys whose record does not exist are
// skipped without moving there.
void ReadAlarmKeys(CMailboxTable& table, int first, int last, MailboxRecord& record,
                   DirectoryFill& fill);

// The mailbox table's path from the setting "Vm001Path": lower-cased, and with ".\vm001.dbf"
// appended unless it names the file already.
std::string MailboxTablePath(const std::string& setting);

// The texts of the string table the directories use.
struct DirectoryTexts {
  const char* noNameDefined;    // a group without a name
  const char* waitUntilDay;     // special entry 2
  const char* doNotLaunchAlarm; // special entry 1
};

// Reads the group table at `path` into alarmGroups and `rows` and closes it again; the two
// special entries end both. A table that cannot be opened leaves both empty.
void LoadGroupDirectory(const char* path, const DirectoryTexts& texts, DirectoryRows& rows);

// Creates the mailbox table object for `path` and opens it; when that fails the object is
// gone again, mailboxTable is null and the result is false.
bool OpenMailboxDirectory(const std::string& path);

// With the mailbox table open: keeps the key range, reads the alarm keys into alarmKeys and
// `rows`, closes the table and ends both with the two special entries.
void LoadKeyDirectory(int first, int last, const DirectoryTexts& texts, DirectoryRows& rows);
