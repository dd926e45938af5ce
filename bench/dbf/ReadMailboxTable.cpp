// ReadMailboxTable.cpp - the benchmark's reader: every field of every record of a mailbox
// table through CDatabase::Read by name, integers and texts as the mailbox record types them
// (T01-T30 and T59-T99 integers, T31-T58 texts). Prints the records read, its own time and a
// checksum that keeps the work from being optimised away. With --moving-only it goes to every
// record and reads no field: what the table layer costs before any read by name.
#include "lib/CDatabase.h"

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const bool movingOnly = argc == 3 && std::strcmp(argv[1], "--moving-only") == 0;
  if (argc != 2 && !movingOnly) {
    std::fprintf(stderr, "usage: dbf_bench [--moving-only] TABLE\n");
    return 2;
  }
  const char* path = argv[argc - 1];
  const auto start = std::chrono::steady_clock::now();
  CDatabase table;
  if (!table.Open(path)) {
    std::fprintf(stderr, "dbf_bench: cannot open %s\n", path);
    return 1;
  }
  char names[99][4];
  for (int k = 1; k <= 99; ++k)
    std::snprintf(names[k - 1], sizeof names[0], "T%02d", k);
  unsigned long long checksum = 0;
  int value = 0;
  char text[101];
  const unsigned count = table.RecCount();
  for (unsigned r = 1; r <= count; ++r) {
    table.Go(r);
    for (int k = 1; k <= 99 && !movingOnly; ++k) {
      if (k >= 31 && k <= 58) {
        table.Read(names[k - 1], text);
        checksum += std::strlen(text);
      } else {
        table.Read(names[k - 1], &value);
        checksum += static_cast<unsigned>(value);
      }
    }
  }
  table.Close();
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%u records, %.1f ms inside, checksum %llu\n", count, ms, checksum);
  return 0;
}
