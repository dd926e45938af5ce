// DirectoryTestSupport.cpp - scratch folders and recorders for the directory tests.
#include "tests/directory/DirectoryTestSupport.h"

#include <atomic>
#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

// The folder name joins a steady-clock count with a process-wide atomic serial, so two folders
// made in the same clock tick still get different names.
ScratchFolder::ScratchFolder() {
  static std::atomic<int> serial{0};
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  fs::path path = fs::temp_directory_path() /
                  ("zt-dir-" + std::to_string(stamp) + "-" + std::to_string(serial++));
  fs::create_directories(path);
  m_path = path.string();
}

// Uses the error_code overload of remove_all, so a failed removal is ignored instead of throwing
// from the destructor.
ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(m_path, ignored);
}

std::string ScratchFolder::File(const std::string& name) const {
  return (fs::path(m_path) / name).string();
}

// `texts` is static, so the reporter lambda below can reach it without a capture.
std::vector<std::string> RecordedErrors::texts;

// Clears texts left by an earlier recorder and installs the recording reporter. The destructor
// restores the reporter that was in place before.
RecordedErrors::RecordedErrors() {
  texts.clear();
  m_previous = SetDatabaseErrorReporter([](const char* text) { texts.emplace_back(text); });
}

RecordedErrors::~RecordedErrors() {
  SetDatabaseErrorReporter(m_previous);
}

const DirectoryTexts kEnglishTexts = {"No name defined", "Wait until day", "Do NOT launch alarm"};

std::vector<std::string> Entries(const DirectoryEntry* table, int count) {
  std::vector<std::string> entries;
  for (int i = 0; i < count; ++i)
    entries.push_back(std::to_string(table[i].number) + ":" + table[i].name);
  return entries;
}
