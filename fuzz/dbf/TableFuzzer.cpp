// TableFuzzer.cpp - whole tables from the fuzzer, opened through CDatabase, every field of
// every record read, searched, then changed, appended to and packed.
#include "lib/CDatabase.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void Quiet(const char*) {}

void RemoveScratch();

// In memory where the system offers it: a table on the disk costs several times the time.
const std::string& ScratchPath() {
  static const std::string path = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm/" : "") +
                                  "zt_fuzz_" + std::to_string(getpid()) + ".dbf";
  static const bool cleanup = std::atexit(RemoveScratch) == 0;
  (void)cleanup;
  return path;
}

void RemoveScratch() {
  std::remove(ScratchPath().c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetDatabaseErrorReporter(&Quiet);
  const std::string& path = ScratchPath();
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  CDatabase table;
  if (!table.Open(path.c_str()))
    return 0;
  const unsigned count = table.RecCount();
  std::vector<std::string> names;
  for (unsigned f = 1; table.Fieldname(f)[0] != '\0'; ++f)
    names.push_back(table.Fieldname(f));
  std::vector<char> text;
  for (unsigned r = 1; r <= count && r <= 64; ++r) {
    table.Go(r);
    for (const std::string& name : names) {
      text.assign(table.FieldLength(name.c_str()) + 1, '\0');
      table.Read(name.c_str(), text.data());
      int value = 0;
      table.Read(name.c_str(), &value);
    }
  }
  if (!names.empty()) {
    table.Top();
    table.Find(names[0].c_str(), "x");
    table.Top();
    table.Find(names.back().c_str(), 1);
    table.SetFlush(0);
    table.Top();
    table.Replace(names[0].c_str(), "fuzz");
    table.Replace(names.back().c_str(), -12345);
    table.Delete();
    table.Append();
    table.Blank();
    table.CopyRecord(1, table.RecCount());
    table.Pack();
  }
  table.Skip(-3);
  table.Bottom();
  table.Close();
  return 0;
}
