// CNamedPipe.h - one end of a byte-stream named pipe carrying zero-terminated strings,
// single characters and raw blocks, with its own buffer of received bytes.
#pragma once

#include <windows.h>

#include "ztapi.h"

// Two families of operations:
//  - waiting: Connect(max, wait), TestChar, ReadChar, ReadString(dest, wait); the pipe is
//    non-blocking and waits go in steps of one second (or without a limit);
//  - timed: Connect(max, unused, tenths), TestCharOvl, ReadString(dest, unused, tenths); the
//    pipe is opened for overlapped I/O and waits go in tenths of a second.
// WriteChar, WriteString, WriteBuffer, Disconnect and IsConnected serve both. Operations
// return non-zero for success and 0 for failure. One thread uses an object at a time.
// Assignment copies the whole object, handles and buffer pointer included: afterwards only
// one of the two objects may be used.
class ZT_API CNamedPipe {
public:
  CNamedPipe();
  ~CNamedPipe();
  CNamedPipe& operator=(const CNamedPipe& other);

  // Names and hosts of 40 characters or more are refused (0), never cut.
  int InitServer(const char* name);
  // host null, empty, ".", "localhost" or this machine's name: the pipe \\.\PIPE\name.
  int InitClient(const char* host, const char* name);
  void SetPublic(); // the waiting family's server pipe is then open to every user

  int Connect(int maxInstances, int wait);
  int Connect(int maxInstances, char* unused, int tenths); // tenths -1: no limit
  int Disconnect();
  int IsConnected();

  int TestChar(char c);
  int TestCharOvl(char c);
  int ReadChar(char* dest);
  int WriteChar(char c);
  // Copies the next string with its terminator into dest. The caller's duty: dest must have
  // room for the whole string, which the sender decides; nothing here checks its size.
  int ReadString(char* dest, int wait);
  int ReadString(char* dest, char* unused, int tenths);
  int WriteString(char* text); // the text with its terminating zero byte
  int WriteBuffer(char* data, unsigned long count);

  char m_host[40];     // client: the machine holding the pipe; empty means this one
  char m_name[40];     // the pipe name without prefix
  int m_mode;          // 0 not initialised, 1 server end, 2 client end
  int m_state;         // 0 no connection, 1 instance without client (or busy), 2 connected
  int m_connections;   // successful connections so far
  int m_public;        // set by SetPublic
  HANDLE m_pipe;       // null when there is none
  int m_received;      // bytes held in m_buffer
  char* m_buffer;      // received bytes not yet handed out (malloc'd)
  HANDLE m_readEvent;  // manual reset, the event of m_readOverlapped
  HANDLE m_writeEvent; // manual reset, the event of m_writeOverlapped
  OVERLAPPED m_readOverlapped;
  OVERLAPPED m_writeOverlapped;
};
