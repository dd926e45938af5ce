// CPipeService.cpp - the worker threads of the pipe service, their start and stop, and the two
// waits offered to the worker function.
#include "lib/CPipeService.h"

#include <cstdlib>
#include <cstring>
#include <new>

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(CPipeService) == 176, "CPipeService keeps its 32-bit layout");
#endif
static_assert(sizeof(std::atomic<int>) == sizeof(int), "the flags keep the size of an int");

namespace {

const SIZE_T kWorkerStack = 16384;

DWORD WINAPI RunWorker(void* argument) {
  CPipeService* service = static_cast<CPipeService*>(argument);
  service->NewConsoleLine("boot...");
  CNamedPipe* pipe = service->Pipe();
  if (pipe && pipe->InitServer(service->m_pipeName)) {
    service->NewConsoleLine("InitServer OK.");
    while (!service->m_stop)
      service->m_callback(service);
  } else {
    service->NewConsoleLine("InitServer failed !");
  }
  service->NewConsoleLine("Exit.");
  return static_cast<DWORD>(++service->m_exited);
}

template <typename T> T* NewTable(int count) {
  T* table = new (std::nothrow) T[count > 0 ? count : 1];
  if (table)
    memset(table, 0, sizeof(T) * (count > 0 ? count : 1));
  return table;
}

} // namespace

CPipeService::CPipeService(const char* pipeName, int threadCount, void* callback, int slotCount)
    : m_pipeName(), m_threadCount(threadCount > 0 ? threadCount : 0),
      m_callback(reinterpret_cast<void (*)(CPipeService*)>(callback)),
      m_slotCount(slotCount > 0 ? slotCount : 0), m_slotsUsed(0), m_console(nullptr), m_stop(0),
      m_exited(0) {
  // A longer name is kept cut at 127 characters, which the pipe refuses as too long, so the
  // workers report "InitServer failed !" rather than serve another pipe.
  if (pipeName)
    strncpy(m_pipeName, pipeName, sizeof m_pipeName - 1);
  m_slots = NewTable<void*>(m_slotCount);
  m_pipes = NewTable<CNamedPipe*>(m_threadCount);
  m_threads = NewTable<HANDLE>(m_threadCount);
  m_threadIds = NewTable<DWORD>(m_threadCount);
}

CPipeService::CPipeService(const CPipeService& other)
    : m_stop(other.m_stop.load()), m_exited(other.m_exited.load()) {
  *this = other;
}

CPipeService& CPipeService::operator=(const CPipeService& other) {
  memcpy(m_pipeName, other.m_pipeName, sizeof m_pipeName);
  m_threadCount = other.m_threadCount;
  m_callback = other.m_callback;
  m_slots = other.m_slots;
  m_slotCount = other.m_slotCount;
  m_slotsUsed = other.m_slotsUsed;
  m_console = other.m_console;
  m_pipes = other.m_pipes;
  m_stop = other.m_stop.load();
  m_exited = other.m_exited.load();
  m_threads = other.m_threads;
  m_threadIds = other.m_threadIds;
  return *this;
}

CPipeService::~CPipeService() {
  for (int i = 0; m_pipes && i < m_threadCount; ++i)
    delete m_pipes[i];
  delete[] m_pipes;
  for (int i = 0; m_slots && i < m_slotCount; ++i)
    free(m_slots[i]);
  delete[] m_slots;
  // The handles are ours to close; closing one does not stop its thread.
  for (int i = 0; m_threads && i < m_threadCount; ++i)
    if (m_threads[i])
      CloseHandle(m_threads[i]);
  delete[] m_threads;
  delete[] m_threadIds;
}

int CPipeService::Start() {
  if (!m_callback) {
    m_exited = m_threadCount; // no worker will run: Stop finds them all ended
    return 1;
  }
  m_stop = 0;
  m_exited = 0;
  if (!m_pipes || !m_threads || !m_threadIds)
    return 1;
  for (int i = 0; i < m_threadCount; ++i) {
    m_pipes[i] = new (std::nothrow) CNamedPipe;
    // Started suspended so that its id is in the table before the worker looks for it.
    m_threads[i] =
        CreateThread(nullptr, kWorkerStack, RunWorker, this, CREATE_SUSPENDED, &m_threadIds[i]);
    if (m_threads[i])
      ResumeThread(m_threads[i]);
    else
      ++m_exited; // a worker that never started counts as ended, or Stop would wait for it
  }
  return 1;
}

int CPipeService::Stop(int milliseconds, int force) {
  m_stop = 1;
  if (m_exited >= m_threadCount)
    return 1;
  // One poll per 100 ms asked for, each after a real wait of up to 100 ms.
  DWORD start = GetTickCount();
  DWORD limit = milliseconds > 0 ? static_cast<DWORD>(milliseconds / 100) * 100 : 0;
  while (GetTickCount() - start < limit) {
    Sleep(10);
    if (m_exited >= m_threadCount)
      return 1;
  }
  if (force && m_threads) {
    for (int i = 0; i < m_threadCount; ++i) {
      if (m_threads[i] && WaitForSingleObject(m_threads[i], 0) == WAIT_TIMEOUT &&
          TerminateThread(m_threads[i], 0))
        WaitForSingleObject(m_threads[i], 1000);
    }
    // Count the ended threads: a worker terminated after its own count must not count twice.
    int ended = 0;
    for (int i = 0; i < m_threadCount; ++i)
      if (!m_threads[i] || WaitForSingleObject(m_threads[i], 0) == WAIT_OBJECT_0)
        ++ended;
    m_exited = ended;
  }
  return m_exited == m_threadCount;
}

void CPipeService::SetConsole(void* console) {
  m_console = console;
}

int CPipeService::WaitForConn() {
  CNamedPipe* pipe = Pipe();
  if (!pipe)
    return 0;
  for (;;) {
    if (pipe->Connect(m_threadCount, 0))
      return 1;
    if (m_stop) {
      pipe->Disconnect();
      return 0;
    }
    Sleep(static_cast<DWORD>(m_threadCount) * 100);
  }
}

void CPipeService::WaitForDisconn(int milliseconds) {
  CNamedPipe* pipe = Pipe();
  if (!pipe)
    return;
  for (int round = milliseconds / 100; round > 0; --round) {
    if (!pipe->IsConnected())
      return;
    if (m_stop) {
      pipe->Disconnect();
      return;
    }
    Sleep(100);
  }
}

int CPipeService::GetId() {
  DWORD self = GetCurrentThreadId();
  for (int i = 0; m_threadIds && i < m_threadCount; ++i)
    if (m_threadIds[i] == self)
      return i;
  return -1;
}

CNamedPipe* CPipeService::Pipe() {
  int id = GetId();
  return id < 0 || !m_pipes ? nullptr : m_pipes[id];
}

void CPipeService::NewConsoleLine(const char*) {}
