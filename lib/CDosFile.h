// CDosFile.h - a plain file addressed by its path, handled through the 16-bit style handle calls
// (_lcreat, _lopen, _llseek, _hread, _hwrite, _lclose).
#pragma once

#include "ztapi.h"

// Operations return 1 for success and 0 for failure; GetPos returns -1 on failure.
// Assignment copies the path pointer and the handle as they are: afterwards only one of the two
// objects may be closed or destroyed, the other must be dropped without further use.
class ZT_API CDosFile {
public:
  explicit CDosFile(const char* path = nullptr);
  ~CDosFile();
  CDosFile& operator=(const CDosFile& other);

  // Creates the file or empties it, then reopens it with the caller's _lopen mode.
  int Create(unsigned long mode);
  // Opens with the _lopen mode word (OF_READ 0, OF_WRITE 1, OF_READWRITE 2, sharing flags).
  // An open file is not closed first: the caller closes it.
  int Open(unsigned long mode);
  int Close();
  int Seek(unsigned long offset);
  int SeekEof();
  long GetPos();
  int Read(void* buffer, unsigned long count, unsigned long* bytesRead);
  int Read(void* buffer, unsigned long count);
  // Reads one line ended by CR LF into buffer (at most size - 1 bytes, always terminated) and
  // moves past it. A longer line comes back in pieces. At the end of the file the call succeeds
  // with an empty text and the position unchanged: test the position, not the result.
  int ReadLine(void* buffer, unsigned long size);
  int Write(void* buffer, unsigned long count, unsigned long* bytesWritten);
  int Write(void* buffer, unsigned long count);

  char* m_path; // owned copy of the path; null when made without one
  int m_file;   // HFILE of the open file; 0 while none is open, never HFILE_ERROR
};
