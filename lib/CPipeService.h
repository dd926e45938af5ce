// CPipeService.h - a small multi-threaded named-pipe server: a fixed number of worker threads,
// each with its own server end of one pipe name, each calling the user's function over and over.
#pragma once

#include <windows.h>

#include <atomic>

#include "CNamedPipe.h"
#include "ztapi.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor" // the destructor is not virtual by design
#endif

// The worker function is void f(CPipeService*), passed to the constructor as an untyped
// pointer. It must return from time to time or watch m_stop itself, so that Stop can end the
// workers; WaitForConn and WaitForDisconn watch it. Every worker reports the status lines
// "boot...", "InitServer OK." or "InitServer failed !", and "Exit." through NewConsoleLine,
// which is called from all workers at once: an override serialises its output itself.
// Blocks put into m_slots must come from malloc: the destructor frees them with free.
// The destructor is not virtual: a derived class is never deleted through a CPipeService
// pointer (compilers warn with -Wnon-virtual-dtor on such a class).
// Copying shares the tables: afterwards only one of the two objects may be used.
class ZT_API CPipeService {
public:
  CPipeService(const char* pipeName, int threadCount, void* callback, int slotCount);
  CPipeService(const CPipeService& other);
  CPipeService& operator=(const CPipeService& other);
  ~CPipeService(); // neither stops the workers nor waits for them: call Stop first

  int Start();
  int Stop(int milliseconds, int force); // 1 when every worker has ended
  void SetConsole(void* console);

  // For the worker function: they work on the calling worker's own pipe.
  int WaitForConn();                     // 1 connected, 0 stopping
  void WaitForDisconn(int milliseconds); // until the client leaves, the time is up or stopping
  int GetId();                           // the calling worker's index, or -1
  CNamedPipe* Pipe();                    // the calling worker's pipe, or null

  virtual void NewConsoleLine(const char* text); // does nothing here

  char m_pipeName[128];
  int m_threadCount; // workers, pipe instances and the pipes' maximum instances
  void (*m_callback)(CPipeService* service);
  void** m_slots; // m_slotCount blocks for the worker function's own use
  int m_slotCount;
  int m_slotsUsed;
  void* m_console;
  CNamedPipe** m_pipes; // entry i: worker i's pipe
  // The two flags are shared between the workers and Stop: atomic, each the size of an int.
  std::atomic<int> m_stop;
  std::atomic<int> m_exited; // workers that have ended
  HANDLE* m_threads;
  DWORD* m_threadIds; // a worker finds its own index here
};

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
