// LockHolder.cpp - another process for the lock tests: opens a table, locks it, writes the
// ready file and holds the lock until its standard input ends.
#include "lib/CDatabase.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3)
    return 2;
  CDatabase table;
  if (!table.Open(argv[1]))
    return 1;
  table.Lock();
  if (FILE* ready = std::fopen(argv[2], "w"))
    std::fclose(ready);
  while (std::fgetc(stdin) != EOF) {
  }
  table.Close();
  return 0;
}
