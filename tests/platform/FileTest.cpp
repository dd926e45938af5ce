// FileTest.cpp - the file layer's contract, run against the POSIX and the Win32 back end alike.
#include "platform/File.h"
#include "platform/FileFaults.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// A scratch file name unique to this process and test, removed again at the end.
class ScratchFile {
public:
  // The name is relative, so the file lands in the current working directory; stem "rw" gives
  // zt_file_rw_, then the steady clock's tick count, then .tmp.
  explicit ScratchFile(const std::string& stem) {
    std::ostringstream name;
    name << "zt_file_" << stem << "_" << std::chrono::steady_clock::now().time_since_epoch().count()
         << ".tmp";
    m_path = name.str();
  }
  // The result of std::remove is ignored, so a file that was moved away or never created ends the
  // test without a failure.
  ~ScratchFile() { std::remove(m_path.c_str()); }
  const char* c_str() const { return m_path.c_str(); }

private:
  std::string m_path;
};

// The temporary stream is binary, truncates any existing file and is closed at the end of the
// statement, so the bytes are on disk before the next step reads them.
void WriteWhole(const char* path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Binary mode keeps CR, LF and NUL bytes as they are, so the result compares byte for byte with
// what WriteWhole wrote.
std::string ReadWhole(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(PlatformFile, PositionedTransfersAtAndPastTheEnd) {
  ScratchFile path("rw");
  zt::File f;
  ASSERT_TRUE(f.Create(path.c_str()));
  EXPECT_EQ(f.WriteAt(0, "abcdef", 6), 6);
  // Reads are clamped at the end of the six bytes instead of failing: offset 4 with count 10
  // yields the 2 bytes "ef", and offsets 6 and 100 both yield 0.
  struct Case {
    std::uint64_t offset;
    std::size_t count;
    std::int64_t expected;
    const char* bytes;
  } cases[] = {
      {0, 6, 6, "abcdef"}, {2, 3, 3, "cde"}, {4, 10, 2, "ef"}, {6, 4, 0, ""}, {100, 4, 0, ""},
  };
  for (const Case& c : cases) {
    // Zeroed and larger than any count in the table, so only the returned number of bytes is
    // compared.
    char buffer[16] = {};
    EXPECT_EQ(f.ReadAt(c.offset, buffer, c.count), c.expected) << c.offset;
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(c.expected)), c.bytes) << c.offset;
  }
  // Writing past the end extends the file; the gap reads as zero bytes.
  EXPECT_EQ(f.WriteAt(10, "xy", 2), 2);
  EXPECT_EQ(f.Size(), 12);
  // Filled with ones so that a read which reports 4 but leaves the buffer alone fails the
  // comparison; bytes 6 to 9 lie between the old end and offset 10.
  char gap[4] = {1, 1, 1, 1};
  EXPECT_EQ(f.ReadAt(6, gap, 4), 4);
  EXPECT_EQ(std::string(gap, 4), std::string(4, '\0'));
}

TEST(PlatformFile, TruncateShortensAndExtends) {
  ScratchFile path("trunc");
  zt::File f;
  ASSERT_TRUE(f.Create(path.c_str()));
  ASSERT_EQ(f.WriteAt(0, "0123456789", 10), 10);
  // Cutting 10 bytes to 4 keeps "0123"; growing to 8 then appends four zero bytes.
  EXPECT_TRUE(f.Truncate(4));
  EXPECT_EQ(f.Size(), 4);
  EXPECT_TRUE(f.Truncate(8));
  EXPECT_EQ(f.Size(), 8);
  // Flush and Close come before ReadWhole so that the separate std::ifstream sees the cut and
  // grown contents.
  EXPECT_TRUE(f.Flush());
  f.Close();
  EXPECT_EQ(ReadWhole(path.c_str()), std::string("0123") + std::string(4, '\0'));
}

TEST(PlatformFile, CreateEmptiesAnExistingFile) {
  ScratchFile path("create");
  WriteWhole(path.c_str(), "old contents");
  zt::File f;
  ASSERT_TRUE(f.Create(path.c_str()));
  EXPECT_EQ(f.Size(), 0);
}

TEST(PlatformFile, FailuresKeepTheSystemsCode) {
  zt::File f;
  EXPECT_FALSE(f.Open("zt_no_such_file.tmp", zt::File::Mode::Read));
  // A failed Open leaves the object closed but keeps the system's error code for LastError.
  EXPECT_FALSE(f.IsOpen());
  EXPECT_EQ(f.LastError(), 2); // ENOENT and ERROR_FILE_NOT_FOUND agree
  EXPECT_FALSE(zt::ErrorText(f.LastError()).empty());
  int error = 0;
  EXPECT_FALSE(zt::RemoveFile("zt_no_such_file.tmp", &error));
  EXPECT_EQ(error, 2);
  EXPECT_FALSE(zt::FileExists("zt_no_such_file.tmp"));
}

TEST(PlatformFile, ReadOnlyHandleRefusesWrites) {
  ScratchFile path("ro");
  WriteWhole(path.c_str(), "data");
  zt::File f;
  ASSERT_TRUE(f.Open(path.c_str(), zt::File::Mode::Read));
  // A write through a handle opened with Mode::Read returns -1 rather than 0 and sets a nonzero
  // LastError.
  EXPECT_EQ(f.WriteAt(0, "x", 1), -1);
  EXPECT_NE(f.LastError(), 0);
  EXPECT_EQ(ReadWhole(path.c_str()), "data");
}

TEST(PlatformFile, LocksExcludeOtherHandles) {
  ScratchFile path("lock");
  WriteWhole(path.c_str(), "table");
  zt::File a, b;
  ASSERT_TRUE(a.Open(path.c_str(), zt::File::Mode::ReadWrite));
  // Both handles belong to this one process, so the test shows that locks exclude other handles,
  // not only other processes.
  ASSERT_TRUE(b.Open(path.c_str(), zt::File::Mode::ReadWrite));
  // Ranges far past the end, as a table's lock area is.
  const std::uint64_t base = 0x40000000u;
  // The range covers base+10 up to base+14; base+12 lies inside it, and base+15 is the first byte
  // after it.
  ASSERT_TRUE(a.TryLock(base + 10, 5));
  EXPECT_FALSE(b.TryLock(base + 12, 1)); // overlapping
  EXPECT_NE(b.LastError(), 0);
  EXPECT_TRUE(b.TryLock(base + 15, 1)); // adjacent
  EXPECT_TRUE(b.Unlock(base + 15, 1));
  EXPECT_TRUE(a.Unlock(base + 10, 5));
  EXPECT_TRUE(b.TryLock(base + 12, 1));
  // Closing the holder releases its ranges.
  EXPECT_FALSE(a.TryLock(base + 12, 1));
  // b still holds base+12 here; closing it without Unlock must free the range for a.
  b.Close();
  EXPECT_TRUE(a.TryLock(base + 12, 1));
}

TEST(PlatformFile, ReplaceMovesTheNewContentsOver) {
  ScratchFile target("target"), source("source");
  WriteWhole(target.c_str(), "old plan");
  WriteWhole(source.c_str(), "new plan");
  int error = -1;
  EXPECT_TRUE(zt::MoveFileOver(source.c_str(), target.c_str(), &error));
  EXPECT_EQ(ReadWhole(target.c_str()), "new plan");
  EXPECT_FALSE(zt::FileExists(source.c_str()));
}

TEST(PlatformFile, FailedReplaceKeepsTheTarget) {
  ScratchFile target("keep");
  WriteWhole(target.c_str(), "old plan");
  int error = 0;
  EXPECT_FALSE(zt::MoveFileOver("zt_missing_source.tmp", target.c_str(), &error));
  EXPECT_EQ(error, 2);
  EXPECT_EQ(ReadWhole(target.c_str()), "old plan");
}

TEST(PlatformFile, ReplaceWaitsForAnotherHandleOnTheTarget) {
  ScratchFile target("held"), source("fresh");
  WriteWhole(target.c_str(), "old plan");
  WriteWhole(source.c_str(), "new plan");
  zt::File holder;
  ASSERT_TRUE(holder.Open(target.c_str(), zt::File::Mode::Read));
  // Another program reading the plan lets go a moment later; the replacement must outlast it.
  std::thread reader([&holder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    holder.Close();
  });
  int error = 0;
  // Runs while the thread sleeps, so it succeeds only if the move works while the target is still
  // open for reading or keeps trying until after the thread's Close.
  bool replaced = zt::MoveFileOver(source.c_str(), target.c_str(), &error);
  // Joined before the checks and before holder, which the thread captured by reference, goes out
  // of scope.
  reader.join();
  EXPECT_TRUE(replaced) << zt::ErrorText(error);
  EXPECT_EQ(ReadWhole(target.c_str()), "new plan");
}

TEST(PlatformFile, ReadWholeFileGivesEveryByte) {
  ScratchFile file("whole");
  // The explicit length 32 copies the 31 characters of the literal plus its terminating NUL; with
  // the CRLF pairs and the NUL of "\0tail", a reader that stopped at a NUL or translated line ends
  // would fail.
  std::string bytes("rem a\r\n0 , 00:00 - 00:00 , x;\r\n", 32);
  bytes += std::string("\0tail", 5) + std::string(40000, 'z'); // past one chunk
  WriteWhole(file.c_str(), bytes);
  // Preset so the checks show that ReadWholeFile replaces the string instead of appending to it,
  // and empties it on failure.
  std::string text = "left over";
  EXPECT_TRUE(zt::ReadWholeFile(file.c_str(), text));
  EXPECT_EQ(text, bytes);
  EXPECT_FALSE(zt::ReadWholeFile("zt_no_such_file.tmp", text));
  EXPECT_TRUE(text.empty());
  // A read that fails after the first chunk fails the whole: no part passes for all of it.
  text = "left over";
  zt::ArmFileFault(3, zt::FileFault::IoError); // the open, the first chunk, the second
  EXPECT_FALSE(zt::ReadWholeFile(file.c_str(), text));
  // Disarmed at once so the armed fault cannot hit a later file operation.
  zt::DisarmFileFault();
  EXPECT_TRUE(text.empty());
}

TEST(PlatformFile, MarkedReadOnlyOnlyForARegularFileWithoutWriteAccess) {
  ScratchFile file("marked");
  WriteWhole(file.c_str(), "plan");
  EXPECT_FALSE(zt::FileMarkedReadOnly(file.c_str()));
  std::filesystem::permissions(file.c_str(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  EXPECT_TRUE(zt::FileMarkedReadOnly(file.c_str()));
  // Write access is restored so the destructor's std::remove can delete the file on a back end
  // that refuses to delete read-only files.
  std::filesystem::permissions(file.c_str(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  EXPECT_FALSE(zt::FileMarkedReadOnly("zt_no_such_file.tmp"));
  // A missing path and a directory both give false, whatever their permissions.
  EXPECT_FALSE(zt::FileMarkedReadOnly("."));
}

} // namespace
