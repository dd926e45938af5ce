// FileFaultsTest.cpp - the test switch that fails the nth file call: every counted call fails
// with the chosen code, only when armed, and a failing write tears as a full disk does.
#include "platform/FileFaults.h"
#include "platform/File.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

// Scratch names of their own for each process: ctest runs the tests of this file at once.
std::string Scratch(const char* stem) {
  // The stamp is taken once per process, so the three names share one stamp and stay apart from
  // another process running the same tests.
  static const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  return "zt_faults_" + std::string(stem) + "_" + std::to_string(stamp) + ".tmp";
}
const std::string kFileName = Scratch("file");
const std::string kOtherName = Scratch("other");
const std::string kMovedName = Scratch("moved");
// These pointers stay valid because they point into strings that live as long as the program.
const char* const kFile = kFileName.c_str();
const char* const kOther = kOtherName.c_str();
const char* const kMoved = kMovedName.c_str();

std::string ReadWhole(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class FileFaultsTest : public ::testing::Test {
protected:
  // Six bytes exactly, which the read, size and truncate calls below rely on.
  void SetUp() override { std::ofstream(kFile, std::ios::binary) << "abcdef"; }
  void TearDown() override {
    // Disarming before cleanup keeps a fault left by a failing test from reaching the next test.
    zt::DisarmFileFault();
    std::remove(kFile);
    std::remove(kOther);
    std::remove(kMoved);
  }
};

// One counted call, made on kFile (open for reading and writing in `file`); true when it
// worked, and the code the call reported when it did not.
struct Call {
  const char* name;
  std::function<bool(zt::File& file, int* error)> run;
};

const Call kCalls[] = {
    {"open",
     [](zt::File& f, int* e) {
       bool ok = f.Open(kFile, zt::File::Mode::Read);
       *e = f.LastError();
       return ok;
     }},
    {"create",
     [](zt::File& f, int* e) {
       bool ok = f.Create(kOther);
       *e = f.LastError();
       return ok;
     }},
    {"read",
     [](zt::File& f, int* e) {
       char buffer[4];
       // Reads 4 of the 6 bytes, so a short read also counts as failure.
       bool ok = f.ReadAt(0, buffer, sizeof buffer) == 4;
       *e = f.LastError();
       return ok;
     }},
    {"write",
     [](zt::File& f, int* e) {
       // Writes at offset 6, just past the end, so the file grows to "abcdefgh".
       bool ok = f.WriteAt(6, "gh", 2) == 2;
       *e = f.LastError();
       return ok;
     }},
    {"size",
     [](zt::File& f, int* e) {
       bool ok = f.Size() == 6;
       *e = f.LastError();
       return ok;
     }},
    {"truncate",
     [](zt::File& f, int* e) {
       bool ok = f.Truncate(6);
       *e = f.LastError();
       return ok;
     }},
    {"flush",
     [](zt::File& f, int* e) {
       bool ok = f.Flush();
       *e = f.LastError();
       return ok;
     }},
    {"lock",
     [](zt::File& f, int* e) {
       // Locks a single byte at offset 100, past the end of the file.
       bool ok = f.TryLock(100, 1);
       *e = f.LastError();
       return ok;
     }},
    {"unlock",
     [](zt::File& f, int* e) {
       bool ok = f.Unlock(100, 1);
       *e = f.LastError();
       return ok;
     }},
    {"delete",
     [](zt::File&, int* e) {
       // The file is made again each time because a delete or move that worked has used it up;
       // std::ofstream does not go through the counted calls.
       std::ofstream(kOther) << "x";
       return zt::RemoveFile(kOther, e);
     }},
    {"move",
     [](zt::File&, int* e) {
       std::ofstream(kOther) << "x";
       return zt::MoveFileOver(kOther, kMoved, e);
     }},
};

const zt::FileFault kFaults[] = {zt::FileFault::DiskFull, zt::FileFault::AccessDenied,
                                 zt::FileFault::SharingViolation, zt::FileFault::IoError};

TEST_F(FileFaultsTest, EveryCountedCallFailsWithTheChosenCode) {
  for (zt::FileFault fault : kFaults) {
    for (const Call& call : kCalls) {
      SCOPED_TRACE(std::string(call.name) + " code " + std::to_string(zt::FileFaultCode(fault)));
      // Rewritten for each call because a write or a move in the previous round has changed the
      // files.
      std::ofstream(kFile, std::ios::binary) << "abcdef";
      zt::File file;
      // Opened before arming, so this Open is not counted.
      ASSERT_TRUE(file.Open(kFile, zt::File::Mode::ReadWrite));
      if (std::string(call.name) == "unlock") {
        // Unlock only makes sense on a byte that is already locked, so the lock is taken while the
        // fault is still off.
        ASSERT_TRUE(file.TryLock(100, 1));
      }
      // Arming with 1 makes the very next counted call fail with the chosen fault.
      zt::ArmFileFault(1, fault);
      int error = 0;
      EXPECT_FALSE(call.run(file, &error));
      EXPECT_EQ(zt::FileFaultCode(fault), error);
      EXPECT_EQ(1u, zt::FileFaultsMet());
      EXPECT_STREQ(call.name, zt::FirstFailedFileCall());
      EXPECT_STREQ(call.name, zt::LastFailedFileCall());
      // The same call works again once the fault has passed.
      error = 0;
      EXPECT_TRUE(call.run(file, &error)) << error;
      EXPECT_EQ(1u, zt::FileFaultsMet());
      // Two counted calls: the failed one and the retry that worked.
      EXPECT_EQ(2u, zt::FileCallsCounted());
      zt::DisarmFileFault();
    }
  }
}

TEST_F(FileFaultsTest, OnlyTheNthCallFailsUnlessTheFaultLastsOrASecondIsAdded) {
  struct Case {
    unsigned long nth;
    bool lasting;
    unsigned long second; // 0: none
    const char* outcomes; // of five reads in a row: '+' worked, '-' failed
  } cases[] = {{1, false, 0, "-++++"}, {3, false, 0, "++-++"}, {6, false, 0, "+++++"},
               {3, true, 0, "++---"},  {1, true, 0, "-----"},  {2, false, 4, "+-+-+"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.nth) + (c.lasting ? " lasting" : "") + " and " +
                 std::to_string(c.second));
    zt::File file;
    ASSERT_TRUE(file.Open(kFile, zt::File::Mode::Read));
    zt::ArmFileFault(c.nth, zt::FileFault::IoError, c.lasting);
    // A second value of 0 adds no fault.
    zt::AddFileFault(c.second);
    std::string outcomes;
    for (int i = 0; i < 5; ++i) {
      char buffer[2];
      outcomes += file.ReadAt(0, buffer, sizeof buffer) == 2 ? '+' : '-';
    }
    EXPECT_EQ(c.outcomes, outcomes);
    // Every read is counted, whether it failed or worked.
    EXPECT_EQ(5u, zt::FileCallsCounted());
    zt::DisarmFileFault();
  }
}

TEST_F(FileFaultsTest, OffUnlessArmedAndAfterDisarming) {
  // Arming even a lasting fault and then disarming leaves nothing armed, and nothing is counted
  // afterwards.
  zt::ArmFileFault(1, zt::FileFault::DiskFull, true);
  zt::DisarmFileFault();
  zt::File file;
  ASSERT_TRUE(file.Open(kFile, zt::File::Mode::ReadWrite));
  EXPECT_EQ(2, file.WriteAt(6, "gh", 2));
  EXPECT_EQ(2, file.WriteAt(8, "ij", 2));
  EXPECT_TRUE(file.Flush());
  EXPECT_EQ(0u, zt::FileCallsCounted());
  EXPECT_EQ(0u, zt::FileFaultsMet());
  file.Close();
  EXPECT_EQ("abcdefghij", ReadWhole(kFile));
}

// A full disk may leave part of a write behind; a refusal or a device error leaves nothing.
TEST_F(FileFaultsTest, FailingWriteTearsOnAFullDisk) {
  struct Case {
    zt::FileFault fault;
    const char* left;
  } cases[] = {{zt::FileFault::DiskFull, "ABCdef"},
               {zt::FileFault::IoError, "abcdef"},
               {zt::FileFault::AccessDenied, "abcdef"},
               {zt::FileFault::SharingViolation, "abcdef"}};
  for (const Case& c : cases) {
    std::ofstream(kFile, std::ios::binary) << "abcdef";
    zt::File file;
    ASSERT_TRUE(file.Open(kFile, zt::File::Mode::ReadWrite));
    zt::ArmFileFault(1, c.fault);
    // Every fault makes the write return -1, but only DiskFull leaves the first three bytes "ABC"
    // in the file.
    EXPECT_EQ(-1, file.WriteAt(0, "ABCDEF", 6));
    zt::DisarmFileFault();
    file.Close();
    EXPECT_EQ(c.left, ReadWhole(kFile)) << zt::FileFaultCode(c.fault);
  }
}

TEST_F(FileFaultsTest, EachFaultHasItsOwnCodeWithAText) {
  for (zt::FileFault a : kFaults) {
    // Each fault code has a non-empty error text.
    EXPECT_FALSE(zt::ErrorText(zt::FileFaultCode(a)).empty());
    for (zt::FileFault b : kFaults)
      if (a != b) {
        EXPECT_NE(zt::FileFaultCode(a), zt::FileFaultCode(b));
      }
  }
  // The access-denied fault uses the same code as the platform's own access-denied error.
  EXPECT_EQ(zt::AccessDeniedError(), zt::FileFaultCode(zt::FileFault::AccessDenied));
}

} // namespace
