// CCommPort.cpp - a serial port through CreateFileA with overlapped I/O, its DCB line settings
// and its read time-outs.
#include "lib/CCommPort.h"

#include <cstdio>
#include <cstring>

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(CCommPort) == 108, "CCommPort keeps its 32-bit layout");
#endif

namespace {

// "com..." in any case is used as it is; any other device goes through \\?\. A name that
// does not fit is refused (empty), never cut into another device's name.
void SetDeviceName(CCommPort& port, const char* name) {
  // The name is cleared first, so a null name or one that is too long leaves it empty, and Open
  // then fails.
  port.m_port[0] = '\0';
  if (!name)
    return;
  bool com = _strnicmp(name, "com", 3) == 0;
  // Example: "port7" becomes "\\?\port7". snprintf returns the length it needed, so a length of 40
  // or more means the name was cut.
  int length = snprintf(port.m_port, sizeof port.m_port, com ? "%s" : "\\\\?\\%s", name);
  if (length < 0 || static_cast<size_t>(length) >= sizeof port.m_port)
    port.m_port[0] = '\0';
}

// Every constructor calls this first. Both events are manual-reset and start unsignaled, and each
// OVERLAPPED gets its own event so reads and writes wait independently.
void Prepare(CCommPort& port, const char* name) {
  SetDeviceName(port, name);
  port.m_baud = 0;
  port.m_dataBits = 0;
  port.m_parity = 0;
  port.m_stopBits = 0;
  port.m_handle = nullptr;
  port.m_readOverlapped = OVERLAPPED();
  port.m_writeOverlapped = OVERLAPPED();
  port.m_readEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  port.m_writeEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  port.m_readOverlapped.hEvent = port.m_readEvent;
  port.m_writeOverlapped.hEvent = port.m_writeEvent;
}

// One overlapped transfer: the bytes moved, or -1.
int Transfer(CCommPort& port, bool reading, void* buffer, int count) {
  // A negative count is refused before the cast to DWORD would turn it into a huge size.
  if (!port.m_handle || count < 0)
    return -1;
  OVERLAPPED* overlapped = reading ? &port.m_readOverlapped : &port.m_writeOverlapped;
  DWORD moved = 0;
  BOOL done = reading
                  ? ReadFile(port.m_handle, buffer, static_cast<DWORD>(count), &moved, overlapped)
                  : WriteFile(port.m_handle, buffer, static_cast<DWORD>(count), &moved, overlapped);
  if (done)
    return static_cast<int>(moved);
  if (GetLastError() != ERROR_IO_PENDING)
    return -1;
  // Waits for the transfer to end. The event is then reset by hand, being manual-reset, so the
  // next transfer does not find it already signaled.
  done = GetOverlappedResult(port.m_handle, overlapped, &moved, TRUE);
  ResetEvent(overlapped->hEvent);
  return done ? static_cast<int>(moved) : -1;
}

} // namespace

CCommPort::CCommPort(const char* port) {
  Prepare(*this, port);
}

CCommPort::CCommPort(const char* port, int baud, char parity, int dataBits, int stopBits) {
  Prepare(*this, port);
  SetCommParms(baud, parity, dataBits, stopBits);
}

CCommPort::CCommPort(const char* port, char* definition) {
  Prepare(*this, port);
  SetCommParms(definition);
}

// Close runs before the events are freed, since it signals both of them.
CCommPort::~CCommPort() {
  if (m_handle)
    Close();
  if (m_readEvent)
    CloseHandle(m_readEvent);
  if (m_writeEvent)
    CloseHandle(m_writeEvent);
}

CCommPort& CCommPort::operator=(const CCommPort& other) = default;

int CCommPort::Open(int) {
  if (m_port[0] == '\0')
    return 0;
  HANDLE handle = CreateFileA(m_port, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
  // A failure stores null rather than INVALID_HANDLE_VALUE, so every open-port test stays a null
  // check.
  if (handle == INVALID_HANDLE_VALUE) {
    m_handle = nullptr;
    return 0;
  }
  m_handle = handle;
  // The settings need the handle, so they are applied here. A value of 500 tenths gives 5000 ms
  // time-outs.
  SetCommParms();
  SetTimeOut(500);
  FlushBuffers();
  return 1;
}

int CCommPort::Close() {
  if (!m_handle)
    return 1;
  // Release a thread waiting in Read or Write before its operation is aborted.
  SetEvent(m_readEvent);
  SetEvent(m_writeEvent);
  // Waits 10 ms so that a released thread can leave its wait before the purge aborts its
  // operation.
  Sleep(10);
  PurgeComm(m_handle, PURGE_TXABORT | PURGE_RXABORT);
  BOOL closed = CloseHandle(m_handle);
  m_handle = nullptr;
  return closed;
}

void CCommPort::SetCommParms(int baud, char parity, int dataBits, int stopBits) {
  m_baud = baud;
  m_dataBits = dataBits;
  static const char kParityLetters[] = "NOEMS";
  // The guard for 0 is needed because strchr would match the string's terminator. Example: 'E' is
  // at index 2, which means even parity.
  const char* letter = parity ? strchr(kParityLetters, parity) : nullptr;
  if (letter)
    m_parity = static_cast<int>(letter - kParityLetters);
  // A count of 1 maps to ONESTOPBIT and 2 to TWOSTOPBITS. The stored values match the codes the
  // DCB uses.
  if (stopBits == 1)
    m_stopBits = ONESTOPBIT;
  else if (stopBits == 2)
    m_stopBits = TWOSTOPBITS;
  SetCommParms();
}

void CCommPort::SetCommParms(char* definition) {
  DCB dcb = DCB();
  dcb.DCBlength = sizeof dcb;
  // When the text cannot be parsed, the stored settings stay as they were.
  if (!definition || !BuildCommDCBA(definition, &dcb))
    return;
  m_baud = static_cast<int>(dcb.BaudRate);
  m_dataBits = dcb.ByteSize;
  m_parity = dcb.Parity;
  m_stopBits = dcb.StopBits;
  SetCommParms();
}

void CCommPort::SetCommParms() {
  if (!m_handle || m_baud == 0)
    return;
  DCB dcb = DCB();
  dcb.DCBlength = sizeof dcb;
  // Starts from the port's current state, so flow control and the other DCB fields keep their
  // values. Only the four stored settings and fAbortOnError are overwritten.
  GetCommState(m_handle, &dcb);
  dcb.BaudRate = static_cast<DWORD>(m_baud);
  dcb.ByteSize = static_cast<BYTE>(m_dataBits);
  dcb.Parity = static_cast<BYTE>(m_parity);
  dcb.StopBits = static_cast<BYTE>(m_stopBits);
  dcb.fAbortOnError = FALSE;
  SetCommState(m_handle, &dcb);
}

int CCommPort::Read(char* buffer, int count, int) {
  return Transfer(*this, true, buffer, count);
}

int CCommPort::Read(unsigned char* buffer, int count, int) {
  return Transfer(*this, true, buffer, count);
}

int CCommPort::Write(char* buffer, int count, int) {
  return Transfer(*this, false, buffer, count);
}

int CCommPort::Write(unsigned char* buffer, int count, int) {
  return Transfer(*this, false, buffer, count);
}

int CCommPort::WriteString(char* text, int unused) {
  if (!text)
    return -1;
  return Write(text, static_cast<int>(strlen(text)), unused);
}

void CCommPort::SetTimeOut(int tensOfMilliseconds) {
  if (!m_handle)
    return;
  COMMTIMEOUTS timeouts = COMMTIMEOUTS();
  GetCommTimeouts(m_handle, &timeouts);
  // Example: 500 gives 5000 ms for the interval, the per-byte multiplier and the constant, so a
  // read of n bytes may take up to 5000·n + 5000 ms.
  DWORD ms = static_cast<DWORD>(tensOfMilliseconds) * 10;
  timeouts.ReadIntervalTimeout = ms;
  timeouts.ReadTotalTimeoutMultiplier = ms;
  timeouts.ReadTotalTimeoutConstant = ms;
  SetCommTimeouts(m_handle, &timeouts);
}

void CCommPort::FlushBuffers() {
  if (m_handle)
    PurgeComm(m_handle, PURGE_TXCLEAR | PURGE_RXCLEAR);
}
