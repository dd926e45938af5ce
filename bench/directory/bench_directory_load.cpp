// bench_directory_load - times reading the group and alarm-key directories from a mailbox table
// against reading the table's bytes:  bench_directory_load GROUPS.dbf VM001.dbf [REPEATS]
#include "directory/Directories.h"
#include "directory/DirectoryBuilder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

// Counts the rows it is handed and keeps none of them, so the timing covers the load itself, and
// the key count can still be printed.
class CountedRows : public DirectoryRows {
public:
  void AddRow(const char*) override { ++count; }
  int count = 0;
};

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Best of `repeats` runs of `work`, in seconds.
template <class Work> double Best(int repeats, Work work) {
  // With a repeat count of zero or less no run happens, and the result stays at this starting
  // value of 1e9 seconds.
  double best = 1e9;
  for (int i = 0; i < repeats; ++i) {
    auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
  }
  return best;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_directory_load GROUPS.dbf VM001.dbf [REPEATS]\n");
    return 2;
  }
  const int repeats = argc > 3 ? std::atoi(argv[3]) : 5;
  const DirectoryTexts texts = {"No name defined", "Wait until day", "Do NOT launch alarm"};
  int keys = 0;
  double load = Best(repeats, [&] {
    // Each run resets the directories first, so every repeat times a full load instead of adding
    // to the previous one.
    ResetDirectories();
    CountedRows groupRows, keyRows;
    LoadGroupDirectory(argv[1], texts, groupRows);
    // A mailbox table that cannot be opened ends the whole program with status 1, from inside the
    // timed work.
    if (!OpenMailboxDirectory(argv[2]))
      std::exit(1);
    LoadKeyDirectory(10, 9999, texts, keyRows);
    keys = keyRows.count;
  });
  std::size_t bytes = 0;
  double read = Best(repeats, [&] {
    // The loop reads 65536-byte blocks and also counts the short last block. For a 100000-byte
    // file the reads give 65536, then 34464 with the stream failed but gcount nonzero, then 0,
    // which ends the loop at 100000.
    std::vector<char> buffer(1 << 16);
    bytes = 0;
    for (const char* path : {argv[1], argv[2]}) {
      std::ifstream in(path, std::ios::binary);
      while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount())
        bytes += static_cast<std::size_t>(in.gcount());
    }
  });
  std::printf("directories: %d key rows, %.1f ms (best of %d)\n", keys, load * 1e3, repeats);
  std::printf("table bytes: %zu bytes read, %.1f ms\n", bytes, read * 1e3);
  // Above 1 the directory load costs more than reading the same files' bytes; below 1 it costs
  // less.
  std::printf("ratio load/read: %.2f\n", load / read);
  return 0;
}
