// DemoTables.h - writes group tables (ztgroups.dbf) and mailbox tables (vm001.dbf) shaped like
// the telephone system's, through CDatabase::Create, for the demo folder and for tests.
#pragma once

#include <string>
#include <vector>

struct DemoGroup {
  std::string number; // as stored in the text field, e.g. "10" or "  12"
  std::string name;
};

struct DemoMailbox {
  int mailbox;      // stored as record mailbox + 1
  int status;       // 91 marks an alarm key
  std::string name; // text_opt1 (T33)
};

// Fields: 1 GRPTYPE (N 2), 2 GRPNAME (C 60), 3 GRPNUMBER (C 6), 4 MEMBERS (C 80). The number
// is text, as the group table keeps it. False when the table could not be written.
bool WriteGroupTable(const std::string& path, const std::vector<DemoGroup>& groups);

// Fields T01..T99 as the mailbox table types them; `records` records, mailbox k in record
// k + 1 with index k and status 1 unless `mailboxes` says otherwise.
bool WriteMailboxTable(const std::string& path, int records,
                       const std::vector<DemoMailbox>& mailboxes);

// What ./run shows: a handful of groups and alarm keys among 300 mailboxes.
std::vector<DemoGroup> DemoGroups();
std::vector<DemoMailbox> DemoMailboxes();
