// CDosFile.cpp - plain files through _lcreat, _lopen, _llseek, _hread, _hwrite and _lclose.
#include "lib/CDosFile.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#if defined(_WIN32) && !defined(_WIN64)
// The size check applies only to 32-bit Windows builds, where the path pointer and the int handle
// take 4 bytes each.
static_assert(sizeof(CDosFile) == 8, "CDosFile keeps its 32-bit layout");
#endif

// The path is copied with _strdup, so the caller's string need not outlive the object; without a
// path, Create and Open return 0.
CDosFile::CDosFile(const char* path) : m_path(path ? _strdup(path) : nullptr), m_file(0) {}

CDosFile::~CDosFile() {
  if (m_file != 0)
    Close();
  free(m_path);
}

CDosFile& CDosFile::operator=(const CDosFile& other) = default;

int CDosFile::Create(unsigned long mode) {
  if (!m_path)
    return 0;
  // _lcreat with attribute 0 makes a normal file and empties one that exists; its handle is closed
  // at once and the file reopened, so the caller's _lopen mode and sharing flags apply.
  HFILE file = _lcreat(m_path, 0);
  if (file == HFILE_ERROR) {
    m_file = 0;
    return 0;
  }
  m_file = file;
  Close();
  return Open(mode);
}

int CDosFile::Open(unsigned long mode) {
  if (!m_path)
    return 0;
  HFILE file = _lopen(m_path, static_cast<int>(mode));
  m_file = file == HFILE_ERROR ? 0 : file;
  return m_file != 0;
}

int CDosFile::Close() {
  if (m_file == 0)
    return 0;
  HFILE result = _lclose(m_file);
  // Cleared even when _lclose fails, so the object never keeps a handle it has given up.
  m_file = 0;
  return result == 0;
}

int CDosFile::Seek(unsigned long offset) {
  if (m_file == 0)
    return 0;
  return _llseek(m_file, static_cast<LONG>(offset), FILE_BEGIN) != HFILE_ERROR;
}

int CDosFile::SeekEof() {
  if (m_file == 0)
    return 0;
  return _llseek(m_file, 0, FILE_END) != HFILE_ERROR;
}

long CDosFile::GetPos() {
  if (m_file == 0)
    return -1;
  return _llseek(m_file, 0, FILE_CURRENT);
}

int CDosFile::Read(void* buffer, unsigned long count, unsigned long* bytesRead) {
  if (m_file == 0)
    return 0;
  // At the end of the file _hread succeeds with fewer bytes, possibly 0; only the count tells the
  // caller.
  long n = _hread(m_file, buffer, static_cast<long>(count));
  if (n == HFILE_ERROR) {
    if (bytesRead)
      *bytesRead = 0;
    return 0;
  }
  if (bytesRead)
    *bytesRead = static_cast<unsigned long>(n);
  return 1;
}

int CDosFile::Read(void* buffer, unsigned long count) {
  unsigned long n = 0;
  return Read(buffer, count, &n);
}

int CDosFile::ReadLine(void* buffer, unsigned long size) {
  // A size of 0 would leave no room for the terminator (and size - 1 would wrap around).
  if (m_file == 0 || size == 0)
    return 0;
  long start = GetPos();
  if (start == -1)
    return 0;
  char* text = static_cast<char*>(buffer);
  unsigned long n = 0;
  // Only size - 1 bytes are read, leaving text[n] free for the terminator.
  if (!Read(text, size - 1, &n))
    return 0;
  // The line ends at the first CR LF wholly inside what was read; i is then the byte after it.
  unsigned long i = 0;
  bool found = false;
  for (; i < n; ++i) {
    // Example: size 10 and a file "ab\r\ncdefgh" read as 9 bytes; at i = 4, text[3] is LF and
    // text[2] is CR, so text[2] becomes 0 and the next call starts at 'c'.
    if (i > 1 && text[i - 1] == '\n' && text[i - 2] == '\r') {
      text[i - 2] = '\0';
      found = true;
      break;
    }
  }
  if (!found) {
    i = n;
    // A CR LF that ends exactly at n is never seen by the loop, which stops before i reaches n, so
    // it is cut here.
    if (n > 1 && text[n - 2] == '\r' && text[n - 1] == '\n')
      text[n - 2] = '\0';
    text[n] = '\0';
  }
  // Moves back over the bytes read beyond the line, which _hread has already passed.
  Seek(static_cast<unsigned long>(start) + i);
  return 1;
}

int CDosFile::Write(void* buffer, unsigned long count, unsigned long* bytesWritten) {
  if (m_file == 0)
    return 0;
  long n = _hwrite(m_file, static_cast<const char*>(buffer), static_cast<long>(count));
  if (n == HFILE_ERROR) {
    if (bytesWritten)
      *bytesWritten = 0;
    return 0;
  }
  if (bytesWritten)
    *bytesWritten = static_cast<unsigned long>(n);
  return 1;
}

int CDosFile::Write(void* buffer, unsigned long count) {
  unsigned long n = 0;
  return Write(buffer, count, &n);
}
