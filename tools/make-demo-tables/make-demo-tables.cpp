// make-demo-tables - writes the demo group table and mailbox table into a folder:
//   make-demo-tables FOLDER   -> FOLDER/ztgroups.dbf, FOLDER/vm001.dbf
//   make-demo-tables --mailboxes N FILE   -> a mailbox table of N records (every 7th an alarm key)
#include "tools/make-demo-tables/DemoTables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--mailboxes") == 0) {
    int count = std::atoi(argv[2]);
    std::vector<DemoMailbox> keys;
    for (int k = 0; k < count; k += 7)
      keys.push_back({k, 91, "Alarm key " + std::to_string(k)});
    if (count < 0 || !WriteMailboxTable(argv[3], count, keys)) {
      std::fprintf(stderr, "make-demo-tables: cannot write %s\n", argv[3]);
      return 1;
    }
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-demo-tables FOLDER | --mailboxes N FILE\n");
    return 2;
  }
  std::string folder = argv[1];
  std::string groups = folder + "/ztgroups.dbf", mailboxes = folder + "/vm001.dbf";
  if (!WriteGroupTable(groups, DemoGroups())) {
    std::fprintf(stderr, "make-demo-tables: cannot write %s\n", groups.c_str());
    return 1;
  }
  if (!WriteMailboxTable(mailboxes, 300, DemoMailboxes())) {
    std::fprintf(stderr, "make-demo-tables: cannot write %s\n", mailboxes.c_str());
    return 1;
  }
  return 0;
}
