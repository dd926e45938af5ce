// CCommPort.h - a serial port: device name, line settings, read time-outs, and block reads and
// writes through overlapped I/O so that another thread can break a waiting one by Close.
#pragma once

#include <windows.h>

#include "ztapi.h"

// Names beginning with "com" (any case) are used as they are, any other gets the prefix "\\?\".
// A name that does not fit m_port with its prefix is refused: m_port stays empty and Open
// fails. Read and Write return the bytes moved or -1; the settings operations do nothing on a
// closed port. Assignment copies the whole object, handles included: afterwards only one of
// the two objects may be used.
class ZT_API CCommPort {
public:
  explicit CCommPort(const char* port);
  CCommPort(const char* port, int baud, char parity, int dataBits, int stopBits);
  CCommPort(const char* port, char* definition); // e.g. "9600,n,8,1" or "baud=9600 parity=N"
  ~CCommPort();
  CCommPort& operator=(const CCommPort& other);

  // Opens, applies the line settings, sets 5000 ms read time-outs and clears both buffers.
  // An open port is not closed first.
  int Open(int unused);
  int Close(); // 1 when the port was not open, else the result of closing it

  // Parity letters N O E M S (upper case only); stop bits 1 or 2. Other values keep the
  // stored code.
  void SetCommParms(int baud, char parity, int dataBits, int stopBits);
  void SetCommParms(char* definition); // the platform's device-control syntax
  void SetCommParms();                 // applies the stored settings to the open port

  int Read(char* buffer, int count, int unused);
  int Read(unsigned char* buffer, int count, int unused);
  int Write(char* buffer, int count, int unused);
  int Write(unsigned char* buffer, int count, int unused);
  int WriteString(char* text, int unused); // without the terminator

  void SetTimeOut(int tensOfMilliseconds); // the three read time-outs
  void FlushBuffers();                     // discards both buffers' contents

  char m_port[40]; // the device name handed to CreateFileA
  int m_baud;      // 0: no settings given, none are applied
  int m_dataBits;
  int m_parity;    // 0 none, 1 odd, 2 even, 3 mark, 4 space
  int m_stopBits;  // 0 one, 1 one and a half, 2 two
  HANDLE m_handle; // null when closed
  HANDLE m_readEvent;
  HANDLE m_writeEvent;
  OVERLAPPED m_readOverlapped;
  OVERLAPPED m_writeOverlapped;
};
