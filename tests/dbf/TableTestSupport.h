// TableTestSupport.h - scratch table files, the boxes CDatabase shows, and a look inside a
// CDatabase for the tests of the table layer.
#pragma once

#include "lib/CDatabase.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#if defined(_WIN32)
#define popen _popen
#define pclose _pclose
#endif

namespace testsupport {

// The command that starts a helper program built beside the tests, from the tests' folder.
inline std::string HelperProgram(const std::string& name) {
#if defined(_WIN32)
  return name + ".exe";
#else
  return "./" + name;
#endif
}

// The little-endian number of `width` bytes at `at` in a table's bytes.
inline std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// A file name unique to this process and moment, removed at the end of the test.
class ScratchPath {
public:
  explicit ScratchPath(const std::string& stem) {
    std::ostringstream name;
    name << "zt_" << stem << "_" << std::chrono::steady_clock::now().time_since_epoch().count()
         << ".dbf";
    m_path = name.str();
  }
  ~ScratchPath() { std::remove(m_path.c_str()); }
  const char* c_str() const { return m_path.c_str(); }
  const std::string& str() const { return m_path; }

private:
  std::string m_path;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Collects the texts of the error boxes while it lives.
class BoxRecorder {
public:
  BoxRecorder() {
    Boxes().clear();
    m_previous = SetDatabaseErrorReporter(&Record);
  }
  ~BoxRecorder() { SetDatabaseErrorReporter(m_previous); }
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(Boxes());
    return taken;
  }

private:
  static std::vector<std::string>& Boxes() {
    static std::vector<std::string> boxes;
    return boxes;
  }
  static void Record(const char* text) { Boxes().push_back(text); }
  DatabaseErrorReporter m_previous;
};

// CDatabase with its members in view.
class ProbedDatabase : public CDatabase {
public:
  zt::dbf::Table* Table() const { return m_table; }
  FieldAddr* Fields() const { return m_fields; }
  int FlushFlag() const { return m_flush; }
  std::uint32_t FieldCount() const { return m_fieldCount; }
};

} // namespace testsupport
