// PipeScenario.cpp - the client's part of the pipe scenario and the shared polling helper.
#include "PipeScenario.h"

#include <cstdio>
#include <cstring>

namespace pipetest {

const char* FamilyName(Family family) {
  return family == Family::Timed ? "timed" : "waiting";
}

// Reads once and, failing that, polls for up to ms through WaitUntil; with ms 0 it makes that
// single try only. The timed family uses the three-argument ReadString.
int WaitString(CNamedPipe& pipe, Family family, char* dest, int ms) {
  auto read = [&] {
    return family == Family::Timed ? pipe.ReadString(dest, nullptr, 0) : pipe.ReadString(dest, 0);
  };
  if (read())
    return 1;
  return ms > 0 && WaitUntil(read, ms);
}

// Returns 0 on success, otherwise the step at which it stopped, from 1 to 11. Each step waits for
// the server's "g" before sending. First "AB\0C" goes out as 5 bytes, including the inner and
// final zeros.
int RunClient(const char* host, const char* name, Family family) {
  bool timed = family == Family::Timed;
  CNamedPipe client;
  char text[64] = {};
  if (!client.InitClient(host, name))
    return 1;
  // The server may not have made its instance yet: try again until it has.
  if (!WaitUntil([&] { return timed ? client.Connect(1, nullptr, 10) : client.Connect(1, 1); }))
    return 2;
  char two[] = "AB\0C";
  if (!client.WriteBuffer(two, 5))
    return 3;
  char ab[] = "AB";
  if (!WaitString(client, family, text) || strcmp(text, "g") != 0 || !client.WriteBuffer(ab, 2))
    return 4;
  char c[] = "C";
  if (!WaitString(client, family, text) || strcmp(text, "g") != 0 || !client.WriteString(c))
    return 5;
  if (!WaitString(client, family, text) || strcmp(text, "g") != 0 || !client.WriteChar('x') ||
      !client.WriteChar('y'))
    return 6;
  auto arrived = [&] { return timed ? client.TestCharOvl('\0') : client.TestChar('\0'); };
  if (!WaitUntil(arrived))
    return 7;
  char reply[64];
  // The reply is m_received followed by a colon and the string just read, e.g. "5:xy".
  snprintf(reply, sizeof reply, "%d:", client.m_received);
  if (!WaitString(client, family, text, 0))
    return 8;
  strcat(reply, text);
  if (!client.WriteString(reply))
    return 9;
  if (!WaitString(client, family, text) || strcmp(text, "q") != 0)
    return 10;
  return client.Disconnect() == 1 ? 0 : 11;
}

// The process id keeps names apart across processes, and the serial keeps them apart within one.
// snprintf keeps the result within 39 characters, the longest name the tests show fitting.
std::string UniqueName(const char* what) {
  static int serial = 0;
  char name[40];
  snprintf(name, sizeof name, "zt%s_%lu_%d", what, GetCurrentProcessId(), ++serial);
  return name;
}

} // namespace pipetest
