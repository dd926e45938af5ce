// File.h - the few file operations the portable core needs (dBASE tables, plan files), with a
// POSIX side (File_posix.cpp) and a Win32 side (File_win.cpp). Failures keep the system's code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zt {

class File {
public:
  enum class Mode { Read, ReadWrite };

  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;

  bool Open(const char* path, Mode mode);
  bool Create(const char* path); // creates or empties, opened for reading and writing
  void Close();
  bool IsOpen() const;

  // Positioned transfers: bytes moved (fewer at the end of the file), or -1 on failure.
  std::int64_t ReadAt(std::uint64_t offset, void* buffer, std::size_t count);
  std::int64_t WriteAt(std::uint64_t offset, const void* buffer, std::size_t count);
  std::int64_t Size();
  bool Truncate(std::uint64_t size);
  bool Flush(); // to the disk, not only to the system's cache

  // Byte-range locks between processes; TryLock fails at once when another process holds
  // an overlapping range.
  bool TryLock(std::uint64_t offset, std::uint64_t length);
  bool Unlock(std::uint64_t offset, std::uint64_t length);

  int LastError() const { return m_error; } // errno or GetLastError() of the last failure

private:
  std::intptr_t m_handle = -1;
  int m_error = 0;
  bool m_writable = false;
};

bool FileExists(const char* path);
// A regular file marked read-only: without the owner's write permission, or with the
// read-only attribute. False for folders and missing files.
bool FileMarkedReadOnly(const char* path);
bool RemoveFile(const char* path, int* error = nullptr);
// Moves source over target in one step (the target is either old or new, never torn) and
// writes it through. Retries briefly while another process holds the target open.
bool MoveFileOver(const char* source, const char* target, int* error = nullptr);
// The whole file's bytes, read in chunks up to the end as it is found (not the size announced
// at opening); false when it cannot be opened or a read fails (text is then empty).
bool ReadWholeFile(const char* path, std::string& text);
// The system's code for a refused access (EACCES, ERROR_ACCESS_DENIED).
int AccessDeniedError();
// The system's text for an error code, without a trailing line break.
std::string ErrorText(int code);

} // namespace zt
