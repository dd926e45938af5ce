// File_win.cpp - the Win32 side of the file layer (positioned ReadFile/WriteFile,
// FlushFileBuffers, LockFileEx ranges, MoveFileExA for atomic replacement).
#include "platform/File.h"
#include "platform/FileFaults.h"

#include <windows.h>

namespace zt {

namespace {

// Turns the integer kept in File back into a Win32 HANDLE; OpenHandle makes the opposite cast, so
// the two casts must stay in step.
HANDLE H(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

// Splits a 64-bit file position across the two 32-bit OVERLAPPED fields: 0x100000010 gives Offset
// 0x10 and OffsetHigh 1. With this passed in, each ReadFile or WriteFile call names its own
// position instead of using the file pointer. The rest of the structure is zeroed, so no event is
// attached.
OVERLAPPED At(std::uint64_t offset) {
  OVERLAPPED ov;
  ZeroMemory(&ov, sizeof ov);
  ov.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  ov.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return ov;
}

// 2^30 is 1,073,741,824 bytes, which fits a DWORD. A 3 GiB transfer therefore goes out as three
// calls.
const std::size_t kMaxChunk = 1u << 30; // ReadFile and WriteFile count in 32 bits

// -1 is the value File uses for "no handle", so a failed open can be stored as it is. GetLastError
// still holds the reason for the caller to read.
std::intptr_t OpenHandle(const char* path, DWORD access, DWORD disposition) {
  // Tables are shared with the telephone system's own processes, which read and write them.
  HANDLE h = CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  return h == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<std::intptr_t>(h);
}

// The bytes written before a failure, or -1 with *error set.
std::int64_t PutBytes(HANDLE h, std::uint64_t offset, const char* in, std::size_t count,
                      int* error) {
  // A count of 0 returns 0 without calling WriteFile. Otherwise each pass writes at offset + done,
  // so a short write is resumed right where it stopped.
  std::size_t done = 0;
  while (done < count) {
    std::size_t chunk = count - done < kMaxChunk ? count - done : kMaxChunk;
    OVERLAPPED ov = At(offset + done);
    DWORD put = 0;
    if (!WriteFile(h, in + done, static_cast<DWORD>(chunk), &put, &ov)) {
      *error = static_cast<int>(GetLastError());
      return -1;
    }
    // A write that reports success but moves zero bytes would loop forever. It is turned into
    // ERROR_WRITE_FAULT instead.
    if (put == 0) {
      *error = ERROR_WRITE_FAULT;
      return -1;
    }
    done += put;
  }
  return static_cast<std::int64_t>(done);
}

} // namespace

// The File is closed first, so a failed Open leaves it closed rather than still holding the
// previous file. OPEN_EXISTING makes a missing path fail with the system's code in m_error.
bool File::Open(const char* path, Mode mode) {
  Close();
  if (FileCallFails("open", &m_error))
    return false;
  DWORD access = mode == Mode::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  m_handle = OpenHandle(path, access, OPEN_EXISTING);
  if (m_handle == -1) {
    m_error = static_cast<int>(GetLastError());
    return false;
  }
  m_writable = mode == Mode::ReadWrite;
  return true;
}

// CREATE_ALWAYS empties an existing file to zero length, or makes a new one; in both cases the
// File is writable.
bool File::Create(const char* path) {
  Close();
  if (FileCallFails("create", &m_error))
    return false;
  m_handle = OpenHandle(path, GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS);
  if (m_handle == -1) {
    m_error = static_cast<int>(GetLastError());
    return false;
  }
  m_writable = true;
  return true;
}

// Resetting to -1 makes a second Close, or a Close on a File that never opened, do nothing.
void File::Close() {
  if (m_handle != -1)
    CloseHandle(H(m_handle));
  m_handle = -1;
}

bool File::IsOpen() const {
  return m_handle != -1;
}

// Returns how many bytes actually arrived, which is fewer than count at the end of the file. For
// example, 100 bytes asked for at offset 950 of a 1000-byte file give 50.
std::int64_t File::ReadAt(std::uint64_t offset, void* buffer, std::size_t count) {
  if (FileCallFails("read", &m_error))
    return -1;
  char* out = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    std::size_t chunk = count - done < kMaxChunk ? count - done : kMaxChunk;
    OVERLAPPED ov = At(offset + done);
    DWORD got = 0;
    if (!ReadFile(H(m_handle), out + done, static_cast<DWORD>(chunk), &got, &ov)) {
      DWORD code = GetLastError();
      // Reading at or past the end is not an error here. The loop ends with what was read so far,
      // and a zero-byte read does the same below.
      if (code == ERROR_HANDLE_EOF)
        break;
      m_error = static_cast<int>(code);
      return -1;
    }
    if (got == 0)
      break;
    done += got;
  }
  return static_cast<std::int64_t>(done);
}

std::int64_t File::WriteAt(std::uint64_t offset, const void* buffer, std::size_t count) {
  const char* in = static_cast<const char*>(buffer);
  bool tear = false;
  // When the injected failure asks for a tear, the first half of the bytes really reaches the file
  // before -1 is returned. This leaves a partly written range behind, as a crash in mid-write
  // would. The code of that half-write is dropped so m_error keeps the injected one.
  if (FileCallFails("write", &m_error, &tear)) {
    int ignored;
    if (tear)
      PutBytes(H(m_handle), offset, in, count / 2, &ignored);
    return -1;
  }
  return PutBytes(H(m_handle), offset, in, count, &m_error);
}

std::int64_t File::Size() {
  if (FileCallFails("size", &m_error))
    return -1;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(H(m_handle), &size)) {
    m_error = static_cast<int>(GetLastError());
    return -1;
  }
  return static_cast<std::int64_t>(size.QuadPart);
}

// Moving the pointer to size and ending the file there both shrinks and extends it. ReadAt and
// WriteAt are unaffected because they pass their own offsets.
bool File::Truncate(std::uint64_t size) {
  if (FileCallFails("truncate", &m_error))
    return false;
  LARGE_INTEGER to;
  to.QuadPart = static_cast<LONGLONG>(size);
  if (!SetFilePointerEx(H(m_handle), to, nullptr, FILE_BEGIN) || !SetEndOfFile(H(m_handle))) {
    m_error = static_cast<int>(GetLastError());
    return false;
  }
  return true;
}

bool File::Flush() {
  if (FileCallFails("flush", &m_error))
    return false;
  if (!FlushFileBuffers(H(m_handle))) {
    m_error = static_cast<int>(GetLastError());
    return false;
  }
  return true;
}

// Locks [offset, offset + length) exclusively, with length split into low and high halves as At
// does. LOCKFILE_FAIL_IMMEDIATELY makes a range held elsewhere fail at once, with the code in
// m_error.
bool File::TryLock(std::uint64_t offset, std::uint64_t length) {
  if (FileCallFails("lock", &m_error))
    return false;
  // Never wait inside the call: a waiting overlapped lock is not signalled under Wine.
  OVERLAPPED ov = At(offset);
  if (!LockFileEx(H(m_handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                  static_cast<DWORD>(length & 0xFFFFFFFFu), static_cast<DWORD>(length >> 32),
                  &ov)) {
    m_error = static_cast<int>(GetLastError());
    return false;
  }
  return true;
}

// UnlockFileEx releases only a region matching a lock exactly, so callers pass the same offset and
// length given to TryLock.
bool File::Unlock(std::uint64_t offset, std::uint64_t length) {
  if (FileCallFails("unlock", &m_error))
    return false;
  OVERLAPPED ov = At(offset);
  if (!UnlockFileEx(H(m_handle), 0, static_cast<DWORD>(length & 0xFFFFFFFFu),
                    static_cast<DWORD>(length >> 32), &ov)) {
    m_error = static_cast<int>(GetLastError());
    return false;
  }
  return true;
}

// Any failure of GetFileAttributesA reads as "no file", and so does a directory.
bool FileExists(const char* path) {
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileMarkedReadOnly(const char* path) {
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
         (attributes & FILE_ATTRIBUTE_READONLY);
}

// error may be null; the code, injected or from the system, is stored only when a place for it is
// given.
bool RemoveFile(const char* path, int* error) {
  int injected;
  if (FileCallFails("delete", &injected)) {
    if (error)
      *error = injected;
    return false;
  }
  if (DeleteFileA(path))
    return true;
  if (error)
    *error = static_cast<int>(GetLastError());
  return false;
}

// Opening the source for writing and flushing it puts its contents on disk before the rename.
// MOVEFILE_WRITE_THROUGH then waits until the move itself is written.
bool MoveFileOver(const char* source, const char* target, int* error) {
  int injected;
  if (FileCallFails("move", &injected)) {
    if (error)
      *error = injected;
    return false;
  }
  // The new contents go to the disk first; the move itself is written through.
  HANDLE h = CreateFileA(source, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE || !FlushFileBuffers(h)) {
    if (error)
      *error = static_cast<int>(GetLastError());
    if (h != INVALID_HANDLE_VALUE)
      CloseHandle(h);
    return false;
  }
  CloseHandle(h);
  // The move fails with access denied or a sharing violation while another process (the
  // telephone system, a scanner) has the target open: try again for about two seconds.
  DWORD wait = 5;
  for (int attempt = 0;; ++attempt) {
    if (MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return true;
    DWORD code = GetLastError();
    bool transient = code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION ||
                     code == ERROR_LOCK_VIOLATION;
    if (!transient || attempt >= 20) {
      if (error)
        *error = static_cast<int>(code);
      return false;
    }
    Sleep(wait);
    if (wait < 160)
      wait *= 2;
  }
}

// IoError, and any value outside the listed cases, becomes ERROR_IO_DEVICE.
int FileFaultCode(FileFault fault) {
  switch (fault) {
  case FileFault::DiskFull:
    return ERROR_DISK_FULL;
  case FileFault::AccessDenied:
    return ERROR_ACCESS_DENIED;
  case FileFault::SharingViolation:
    return ERROR_SHARING_VIOLATION;
  case FileFault::IoError:
    break;
  }
  return ERROR_IO_DEVICE;
}

int AccessDeniedError() {
  return ERROR_ACCESS_DENIED;
}

// FormatMessageA returns 0 when it knows no text for the code, which leaves the string empty and
// gives "error <code>". System texts end in CR LF, which the loop strips.
std::string ErrorText(int code) {
  char text[512];
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           static_cast<DWORD>(code), 0, text, sizeof text, nullptr);
  std::string result(text, n);
  while (!result.empty() && (result.back() == '\n' || result.back() == '\r'))
    result.pop_back();
  if (result.empty())
    result = "error " + std::to_string(code);
  return result;
}

} // namespace zt
