// DirectoryTestSupport.h - a scratch folder, recorded rows and recorded table errors for the
// directory tests.
#pragma once

#include "directory/DirectoryBuilder.h"
#include "lib/DatabaseErrors.h"

#include <string>
#include <vector>

class ScratchFolder {
public:
  ScratchFolder();
  ~ScratchFolder();
  std::string File(const std::string& name) const;

private:
  std::string m_path;
};

class RecordedRows : public DirectoryRows {
public:
  void AddRow(const char* text) override { rows.emplace_back(text); }
  std::vector<std::string> rows;
};

// Records the table library's error boxes instead of showing them.
class RecordedErrors {
public:
  RecordedErrors();
  ~RecordedErrors();
  static std::vector<std::string> texts;

private:
  DatabaseErrorReporter m_previous;
};

extern const DirectoryTexts kEnglishTexts;

// Entries as "number:name", for comparing whole directories.
std::vector<std::string> Entries(const DirectoryEntry* table, int count);
