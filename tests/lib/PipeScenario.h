// PipeScenario.h - one exchange over a named pipe, played by a server end and a client end that
// may live in two threads, two processes or two modules (the test's and ztlib.dll's).
#pragma once

#include "lib/CNamedPipe.h"

#include <string>

namespace pipetest {

// The waiting family (non-blocking handles) or the timed family (overlapped handles).
enum class Family { Waiting, Timed };

// Polls until a whole string has arrived or `ms` pass; 1 when one was handed out.
int WaitString(CNamedPipe& pipe, Family family, char* dest, int ms = 10000);
// Polls until `ok()` holds or `ms` pass.
template <typename F> bool WaitUntil(F ok, int ms = 10000);

// The client's part; 0 when every step went as planned, else the number of the failed step.
int RunClient(const char* host, const char* name, Family family);

// The server's part, from creating the pipe instance to the client's departure. Every check is
// recorded in `failure` (empty when all held); `startClient` is called once the server end is
// ready for its client.
struct ServerResult {
  char failure[256];
};
template <typename Start> ServerResult RunServer(const char* name, Family family, Start start);

const char* FamilyName(Family family);

// A pipe name no other test uses: every test of one Wine prefix shares one pipe namespace, so
// names carry the process id and a serial number.
std::string UniqueName(const char* what);

} // namespace pipetest

#include "PipeScenario.inl"
