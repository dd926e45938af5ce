// TableWriter.cpp - another process for the several-writers and killed-writer tests: appends
// records to a table as writer WHO, numbered from 1, and reports each on its standard output
// when it is written whole. Usage: dbf_table_writer TABLE WHO COUNT (COUNT 0: until killed).
#include "WriterRecords.h"

#include "lib/CDatabase.h"

#include <cstdio>
#include <cstdlib>

namespace {
bool failed = false;
void NoteFailure(const char*) {
  failed = true;
}
} // namespace

int main(int argc, char** argv) {
  if (argc != 4)
    return 2;
  // A failure ends the program with its exit code instead of a box.
  SetDatabaseErrorReporter(&NoteFailure);
  const char who = argv[2][0];
  const long count = std::strtol(argv[3], nullptr, 10);
  CDatabase table;
  if (!table.Open(argv[1]))
    return 1;
  int status = 0;
  for (long n = 1; count == 0 || n <= count; ++n) {
    const char whoText[2] = {who, '\0'};
    if (!table.Append() || !table.Replace("WHO", whoText) ||
        !table.Replace("NUM", static_cast<int>(n)) ||
        !table.Replace("TEXT", writers::RecordText(who, n).c_str()) || failed) {
      status = 3;
      break;
    }
    std::printf("%ld\n", n);
    std::fflush(stdout);
  }
  table.Close();
  return status;
}
