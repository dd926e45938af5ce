// DirectoryBuilder.cpp - scans of the group and mailbox tables.
#include "directory/DirectoryBuilder.h"

#include "directory/Directories.h"

#include "platform/TextTools.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Add stops two entries short of the room, so AddSpecialEntries can always fit both. With a room
// of 999, Add refuses once the count reaches 997, and Put then fills entries 997 and 998.
constexpr int kSpecialEntries = 2;
constexpr int kWaitUntilDayNumber = 2;
constexpr int kDoNotLaunchNumber = 1;
constexpr int kFirstListedGroup = 10; // groups 0 to 9 belong to the system

// A buffer for one field's text as the unbounded Read writes it: its width and a terminator.
std::vector<char> FieldBuffer(CDatabase& table, const std::string& field) {
  return std::vector<char>(table.FieldLength(field.c_str()) + 1, '\0');
}

} // namespace

// For example, 12 and "Fire" give the row "12  Fire".
std::string DirectoryRowText(int number, const char* name) {
  return std::to_string(number) + "  " + name;
}

DirectoryFill::DirectoryFill(DirectoryEntry* table, int room, int& count, DirectoryRows& rows)
    : m_table(table), m_room(room), m_count(count), m_rows(rows) {}

bool DirectoryFill::Add(int number, const char* name) {
  if (m_count >= m_room - kSpecialEntries)
    return false;
  m_row = DirectoryRowText(number, name);
  return Put(number, name, m_row.c_str());
}

// The special entries show their own text as the row, with no number in front, and bypass the
// reserve that Add keeps.
void DirectoryFill::AddSpecialEntries(const char* waitUntilDay, const char* doNotLaunchAlarm) {
  Put(kWaitUntilDayNumber, waitUntilDay, waitUntilDay);
  Put(kDoNotLaunchNumber, doNotLaunchAlarm, doNotLaunchAlarm);
}

// The row goes to the box first, and the entry takes the next slot, so entries and rows stay in
// the same order. This is false only when the room is full.
bool DirectoryFill::Put(int number, const char* name, const char* row) {
  if (m_count >= m_room)
    return false;
  m_rows.AddRow(row);
  DirectoryEntry& entry = m_table[m_count++];
  entry.number = number;
  CopyText(entry.name, name);
  return true;
}

int ParseGroupNumber(const char* text) {
  return LeadingInteger(text, std::strlen(text), " \t\n\v\f\r");
}

// The group number comes from field 3 and the name from field 2. An empty table adds nothing.
void ReadAlarmGroups(CDatabase& table, const char* noNameText, DirectoryFill& fill) {
  unsigned count = table.RecCount();
  if (count == 0)
    return;
  table.Top();
  const std::string numberField = table.Fieldname(3);
  const std::string nameField = table.Fieldname(2);
  std::vector<char> number = FieldBuffer(table, numberField);
  std::vector<char> name = FieldBuffer(table, nameField);
  // A failed Read or a full directory ends the scan. Groups below 10 are skipped, and an empty
  // name is shown as noNameText.
  for (unsigned r = 1; r <= count; ++r) {
    table.Go(r);
    if (!table.Read(numberField.c_str(), number.data()) ||
        !table.Read(nameField.c_str(), name.data()))
      break;
    int group = ParseGroupNumber(number.data());
    if (group < kFirstListedGroup)
      continue;
    if (!fill.Add(group, name[0] != '\0' ? name.data() : noNameText))
      break;
  }
}

void ReadAlarmKeys(CMailboxTable& table, int first, int last, MailboxRecord& record,
                   DirectoryFill& fill) {
  // Mailbox k lives in record k + 1; only keys whose record exists are read.
  long long lowest = std::max<long long>(first, 0);
  // The bounds are computed in long long so that a negative first or an empty table (highest -1)
  // simply skips the loop. For example, with first 5, last 100 and 50 records, keys 5 to 49 are
  // read from records 6 to 50.
  long long highest = std::min<long long>(last, static_cast<long long>(table.RecCount()) - 1);
  for (long long key = lowest; key <= highest; ++key) {
    // Most mailboxes are not alarm keys: the status alone rules them out, and only an alarm
    // key's record is read whole, which keeps the start-up scan near the cost of reading the
    // table's bytes.
    table.ReadStatus(static_cast<int>(key + 1), &record);
    if (record.status != kAlarmKeyStatus)
      continue;
    table.ReadRecord(static_cast<int>(key + 1), &record);
    StripTrailingBlanks(record.text_opt1);
    if (!fill.Add(static_cast<int>(key), record.text_opt1))
      break;
  }
}

// Only ASCII capitals are lowered. A setting without the file name gets it appended, so "C:\VM\"
// becomes "c:\vm\.\vm001.dbf".
std::string MailboxTablePath(const std::string& setting) {
  std::string path = setting;
  for (char& c : path)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  if (path.find("vm001.dbf") == std::string::npos)
    path += ".\\vm001.dbf";
  return path;
}

// When the table cannot be opened, nothing is added, not even the special entries.
void LoadGroupDirectory(const char* path, const DirectoryTexts& texts, DirectoryRows& rows) {
  if (!groupTable.Open(path))
    return;
  DirectoryFill fill(alarmGroups, kAlarmGroupRoom, directories.alarmGroupCount, rows);
  ReadAlarmGroups(groupTable, texts.noNameDefined, fill);
  groupTable.Close();
  fill.AddSpecialEntries(texts.waitUntilDay, texts.doNotLaunchAlarm);
}

// On success the object stays in mailboxTable for LoadKeyDirectory; otherwise it is destroyed and
// mailboxTable is left null.
bool OpenMailboxDirectory(const std::string& path) {
  mailboxTable = new CMailboxTable(path.c_str());
  if (mailboxTable->Open(path.c_str()))
    return true;
  delete mailboxTable;
  mailboxTable = nullptr;
  return false;
}

// This needs mailboxTable to be non-null, as set by OpenMailboxDirectory. The table is closed
// after the scan, before the special entries are added.
void LoadKeyDirectory(int first, int last, const DirectoryTexts& texts, DirectoryRows& rows) {
  firstAlarmKey = first;
  lastAlarmKey = last;
  DirectoryFill fill(alarmKeys, kAlarmKeyRoom, directories.alarmKeyCount, rows);
  ReadAlarmKeys(*mailboxTable, first, last, mailboxRecord, fill);
  mailboxTable->Close();
  fill.AddSpecialEntries(texts.waitUntilDay, texts.doNotLaunchAlarm);
}
