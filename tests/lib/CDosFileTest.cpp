// CDosFileTest.cpp - CDosFile and CLogFile: ReadLine over a table of files, Create, the results
// on a closed object, and the assignment-only classes.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "lib/CCommandLine.h"
#include "lib/CDosFile.h"
#include "lib/CFileStat.h"
#include "lib/CLauncher.h"
#include "lib/CLogFile.h"
#include "lib/CResStrings.h"

namespace {

// The process id in the name keeps runs in separate processes on separate files in the temp
// folder.
std::string TempPath(const char* what) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  char path[MAX_PATH];
  snprintf(path, sizeof path, "%szt_%s_%lu.txt", folder, what, GetCurrentProcessId());
  return path;
}

// Binary mode writes "\r\n" and a lone "\n" exactly as given, which the line cases depend on. A
// failed open returns only from this helper, with the assertion failure recorded.
void WriteFileBytes(const std::string& path, const std::string& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(nullptr, f);
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

// A file that cannot be opened gives "(missing)", which differs from an empty file's "".
std::string FileBytes(const std::string& path) {
  std::string bytes;
  FILE* f = fopen(path.c_str(), "rb");
  if (!f)
    return "(missing)";
  for (int c; (c = fgetc(f)) != EOF;)
    bytes += static_cast<char>(c);
  fclose(f);
  return bytes;
}

struct LineCase {
  const char* what;
  std::string bytes;
  // The buffer size handed to ReadLine, not the file size.
  unsigned long size;
  std::vector<std::pair<std::string, long>> calls; // text handed back, position afterwards
};

// The cases show the rules of ReadLine. It takes at most size - 1 bytes and stops after a "\r\n"
// pair, which it consumes but leaves out of the text. A bare "\n" stays in the text. At the end it
// gives "" with result 1 and the position unchanged. With size 5, a "\r" taken as the fourth byte
// stays in the text and the next piece starts with the "\n".
TEST(DosFile, ReadLineTable) {
  const LineCase cases[] = {
      {"two lines", "ab\r\ncd", 80, {{"ab", 4}, {"cd", 6}, {"", 6}, {"", 6}}},
      {"empty line", "\r\nx", 80, {{"", 2}, {"x", 3}, {"", 3}}},
      {"line ending at the end", "ab\r\n", 80, {{"ab", 4}, {"", 4}}},
      {"pieces of size - 1",
       "0123456789\r\nz",
       5,
       {{"0123", 4}, {"4567", 8}, {"89", 12}, {"z", 13}}},
      {"bare line feeds", "a\nb\nc\n", 80, {{"a\nb\nc\n", 6}, {"", 6}}},
      {"bare line feeds, pieces", "a\nb\nc\n", 4, {{"a\nb", 3}, {"\nc\n", 6}}},
      {"carriage return split between pieces", "abc\r\ndef", 5, {{"abc\r", 4}, {"\ndef", 8}}},
      {"empty file", "", 80, {{"", 0}}},
      {"buffer of one byte", "ab\r\n", 1, {{"", 0}, {"", 0}}},
  };
  std::string path = TempPath("lines");
  for (const LineCase& c : cases) {
    WriteFileBytes(path, c.bytes);
    CDosFile file(path.c_str());
    ASSERT_EQ(1, file.Open(OF_READ)) << c.what;
    int call = 0;
    for (const auto& expected : c.calls) {
      char buffer[80];
      // Filled with '#' so that a missing terminator would show as extra characters in the
      // comparison.
      memset(buffer, '#', sizeof buffer);
      EXPECT_EQ(1, file.ReadLine(buffer, c.size)) << c.what << ", call " << call;
      EXPECT_EQ(expected.first, std::string(buffer)) << c.what << ", call " << call;
      EXPECT_EQ(expected.second, file.GetPos()) << c.what << ", call " << call;
      ++call;
    }
  }
  DeleteFileA(path.c_str());
}

TEST(DosFile, ReadLineWithoutRoomForTheTerminatorFails) {
  std::string path = TempPath("zero");
  WriteFileBytes(path, "ab\r\n");
  CDosFile file(path.c_str());
  ASSERT_EQ(1, file.Open(OF_READ));
  char untouched = '#';
  // With no room even for the terminator, ReadLine returns 0, writes nothing and leaves the
  // position at 0.
  EXPECT_EQ(0, file.ReadLine(&untouched, 0));
  EXPECT_EQ('#', untouched);
  EXPECT_EQ(0, file.GetPos());
  file.Close();
  DeleteFileA(path.c_str());
}

TEST(DosFile, CreateEmptiesTheFileAndReopensItInTheCallersMode) {
  std::string path = TempPath("create");
  WriteFileBytes(path, "old content");
  CDosFile file(path.c_str());
  // Create empties the existing file and opens it in the mode given, at position 0.
  ASSERT_EQ(1, file.Create(OF_READWRITE));
  EXPECT_NE(0, file.m_file);
  EXPECT_EQ(0, file.GetPos());
  char text[] = "new";
  unsigned long written = 0;
  EXPECT_EQ(1, file.Write(text, 3, &written));
  EXPECT_EQ(3u, written);
  EXPECT_EQ(1, file.Seek(0));
  char back[8] = {};
  unsigned long read = 0;
  EXPECT_EQ(1, file.Read(back, sizeof back, &read));
  EXPECT_EQ(3u, read);
  EXPECT_STREQ("new", back);
  EXPECT_EQ(1, file.Close());
  EXPECT_EQ("new", FileBytes(path));

  // Created again for reading only: emptied, and writes are refused.
  ASSERT_EQ(1, file.Create(OF_READ));
  EXPECT_EQ("", FileBytes(path));
  // After Create(OF_READ), writes fail with 0.
  EXPECT_EQ(0, file.Write(text, 3));
  EXPECT_EQ(1, file.Close());
  DeleteFileA(path.c_str());
}

TEST(DosFile, SeekEndAndReadAtTheEnd) {
  std::string path = TempPath("seek");
  WriteFileBytes(path, "abcdef");
  CDosFile file(path.c_str());
  ASSERT_EQ(1, file.Open(OF_READ));
  EXPECT_EQ(1, file.Seek(2));
  EXPECT_EQ(2, file.GetPos());
  char c[4] = {};
  EXPECT_EQ(1, file.Read(c, 1));
  EXPECT_EQ('c', c[0]);
  // SeekEof moves to the file size, 6 here. A read there succeeds with a count of 0.
  EXPECT_EQ(1, file.SeekEof());
  EXPECT_EQ(6, file.GetPos());
  unsigned long read = 99;
  EXPECT_EQ(1, file.Read(c, sizeof c, &read));
  EXPECT_EQ(0u, read);
  file.Close();
  DeleteFileA(path.c_str());
}

TEST(DosFile, ClosedAndPathlessObjectsRefuseEverything) {
  CDosFile pathless(nullptr);
  EXPECT_EQ(nullptr, pathless.m_path);
  // Without a path, Create and Open fail and no handle is kept.
  EXPECT_EQ(0, pathless.Create(OF_READWRITE));
  EXPECT_EQ(0, pathless.Open(OF_READ));
  EXPECT_EQ(0, pathless.m_file);

  std::string missing = TempPath("missing");
  DeleteFileA(missing.c_str());
  CDosFile closed(missing.c_str());
  EXPECT_EQ(0, closed.Open(OF_READ)); // no such file: nothing left behind
  EXPECT_EQ(0, closed.m_file);
  char buffer[8];
  unsigned long count = 77;
  // On a closed object GetPos gives -1 and every other call gives 0, Close included. An out-count
  // is left untouched.
  EXPECT_EQ(-1, closed.GetPos());
  EXPECT_EQ(0, closed.Seek(0));
  EXPECT_EQ(0, closed.SeekEof());
  EXPECT_EQ(0, closed.Read(buffer, sizeof buffer));
  EXPECT_EQ(0, closed.Read(buffer, sizeof buffer, &count));
  EXPECT_EQ(77u, count); // left untouched
  EXPECT_EQ(0, closed.Write(buffer, sizeof buffer));
  EXPECT_EQ(0, closed.Write(buffer, sizeof buffer, &count));
  EXPECT_EQ(0, closed.ReadLine(buffer, sizeof buffer));
  EXPECT_EQ(0, closed.Close());
}

TEST(DosFile, AssignmentSharesPathAndHandle) {
  std::string path = TempPath("assign");
  WriteFileBytes(path, "x");
  CDosFile file(path.c_str());
  ASSERT_EQ(1, file.Open(OF_READ));
  // The copy is dropped without destruction, as the shared handle and path require.
  alignas(CDosFile) unsigned char room[sizeof(CDosFile)];
  // The copy starts pathless; assignment then makes it hold the same path pointer and handle as
  // file, not copies of them.
  CDosFile* copy = new (room) CDosFile(nullptr);
  *copy = file;
  EXPECT_EQ(file.m_path, copy->m_path);
  EXPECT_EQ(file.m_file, copy->m_file);
  EXPECT_EQ(1, file.Close());
  DeleteFileA(path.c_str());
}

TEST(LogFile, BehavesAsADosFile) {
  std::string path = TempPath("log");
  {
    CLogFile log(path.c_str());
    ASSERT_EQ(1, log.Create(OF_WRITE));
    char line[] = "started\r\n";
    EXPECT_EQ(1, log.Write(line, 9));
  } // the destructor closes
  // The destructor's close leaves the bytes in the file for this check.
  EXPECT_EQ("started\r\n", FileBytes(path));
  CLogFile log(path.c_str());
  ASSERT_EQ(1, log.Open(OF_READ));
  char text[32];
  // ReadLine drops the "\r\n", so the text is "started".
  EXPECT_EQ(1, log.ReadLine(text, sizeof text));
  EXPECT_STREQ("started", text);
  log.Close();
  DeleteFileA(path.c_str());
}

TEST(AssignmentOnlyClasses, CopyMemberByMember) {
  CResStrings strings;
  // A new CResStrings starts with m_word0 at 0. For the other classes, assignment copies each
  // member.
  EXPECT_EQ(0, strings.m_word0);
  CLauncher a, b;
  a.m_word0 = 1, a.m_word1 = 2, a.m_word2 = 3, a.m_word3 = 4;
  b = a;
  EXPECT_EQ(4, b.m_word3);
  EXPECT_EQ(1, b.m_word0);
  CCommandLine line, other;
  line.m_word0 = 7, line.m_word1 = 8;
  other = line;
  EXPECT_EQ(8, other.m_word1);
  CFileStat stat, copy;
  strcpy(stat.m_filename, "plan.ztw");
  copy = stat;
  // Filename returns the object's own address, so m_filename sits at the start of the object, and
  // assignment carries the text across.
  EXPECT_EQ(static_cast<void*>(&copy), static_cast<void*>(copy.Filename()));
  EXPECT_STREQ("plan.ztw", copy.Filename());
}

} // namespace
