// CNamedPipe.cpp - both ends of a named pipe, the waiting family (non-blocking handles) and
// the timed family (overlapped handles).
#include "lib/CNamedPipe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(CNamedPipe) == 156, "CNamedPipe keeps its 32-bit layout");
#endif

namespace {

// Size of the pipe's input and output buffers, and of each chunk read into m_buffer.
const DWORD kBufferSize = 4096;
// The pipe's default wait in milliseconds, used by clients that wait with
// NMPWAIT_USE_DEFAULT_WAIT.
const DWORD kDefaultTimeout = 1000;

// Under Wine only \\.\PIPE\ reaches a local pipe; on Windows it is the same pipe as
// \\<this machine>\PIPE\, so a local host is always written the short way.
bool IsThisMachine(const char* host) {
  // Empty, "." and "localhost" are local; otherwise the host is compared, ignoring case, with the
  // NetBIOS name, the DNS host name and the fully qualified DNS name.
  if (host[0] == '\0' || strcmp(host, ".") == 0 || _stricmp(host, "localhost") == 0)
    return true;
  char name[256];
  DWORD length = sizeof name;
  if (GetComputerNameA(name, &length) && _stricmp(host, name) == 0)
    return true;
  // Reset each time: the call overwrites length with the length of the name it returned.
  length = sizeof name;
  if (GetComputerNameExA(ComputerNameDnsHostname, name, &length) && _stricmp(host, name) == 0)
    return true;
  length = sizeof name;
  return GetComputerNameExA(ComputerNameDnsFullyQualified, name, &length) &&
         _stricmp(host, name) == 0;
}

void PipePath(const CNamedPipe& pipe, char* path, size_t size) {
  // A server end always uses the local form, even when m_host holds text, because a pipe is
  // created on this machine.
  if (pipe.m_mode == 2 && !IsThisMachine(pipe.m_host))
    snprintf(path, size, "\\\\%s\\PIPE\\%s", pipe.m_host, pipe.m_name);
  else
    snprintf(path, size, "\\\\.\\PIPE\\%s", pipe.m_name);
}

HANDLE CreateServerPipe(const CNamedPipe& pipe, int maxInstances, bool overlapped) {
  char path[128];
  PipePath(pipe, path, sizeof path);
  SECURITY_DESCRIPTOR descriptor;
  SECURITY_ATTRIBUTES attributes = {sizeof attributes, &descriptor, TRUE};
  SECURITY_ATTRIBUTES* security = nullptr;
  // Only the waiting family's server honours SetPublic; the timed family always gets the default
  // security.
  if (pipe.m_public && !overlapped && InitializeSecurityDescriptor(&descriptor, 1) &&
      SetSecurityDescriptorDacl(&descriptor, TRUE, nullptr, FALSE))
    security = &attributes; // a present but null access list lets every user in
  DWORD openMode = PIPE_ACCESS_DUPLEX | (overlapped ? FILE_FLAG_OVERLAPPED : 0);
  // PIPE_NOWAIT makes ConnectNamedPipe, ReadFile and WriteFile return at once; the timed family
  // keeps blocking mode and waits through its OVERLAPPED events instead.
  DWORD pipeMode = PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | (overlapped ? PIPE_WAIT : PIPE_NOWAIT);
  HANDLE handle = CreateNamedPipeA(path, openMode, pipeMode, static_cast<DWORD>(maxInstances),
                                   kBufferSize, kBufferSize, kDefaultTimeout, security);
  return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

HANDLE OpenClientPipe(const char* path, bool overlapped) {
  // OPEN_EXISTING fails with ERROR_PIPE_BUSY while every server instance is taken; Connect decides
  // on that error whether to wait.
  HANDLE handle = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              overlapped ? FILE_FLAG_OVERLAPPED : 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE)
    return nullptr;
  if (!overlapped) {
    // The client of the waiting family is made non-blocking like the server's instance, so
    // TestChar's reads return at once.
    DWORD mode = PIPE_READMODE_BYTE | PIPE_NOWAIT;
    SetNamedPipeHandleState(handle, &mode, nullptr, nullptr);
  }
  return handle;
}

void SetWaitMode(HANDLE pipe, DWORD wait) {
  DWORD mode = PIPE_READMODE_BYTE | wait;
  SetNamedPipeHandleState(pipe, &mode, nullptr, nullptr);
}

// One try on a non-blocking instance: true when a client is connected.
bool TryConnect(HANDLE pipe) {
  // ERROR_PIPE_CONNECTED means a client connected before this call, which also counts as a
  // connection.
  return ConnectNamedPipe(pipe, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED;
}

int Connected(CNamedPipe& pipe) {
  pipe.m_state = 2;
  ++pipe.m_connections;
  return 1;
}

// A client opens a new handle: one it still holds would otherwise be lost and keep the
// server's instance busy.
void DropClientHandle(CNamedPipe& pipe) {
  if (pipe.m_pipe)
    CloseHandle(pipe.m_pipe);
  pipe.m_pipe = nullptr;
}

bool Append(CNamedPipe& pipe, const char* bytes, DWORD count) {
  // Grows by exactly count bytes: 5 held plus 3 new gives 8. On failure the old buffer and
  // m_received stay and the chunk is lost.
  char* grown = static_cast<char*>(realloc(pipe.m_buffer, pipe.m_received + count));
  if (!grown)
    return false;
  pipe.m_buffer = grown;
  memcpy(grown + pipe.m_received, bytes, count);
  pipe.m_received += static_cast<int>(count);
  return true;
}

bool Holds(const CNamedPipe& pipe, char c) {
  // Searches only the bytes held, never the unused capacity; an empty buffer holds nothing.
  return pipe.m_received > 0 && memchr(pipe.m_buffer, c, pipe.m_received) != nullptr;
}

void Consume(CNamedPipe& pipe, int count) {
  // The remaining bytes move to the front; the allocation is not shrunk. count must not exceed
  // m_received.
  memmove(pipe.m_buffer, pipe.m_buffer + count, pipe.m_received - count);
  pipe.m_received -= count;
}

// Hands out the received bytes up to and including the first zero byte.
int HandOutString(CNamedPipe& pipe, char* dest) {
  // Called only after Holds found a zero byte, so end is never null. Example: "hi\0x" held as 4
  // bytes gives count 3, copies "hi\0" and keeps "x".
  const char* end = static_cast<const char*>(memchr(pipe.m_buffer, 0, pipe.m_received));
  int count = static_cast<int>(end - pipe.m_buffer) + 1;
  memcpy(dest, pipe.m_buffer, count);
  Consume(pipe, count);
  return 1;
}

// A non-blocking pipe may take only part of a block; the rest is written as room appears.
BOOL WriteAll(HANDLE pipe, const char* data, DWORD count) {
  while (count > 0) {
    DWORD written = 0;
    if (!WriteFile(pipe, data, count, &written, nullptr))
      return FALSE;
    // A full non-blocking pipe can accept 0 bytes without failing; a 1 ms pause lets the reader
    // drain it before the retry.
    if (written == 0)
      Sleep(1);
    data += written;
    count -= written;
  }
  return TRUE;
}

} // namespace

CNamedPipe::CNamedPipe()
    : m_host(), m_name(), m_mode(0), m_state(0), m_connections(0), m_public(0), m_pipe(nullptr),
      m_received(0), m_buffer(nullptr), m_readEvent(nullptr), m_writeEvent(nullptr),
      m_readOverlapped(), m_writeOverlapped() {}

CNamedPipe::~CNamedPipe() {
  free(m_buffer);
  if (m_pipe)
    CloseHandle(m_pipe);
  // The events are the object's own as well; leaving them open would leak two handles per pipe.
  if (m_readEvent)
    CloseHandle(m_readEvent);
  if (m_writeEvent)
    CloseHandle(m_writeEvent);
}

CNamedPipe& CNamedPipe::operator=(const CNamedPipe& other) = default;

// The events are manual-reset and start unsignalled; they are made once and reused on a second
// Init. The mode is set even when creating one fails, but the result is then 0.
static int InitEnd(CNamedPipe& pipe, int mode) {
  if (!pipe.m_readEvent)
    pipe.m_readEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (!pipe.m_writeEvent)
    pipe.m_writeEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  pipe.m_readOverlapped.hEvent = pipe.m_readEvent;
  pipe.m_writeOverlapped.hEvent = pipe.m_writeEvent;
  pipe.m_mode = mode;
  return pipe.m_readEvent && pipe.m_writeEvent;
}

int CNamedPipe::InitServer(const char* name) {
  // A 39-character name fits with its terminator; 40 or more is refused.
  if (!name || strlen(name) >= sizeof m_name)
    return 0;
  strcpy(m_name, name);
  return InitEnd(*this, 1);
}

int CNamedPipe::InitClient(const char* host, const char* name) {
  if (!name || strlen(name) >= sizeof m_name || (host && strlen(host) >= sizeof m_host))
    return 0;
  strcpy(m_name, name);
  // A null host is stored as empty, which PipePath treats as this machine.
  strcpy(m_host, host ? host : "");
  return InitEnd(*this, 2);
}

void CNamedPipe::SetPublic() {
  m_public = 1;
}

int CNamedPipe::Connect(int maxInstances, int wait) {
  if (m_mode == 1) {
    if (m_state == 0) {
      // The instance made on the first call stays in m_pipe with state 1, so later tries reuse it
      // rather than create another.
      if (!m_pipe && !(m_pipe = CreateServerPipe(*this, maxInstances, false)))
        return 0;
      m_state = 1;
    }
    if (wait) {
      // Switched to blocking only for this call, so the instance waits for a client, then back to
      // non-blocking for reads and writes.
      SetWaitMode(m_pipe, PIPE_WAIT);
      ConnectNamedPipe(m_pipe, nullptr);
      SetWaitMode(m_pipe, PIPE_NOWAIT);
      return Connected(*this);
    }
    if (TryConnect(m_pipe))
      return Connected(*this);
    // A client that came and went before this try leaves the instance closing (232): make it
    // listen again, or every later try would fail the same way.
    if (GetLastError() == ERROR_NO_DATA && DisconnectNamedPipe(m_pipe) && TryConnect(m_pipe))
      return Connected(*this);
    return 0;
  }
  if (m_mode != 2)
    return 0;
  char path[128];
  PipePath(*this, path, sizeof path);
  // Any earlier handle is closed first; m_pipe then takes the new handle or null.
  DropClientHandle(*this);
  if ((m_pipe = OpenClientPipe(path, false)))
    return Connected(*this);
  if (GetLastError() != ERROR_PIPE_BUSY || !wait) {
    m_state = 0;
    return 0;
  }
  m_state = 1;
  // Another client can take the freed instance between WaitNamedPipeA and the open, so the loop
  // waits again while the error stays ERROR_PIPE_BUSY.
  for (;;) {
    if (WaitNamedPipeA(path, NMPWAIT_WAIT_FOREVER) && (m_pipe = OpenClientPipe(path, false)))
      return Connected(*this);
    if (GetLastError() != ERROR_PIPE_BUSY)
      return 0;
  }
}

int CNamedPipe::Connect(int maxInstances, char*, int tenths) {
  if (m_mode == 1) {
    if (m_state == 0) {
      if (!m_pipe && !(m_pipe = CreateServerPipe(*this, maxInstances, true)))
        return 0;
      m_state = 1;
    }
    if (tenths < 0) { // no limit
      ConnectNamedPipe(m_pipe, nullptr);
      return Connected(*this);
    }
    if (ConnectNamedPipe(m_pipe, &m_readOverlapped) || GetLastError() == ERROR_PIPE_CONNECTED)
      return Connected(*this);
    // tenths counts tenths of a second: 30 waits up to 3000 ms for a client. A timeout leads to
    // Disconnect, which closes the instance, so the next call creates a new one.
    if (GetLastError() == ERROR_IO_PENDING &&
        WaitForSingleObject(m_readEvent, static_cast<DWORD>(tenths) * 100) == WAIT_OBJECT_0)
      return Connected(*this);
    Disconnect();
    return 0;
  }
  if (m_mode != 2) {
    Disconnect();
    return 0;
  }
  char path[128];
  PipePath(*this, path, sizeof path);
  DropClientHandle(*this);
  if ((m_pipe = OpenClientPipe(path, true)))
    return Connected(*this);
  if (GetLastError() != ERROR_PIPE_BUSY) {
    Disconnect();
    return 0;
  }
  m_state = 1;
  // With 0 tenths, a busy pipe fails at once rather than waiting.
  if (tenths == 0) {
    Disconnect();
    return 0;
  }
  // NMPWAIT_USE_DEFAULT_WAIT is 0, so a wait is never given as 0 here.
  DWORD wait = tenths < 0 ? NMPWAIT_WAIT_FOREVER : static_cast<DWORD>(tenths) * 100;
  for (;;) {
    if (WaitNamedPipeA(path, wait) && (m_pipe = OpenClientPipe(path, true)))
      return Connected(*this);
    if (GetLastError() != ERROR_PIPE_BUSY) {
      Disconnect();
      return 0;
    }
  }
}

int CNamedPipe::Disconnect() {
  if (m_mode == 0)
    return 0;
  if (m_pipe) {
    // Only the server end disconnects its client before closing; both ends then need a new handle
    // from Connect.
    if (m_mode == 1)
      DisconnectNamedPipe(m_pipe);
    CloseHandle(m_pipe);
  }
  m_pipe = nullptr;
  m_state = 0;
  return 1;
}

int CNamedPipe::IsConnected() {
  // PeekNamedPipe without a buffer only checks that the other end still holds the pipe; it fails
  // once that end has closed.
  return m_state == 2 && m_pipe && PeekNamedPipe(m_pipe, nullptr, 0, nullptr, nullptr, nullptr);
}

int CNamedPipe::TestChar(char c) {
  // On a non-blocking pipe this collects exactly the bytes that have arrived.
  char chunk[kBufferSize];
  for (;;) {
    DWORD got = 0;
    // Reads 4096-byte chunks until nothing more has arrived (a failed or empty read), so one call
    // collects every waiting byte and leaves them in m_buffer.
    if (!m_pipe || !ReadFile(m_pipe, chunk, sizeof chunk, &got, nullptr) || got == 0)
      break;
    if (!Append(*this, chunk, got))
      break;
  }
  return Holds(*this, c);
}

int CNamedPipe::TestCharOvl(char c) {
  char chunk[kBufferSize];
  DWORD waiting = 0;
  // The count of waiting bytes bounds each read, so ReadFile never waits for bytes that have not
  // yet arrived.
  if (!m_pipe || !PeekNamedPipe(m_pipe, nullptr, 0, nullptr, &waiting, nullptr))
    return 0;
  while (waiting > 0) {
    m_readOverlapped.Offset = 0;
    m_readOverlapped.OffsetHigh = 0;
    DWORD want = waiting < sizeof chunk ? waiting : static_cast<DWORD>(sizeof chunk);
    DWORD got = 0;
    if (!ReadFile(m_pipe, chunk, want, &got, &m_readOverlapped)) {
      if (GetLastError() != ERROR_IO_PENDING)
        break;
      // Waits for the read to finish; the event is manual-reset, so it is reset here before the
      // next read.
      BOOL done = GetOverlappedResult(m_pipe, &m_readOverlapped, &got, TRUE);
      ResetEvent(m_readEvent);
      if (!done)
        break;
    }
    if (got > 0 && !Append(*this, chunk, got))
      break;
    if (!PeekNamedPipe(m_pipe, nullptr, 0, nullptr, &waiting, nullptr))
      return 0;
  }
  return Holds(*this, c);
}

int CNamedPipe::ReadChar(char* dest) {
  if (!m_pipe || !dest)
    return 0;
  // Called only to collect the bytes that have arrived; its result is not needed.
  TestChar('\0');
  if (m_received == 0)
    return 0;
  *dest = m_buffer[0];
  Consume(*this, 1);
  return 1;
}

int CNamedPipe::WriteChar(char c) {
  if (!m_pipe || !IsConnected())
    return 0;
  return WriteAll(m_pipe, &c, 1);
}

int CNamedPipe::ReadString(char* dest, int wait) {
  if (!m_pipe || !dest)
    return 0;
  while (!TestChar('\0')) {
    if (!wait)
      return 0;
    // A non-zero wait has no limit: one try per second until a whole string has arrived.
    Sleep(1000);
  }
  return HandOutString(*this, dest);
}

int CNamedPipe::ReadString(char* dest, char*, int tenths) {
  if (!m_pipe || !dest)
    return 0;
  // Example: tenths 5 makes six tries with five 100 ms pauses between them; 0 makes one try; a
  // negative value has no limit.
  for (int round = 0; !TestCharOvl('\0'); ++round) {
    if (tenths >= 0 && round >= tenths)
      return 0;
    Sleep(100);
  }
  return HandOutString(*this, dest);
}

int CNamedPipe::WriteString(char* text) {
  if (!text)
    return 0;
  // The terminator is sent too, because the receiver's HandOutString splits strings on it.
  return WriteBuffer(text, static_cast<unsigned long>(strlen(text)) + 1);
}

int CNamedPipe::WriteBuffer(char* data, unsigned long count) {
  if (!data || !m_pipe || !IsConnected())
    return 0;
  BOOL written = WriteAll(m_pipe, data, count);
  if (written && m_mode == 1)
    FlushFileBuffers(m_pipe); // returns once the client has read everything
  return written;
}
