// CCommPortTest.cpp - CCommPort: the device-name rule and the line settings it keeps, then the
// real thing on a null-modem cable between COM5 and COM6 (a socat pseudo-terminal pair that
// the fixture lays and removes).
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "lib/CCommPort.h"

namespace {

TEST(CommPort, DeviceNameRule) {
  const std::string com39 = "COM" + std::string(36, '9'), com40 = com39 + "9";
  const std::string other35(35, 's'), other36(36, 's');
  struct {
    const char* name;
    std::string port;
  } cases[] = {
      {"COM2", "COM2"},
      {"com1", "com1"},
      {"cOm5", "cOm5"},
      {"Serial0", "\\\\?\\Serial0"},
      {"co", "\\\\?\\co"},
      {nullptr, ""},
      {com39.c_str(), com39},
      {com40.c_str(), ""}, // does not fit: refused, not cut
      {other35.c_str(), "\\\\?\\" + other35},
      {other36.c_str(), ""},
  };
  for (const auto& c : cases) {
    CCommPort port(c.name);
    EXPECT_EQ(c.port, port.m_port) << (c.name ? c.name : "(null)");
    EXPECT_EQ(nullptr, port.m_handle);
    EXPECT_EQ(0, port.m_baud);
    EXPECT_EQ(port.m_readEvent, port.m_readOverlapped.hEvent);
    EXPECT_EQ(port.m_writeEvent, port.m_writeOverlapped.hEvent);
    EXPECT_NE(port.m_readEvent, port.m_writeEvent);
  }
  CCommPort refused(com40.c_str());
  EXPECT_EQ(0, refused.Open(0));
}

TEST(CommPort, SettingsFromValues) {
  struct {
    char parity;
    int stopBits;
    int parityCode, stopCode; // starting from odd parity (1) and two stop bits (2)
  } cases[] = {
      {'N', 1, 0, 0}, {'O', 2, 1, 2}, {'E', 1, 2, 0},
      {'M', 1, 3, 0}, {'S', 1, 4, 0}, {'e', 1, 1, 0}, // lower case: parity kept
      {'E', 3, 2, 2},                                 // three stop bits: stop code kept
      {'X', 0, 1, 2},
  };
  for (const auto& c : cases) {
    CCommPort port("COM9", 4800, 'O', 8, 2);
    port.SetCommParms(9600, c.parity, 7, c.stopBits);
    EXPECT_EQ(9600, port.m_baud) << c.parity << c.stopBits;
    EXPECT_EQ(7, port.m_dataBits) << c.parity << c.stopBits;
    EXPECT_EQ(c.parityCode, port.m_parity) << c.parity << c.stopBits;
    EXPECT_EQ(c.stopCode, port.m_stopBits) << c.parity << c.stopBits;
  }
}

TEST(CommPort, SettingsFromADefinitionText) {
  struct {
    const char* text;
    int baud, dataBits, parity, stopBits;
  } cases[] = {
      {"9600,e,7,1", 9600, 7, 2, 0},
      {"baud=19200 parity=O data=8 stop=2", 19200, 8, 1, 2},
      {"nonsense", 0, 0, 0, 0}, // unreadable: nothing changes, so no settings
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    CCommPort port("COM9", &text[0]);
    EXPECT_EQ(c.baud, port.m_baud) << c.text;
    EXPECT_EQ(c.dataBits, port.m_dataBits) << c.text;
    EXPECT_EQ(c.parity, port.m_parity) << c.text;
    EXPECT_EQ(c.stopBits, port.m_stopBits) << c.text;
  }
  CCommPort port("COM9", 2400, 'N', 8, 1);
  char nonsense[] = "nonsense";
  port.SetCommParms(nonsense);
  EXPECT_EQ(2400, port.m_baud);
}

TEST(CommPort, AClosedPortRefusesTransfers) {
  CCommPort port("COM9");
  char buffer[4] = "AT";
  unsigned char bytes[4] = {};
  EXPECT_EQ(-1, port.Read(buffer, 2, 0));
  EXPECT_EQ(-1, port.Read(bytes, 2, 0));
  EXPECT_EQ(-1, port.Write(buffer, 2, 0));
  EXPECT_EQ(-1, port.Write(bytes, 2, 0));
  EXPECT_EQ(-1, port.WriteString(buffer, 0));
  EXPECT_EQ(1, port.Close());
  port.SetTimeOut(20); // nothing to do on a closed port
  port.FlushBuffers();
  port.SetCommParms();
  EXPECT_EQ(nullptr, port.m_handle);
}

// Lays the cable for the tests of this suite and removes it afterwards.
class CommCable : public ::testing::Test {
protected:
  static void SetUpTestSuite() { ready = RunScript("start") && WaitForMarker(true); }
  static void TearDownTestSuite() {
    RunScript("stop");
    WaitForMarker(false);
  }
  void SetUp() override {
    ASSERT_TRUE(ready) << "the socat cable between COM5 and COM6 is missing";
  }

  static std::string Prefix() {
    char prefix[MAX_PATH] = {};
    GetEnvironmentVariableA("WINEPREFIX", prefix, MAX_PATH);
    return prefix;
  }
  // Wine runs a Unix program when it is given one: the script lays or removes the cable.
  static bool RunScript(const char* verb) {
    std::string command = "Z:\\bin\\sh \"" ZT_COMM_PAIR_SCRIPT "\" " + std::string(verb);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info))
      return false;
    // A Unix process gives no handle to wait on: the marker file tells when it is done.
    if (info.hProcess)
      CloseHandle(info.hProcess);
    if (info.hThread)
      CloseHandle(info.hThread);
    return true;
  }
  static bool WaitForMarker(bool present) {
    std::string marker = "Z:" + Prefix() + "/zt-comm-pair.ready";
    for (int i = 0; i < 500; ++i) {
      if ((GetFileAttributesA(marker.c_str()) != INVALID_FILE_ATTRIBUTES) == present)
        return true;
      Sleep(10);
    }
    return false;
  }
  static bool ready;
};
bool CommCable::ready = false;

TEST_F(CommCable, OpenAppliesSettingsAndTimeOuts) {
  CCommPort port("COM5", 9600, 'E', 7, 1);
  ASSERT_EQ(1, port.Open(0));
  EXPECT_NE(nullptr, port.m_handle);
  DCB dcb = {};
  dcb.DCBlength = sizeof dcb;
  ASSERT_TRUE(GetCommState(port.m_handle, &dcb));
  EXPECT_EQ(9600u, dcb.BaudRate);
  EXPECT_FALSE(dcb.fAbortOnError);
  // Wine differs: a pseudo-terminal keeps neither 7 data bits nor parity and reads back 8/N,
  // so only the settings the class stored are looked at here.
  EXPECT_EQ(7, port.m_dataBits);
  EXPECT_EQ(2, port.m_parity);
  COMMTIMEOUTS timeouts = {};
  ASSERT_TRUE(GetCommTimeouts(port.m_handle, &timeouts));
  EXPECT_EQ(5000u, timeouts.ReadIntervalTimeout);
  EXPECT_EQ(5000u, timeouts.ReadTotalTimeoutMultiplier);
  EXPECT_EQ(5000u, timeouts.ReadTotalTimeoutConstant);
  EXPECT_EQ(1, port.Close());
  EXPECT_EQ(nullptr, port.m_handle);
  EXPECT_EQ(1, port.Close());
}

TEST_F(CommCable, APortWithItsNameOnlyKeepsTheDevicesSettings) {
  CCommPort setter("COM5", 4800, 'N', 8, 1);
  ASSERT_EQ(1, setter.Open(0));
  setter.Close();
  CCommPort port("COM5");
  ASSERT_EQ(1, port.Open(0));
  DCB dcb = {};
  dcb.DCBlength = sizeof dcb;
  ASSERT_TRUE(GetCommState(port.m_handle, &dcb));
  EXPECT_EQ(4800u, dcb.BaudRate);
  COMMTIMEOUTS timeouts = {};
  ASSERT_TRUE(GetCommTimeouts(port.m_handle, &timeouts));
  EXPECT_EQ(5000u, timeouts.ReadTotalTimeoutConstant);
}

TEST_F(CommCable, SetTimeOutSetsTheReadTimeOutsAndKeepsTheWriteOnes) {
  CCommPort port("COM5");
  ASSERT_EQ(1, port.Open(0));
  COMMTIMEOUTS timeouts = {};
  GetCommTimeouts(port.m_handle, &timeouts);
  timeouts.WriteTotalTimeoutMultiplier = 3;
  timeouts.WriteTotalTimeoutConstant = 700;
  ASSERT_TRUE(SetCommTimeouts(port.m_handle, &timeouts));
  port.SetTimeOut(20);
  ASSERT_TRUE(GetCommTimeouts(port.m_handle, &timeouts));
  EXPECT_EQ(200u, timeouts.ReadIntervalTimeout);
  EXPECT_EQ(200u, timeouts.ReadTotalTimeoutMultiplier);
  EXPECT_EQ(200u, timeouts.ReadTotalTimeoutConstant);
  EXPECT_EQ(3u, timeouts.WriteTotalTimeoutMultiplier);
  EXPECT_EQ(700u, timeouts.WriteTotalTimeoutConstant);
}

TEST_F(CommCable, BytesTravelBothWays) {
  CCommPort five("com5");
  CCommPort sixByName("COM6");
  ASSERT_EQ(1, five.Open(0));
  ASSERT_EQ(1, sixByName.Open(0));
  char at[] = "AT\r";
  EXPECT_EQ(3, five.WriteString(at, 0));
  char got[16] = {};
  EXPECT_EQ(3, sixByName.Read(got, 3, 0));
  EXPECT_STREQ("AT\r", got);

  unsigned char block[5] = {0, 1, 0xFF, 0x80, 'z'};
  EXPECT_EQ(5, sixByName.Write(block, 5, 0));
  unsigned char back[5] = {};
  EXPECT_EQ(5, five.Read(back, 5, 0));
  EXPECT_EQ(0, memcmp(block, back, 5));
}

TEST_F(CommCable, FlushBuffersDiscardsWhatHasArrived) {
  CCommPort five("COM5"), six("COM6");
  ASSERT_EQ(1, five.Open(0));
  ASSERT_EQ(1, six.Open(0));
  char stale[] = "stale", fresh[] = "fresh";
  ASSERT_EQ(5, six.WriteString(stale, 0));
  char got[8] = {};
  ASSERT_EQ(1, five.Read(got, 1, 0)); // "s" is here, so is the rest of that write
  five.FlushBuffers();
  ASSERT_EQ(5, six.WriteString(fresh, 0));
  EXPECT_EQ(5, five.Read(got, 5, 0));
  EXPECT_STREQ("fresh", got);
}

TEST_F(CommCable, AReadWithNothingArrivingEndsWithItsTimeOut) {
  CCommPort five("COM5"), six("COM6");
  ASSERT_EQ(1, five.Open(0));
  ASSERT_EQ(1, six.Open(0));
  five.SetTimeOut(5); // 50 ms
  char got[4];
  // Windows completes the timed-out read with 0 bytes; Wine differs and fails it (error
  // 1460), so Read gives -1 there. Either way no byte comes and the call returns.
  int n = five.Read(got, 4, 0);
  EXPECT_LE(n, 0);
}

TEST_F(CommCable, CloseReleasesAThreadBlockedInRead) {
  CCommPort five("COM5"), six("COM6");
  ASSERT_EQ(1, five.Open(0));
  ASSERT_EQ(1, six.Open(0)); // the other end is open but sends nothing
  std::atomic<int> result(99);
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread reader([&] {
    char got[10];
    result = five.Read(got, 10, 0); // 5000 ms time-outs: it would wait 55 s
    SetEvent(done);
  });
  // The read is pending once the system marks its record so.
  for (int i = 0; i < 1000 && five.m_readOverlapped.Internal != STATUS_PENDING; ++i)
    Sleep(5);
  EXPECT_EQ(static_cast<ULONG_PTR>(STATUS_PENDING), five.m_readOverlapped.Internal);
  EXPECT_EQ(1, five.Close());
  EXPECT_EQ(static_cast<DWORD>(WAIT_OBJECT_0), WaitForSingleObject(done, 5000));
  reader.join();
  EXPECT_LE(result.load(), 0); // released with nothing read (0, or -1 once aborted)
  CloseHandle(done);
}

TEST_F(CommCable, ADeviceOfAnyOtherNameOpensThroughThePrefix) {
  // The cable's COM5 end is also linked as the device "ztserial5".
  CCommPort named("ztserial5"), six("COM6"), missing("ztserial_missing");
  EXPECT_STREQ("\\\\?\\ztserial5", named.m_port);
  ASSERT_EQ(1, named.Open(0));
  ASSERT_EQ(1, six.Open(0));
  char ping[] = "ping";
  EXPECT_EQ(4, six.WriteString(ping, 0));
  char got[8] = {};
  EXPECT_EQ(4, named.Read(got, 4, 0));
  EXPECT_STREQ("ping", got);
  EXPECT_EQ(0, missing.Open(0));
  EXPECT_EQ(nullptr, missing.m_handle);
}

} // namespace
