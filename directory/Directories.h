// Directories.h - the alarm-group and alarm-key directories and the tables they are read
// from: process-wide, filled once while the main window opens, held by one object so that
// tests can reset them.
#pragma once

#include "directory/CMailboxTable.h"
#include "directory/DirectoryEntry.h"
#include "directory/MailboxRecord.h"
#include "lib/CDatabase.h"

// Rooms of the directories, the two special entries included.
constexpr int kAlarmGroupRoom = 999;
constexpr int kAlarmKeyRoom = 9999;

struct DirectoryModel {
  // In the order of adding; the entry after the last one has number 0 while there is room.
  DirectoryEntry alarmGroups[kAlarmGroupRoom];
  DirectoryEntry alarmKeys[kAlarmKeyRoom];
  int alarmGroupCount; // as many as the group box got rows
  int alarmKeyCount;   // as many as the key box got rows
  int firstAlarmKey;
  int lastAlarmKey;
  CMailboxTable* mailboxTable; // created while the window opens; null when it could not open
  MailboxRecord mailboxRecord; // reused for every mailbox read
};

inline DirectoryModel directories{};
inline auto& alarmGroups = directories.alarmGroups;
inline auto& alarmKeys = directories.alarmKeys;
inline auto& firstAlarmKey = directories.firstAlarmKey;
inline auto& lastAlarmKey = directories.lastAlarmKey;
inline auto& mailboxTable = directories.mailboxTable;
inline auto& mailboxRecord = directories.mailboxRecord;

// The group table's object lives for the whole process, as the first table object made.
extern CDatabase groupTable;

// Back to the state at program start (the mailbox table object, if any, is destroyed).
void ResetDirectories();

// The entry of `number` in the first `count` entries of `table`, or null.
const DirectoryEntry* FindDirectoryEntry(const DirectoryEntry* table, int count, int number);
