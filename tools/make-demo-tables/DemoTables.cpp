// DemoTables.cpp - group and mailbox tables written through CDatabase.
#include "tools/make-demo-tables/DemoTables.h"

#include "lib/CDatabase.h"

#include <cstdio>
#include <map>

namespace {

// Widths of T01..T99: 30 integers, texts of 50, 65, 100, 30 and 22 characters, then integers
// of 10, 6, 4, 2 and 1 digits.
std::vector<FIELD4INFO> MailboxFields(std::vector<std::string>& names) {
  struct Run {
    char type;
    unsigned short width;
    int count;
  };
  // The counts add up to 99, giving T01 to T99. T01 to T30 are the ten-digit numbers, and T31 to
  // T33 are the 50-character texts.
  const Run runs[] = {{'N', 10, 30}, {'C', 50, 3}, {'C', 65, 7}, {'C', 100, 4},
                      {'C', 30, 9},  {'C', 22, 5}, {'N', 10, 6}, {'N', 6, 4},
                      {'N', 4, 10},  {'N', 2, 5},  {'N', 1, 16}};
  std::vector<FIELD4INFO> fields;
  names.clear();
  names.reserve(99);
  for (const Run& run : runs)
    for (int i = 0; i < run.count; ++i) {
      char name[8];
      // The name is taken from the count so far, so numbering goes on across runs: the first field
      // of the second run is T31.
      std::snprintf(name, sizeof name, "T%02d", static_cast<int>(names.size()) + 1);
      names.emplace_back(name);
      fields.push_back({nullptr, run.type, run.width, 0});
    }
  for (std::size_t i = 0; i < fields.size(); ++i)
    fields[i].name = names[i].c_str();
  // The all-null entry marks the end of the field list for Create.
  fields.push_back({nullptr, 0, 0, 0});
  return fields;
}

// A table written record by record is flushed once at the end, not after every field.
bool Finish(CDatabase& table) {
  table.Flush();
  // Only a Close result of exactly 1 counts as success.
  return table.Close() == 1;
}

} // namespace

bool WriteGroupTable(const std::string& path, const std::vector<DemoGroup>& groups) {
  const FIELD4INFO fields[] = {{"GRPTYPE", 'N', 2, 0},
                               {"GRPNAME", 'C', 60, 0},
                               {"GRPNUMBER", 'C', 6, 0},
                               {"MEMBERS", 'C', 80, 0},
                               {nullptr, 0, 0, 0}};
  CDatabase table;
  if (!table.Create(path.c_str(), fields))
    return false;
  // Records are only flushed once, by Finish at the end.
  table.SetFlush(0);
  for (const DemoGroup& group : groups) {
    if (!table.Append())
      return table.Close() && false;
    // Each record gets type 1. MEMBERS is left as Create made it.
    table.Replace("GRPTYPE", 1);
    table.Replace("GRPNAME", group.name.c_str());
    table.Replace("GRPNUMBER", group.number.c_str());
  }
  return Finish(table);
}

bool WriteMailboxTable(const std::string& path, int records,
                       const std::vector<DemoMailbox>& mailboxes) {
  std::vector<std::string> names;
  std::vector<FIELD4INFO> fields = MailboxFields(names);
  std::map<int, const DemoMailbox*> byNumber;
  for (const DemoMailbox& m : mailboxes)
    byNumber[m.mailbox] = &m;
  CDatabase table;
  if (!table.Create(path.c_str(), fields.data()))
    return false;
  table.SetFlush(0);
  // Record k + 1 holds mailbox k. Entries numbered at or beyond `records` are never written.
  for (int k = 0; k < records; ++k) {
    if (!table.Append())
      return table.Close() && false;
    auto found = byNumber.find(k);
    table.Replace("T01", k);
    // A mailbox not in the list gets status 1.
    table.Replace("T02", found != byNumber.end() ? found->second->status : 1);
    table.Replace("T10", k % 50); // number of messages
    // A mailbox not in the list keeps T33 as Create left it.
    if (found != byNumber.end())
      table.Replace("T33", found->second->name.c_str());
  }
  return Finish(table);
}

std::vector<DemoGroup> DemoGroups() {
  return {{"1", "Operators"},
          {"5", "System"},
          {"10", "Technicians"},
          {"11", "Security desk"},
          {"12", ""},
          {"20", "Management"},
          {"25", "Night shift"},
          {"30", "Facility management and building services"},
          {"31", "Fire brigade"}};
}

std::vector<DemoMailbox> DemoMailboxes() {
  // With 300 records, mailbox 250 is stored in record 251 under the name "Boiler house".
  return {{10, 91, "Door front"},
          {11, 91, "Door back"},
          {12, 91, "Server room"},
          {15, 91, "Fire panel"},
          {20, 91, ""},
          {21, 1, "Reception"},
          {50, 91, "Freezer warehouse temperature alarm north"},
          {100, 91, "Lift emergency"},
          {101, 2, "Sales"},
          {250, 91, "Boiler house"}};
}
