// PipeScenario.inl - the server's part of the pipe scenario (templates of PipeScenario.h).
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace pipetest {

template <typename F> bool WaitUntil(F ok, int ms) {
  DWORD start = GetTickCount();
  while (!ok()) {
    if (GetTickCount() - start > static_cast<DWORD>(ms))
      return false;
    Sleep(2); // the pipes are polled by design: there is no event to wait on
  }
  return true;
}

#define ZT_SCENARIO_CHECK(cond)                                                                    \
  do {                                                                                             \
    if (!(cond)) {                                                                                 \
      snprintf(result.failure, sizeof result.failure, "%s family: line %d: %s",                    \
               FamilyName(family), __LINE__, #cond);                                               \
      return result;                                                                               \
    }                                                                                              \
  } while (0)

template <typename Start> ServerResult RunServer(const char* name, Family family, Start start) {
  ServerResult result = {};
  bool timed = family == Family::Timed;
  CNamedPipe server;
  char text[64] = {};
  ZT_SCENARIO_CHECK(server.InitServer(name) == 1);
  if (timed) {
    start();
    ZT_SCENARIO_CHECK(server.Connect(1, nullptr, 100) == 1);
  } else {
    // No client yet: the try fails at once and may be repeated on the same instance.
    ZT_SCENARIO_CHECK(server.Connect(1, 0) == 0);
    ZT_SCENARIO_CHECK(server.m_state == 1);
    start();
    ZT_SCENARIO_CHECK(WaitUntil([&] { return server.Connect(1, 0) == 1; }));
  }
  ZT_SCENARIO_CHECK(server.m_state == 2 && server.m_connections == 1);
  ZT_SCENARIO_CHECK(server.IsConnected());

  // "AB\0C\0" in one write: two strings back to back, then nothing.
  ZT_SCENARIO_CHECK(WaitString(server, family, text) && strcmp(text, "AB") == 0);
  ZT_SCENARIO_CHECK(WaitString(server, family, text, 0) && strcmp(text, "C") == 0);
  ZT_SCENARIO_CHECK(!WaitString(server, family, text, 0));

  // "AB" alone stays in the buffer until "C\0" completes the string.
  char go[] = "g";
  ZT_SCENARIO_CHECK(server.WriteString(go));
  ZT_SCENARIO_CHECK(WaitUntil([&] {
    timed ? server.TestCharOvl('\0') : server.TestChar('\0');
    return server.m_received == 2;
  }));
  ZT_SCENARIO_CHECK(!WaitString(server, family, text, 0) && server.m_received == 2);
  ZT_SCENARIO_CHECK(memcmp(server.m_buffer, "AB", 2) == 0);
  ZT_SCENARIO_CHECK(server.WriteString(go));
  ZT_SCENARIO_CHECK(WaitString(server, family, text) && strcmp(text, "ABC") == 0);
  ZT_SCENARIO_CHECK(server.m_received == 0);

  // "x" and "y" sent by WriteChar.
  ZT_SCENARIO_CHECK(server.WriteString(go));
  if (timed) {
    ZT_SCENARIO_CHECK(WaitUntil([&] { return server.TestCharOvl('y') == 1; }));
    ZT_SCENARIO_CHECK(server.m_received == 2 && memcmp(server.m_buffer, "xy", 2) == 0);
    server.m_received = 0; // ReadChar belongs to the waiting family
  } else {
    char c = 0;
    ZT_SCENARIO_CHECK(WaitUntil([&] { return server.TestChar('y') == 1; }));
    ZT_SCENARIO_CHECK(server.ReadChar(&c) && c == 'x');
    ZT_SCENARIO_CHECK(server.ReadChar(&c) && c == 'y');
    ZT_SCENARIO_CHECK(!server.ReadChar(&c));
  }

  // "hi" travels with its terminator: the client counts 3 bytes.
  char hi[] = "hi";
  ZT_SCENARIO_CHECK(server.WriteString(hi));
  ZT_SCENARIO_CHECK(WaitString(server, family, text) && strcmp(text, "3:hi") == 0);

  // The client leaves: IsConnected turns 0 although m_state is still 2.
  char quit[] = "q";
  ZT_SCENARIO_CHECK(server.WriteString(quit));
  ZT_SCENARIO_CHECK(WaitUntil([&] { return !server.IsConnected(); }));
  ZT_SCENARIO_CHECK(server.m_state == 2);
  ZT_SCENARIO_CHECK(server.Disconnect() == 1 && server.m_state == 0 && !server.m_pipe);
  return result;
}

#undef ZT_SCENARIO_CHECK

} // namespace pipetest
