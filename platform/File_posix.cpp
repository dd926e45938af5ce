// File_posix.cpp - the POSIX side of the file layer (pread/pwrite, fsync, open file
// description locks where the system has them, rename for atomic replacement).
#include "platform/File.h"
#include "platform/FileFaults.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zt {

namespace {

int Fd(std::intptr_t handle) {
  return static_cast<int>(handle);
}

// Locks belong to the open file description where the system allows it, so two handles of
// one process exclude each other as they do on Windows and closing one keeps the other's.
#if defined(F_OFD_SETLK)
const int kSetLock = F_OFD_SETLK;
#else
const int kSetLock = F_SETLK;
#endif

bool SetLock(int fd, short type, std::uint64_t offset, std::uint64_t length) {
  struct flock lock;
  std::memset(&lock, 0, sizeof lock);
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = static_cast<off_t>(offset);
  lock.l_len = static_cast<off_t>(length);
  int result;
  do {
    result = fcntl(fd, kSetLock, &lock);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

// The bytes written before a failure, or -1 with *error set.
std::int64_t PutBytes(int fd, std::uint64_t offset, const char* in, std::size_t count, int* error) {
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = pwrite(fd, in + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      *error = n < 0 ? errno : EIO;
      return -1;
    }
    done += static_cast<std::size_t>(n);
  }
  return static_cast<std::int64_t>(done);
}

bool SyncDirectoryOf(const char* path) {
  std::string dir(path);
  std::string::size_type slash = dir.rfind('/');
  dir = slash == std::string::npos ? std::string(".") : dir.substr(0, slash + 1);
  int fd = open(dir.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  bool ok = fsync(fd) == 0;
  close(fd);
  return ok;
}

} // namespace

bool File::Open(const char* path, Mode mode) {
  Close();
  if (FileCallFails("open", &m_error))
    return false;
  int fd = open(path, (mode == Mode::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC);
  if (fd < 0) {
    m_error = errno;
    return false;
  }
  m_handle = fd;
  m_writable = mode == Mode::ReadWrite;
  return true;
}

bool File::Create(const char* path) {
  Close();
  if (FileCallFails("create", &m_error))
    return false;
  int fd = open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    m_error = errno;
    return false;
  }
  m_handle = fd;
  m_writable = true;
  return true;
}

void File::Close() {
  if (m_handle >= 0)
    close(Fd(m_handle));
  m_handle = -1;
}

bool File::IsOpen() const {
  return m_handle >= 0;
}

std::int64_t File::ReadAt(std::uint64_t offset, void* buffer, std::size_t count) {
  if (FileCallFails("read", &m_error))
    return -1;
  char* out = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = pread(Fd(m_handle), out + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      m_error = errno;
      return -1;
    }
    if (n == 0)
      break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<std::int64_t>(done);
}

std::int64_t File::WriteAt(std::uint64_t offset, const void* buffer, std::size_t count) {
  const char* in = static_cast<const char*>(buffer);
  bool tear = false;
  if (FileCallFails("write", &m_error, &tear)) {
    int ignored;
    if (tear)
      PutBytes(Fd(m_handle), offset, in, count / 2, &ignored);
    return -1;
  }
  return PutBytes(Fd(m_handle), offset, in, count, &m_error);
}

std::int64_t File::Size() {
  if (FileCallFails("size", &m_error))
    return -1;
  struct stat st;
  if (fstat(Fd(m_handle), &st) != 0) {
    m_error = errno;
    return -1;
  }
  return static_cast<std::int64_t>(st.st_size);
}

bool File::Truncate(std::uint64_t size) {
  if (FileCallFails("truncate", &m_error))
    return false;
  if (ftruncate(Fd(m_handle), static_cast<off_t>(size)) != 0) {
    m_error = errno;
    return false;
  }
  return true;
}

bool File::Flush() {
  if (FileCallFails("flush", &m_error))
    return false;
  if (fsync(Fd(m_handle)) != 0) {
    m_error = errno;
    return false;
  }
  return true;
}

bool File::TryLock(std::uint64_t offset, std::uint64_t length) {
  if (FileCallFails("lock", &m_error))
    return false;
  // A handle opened for reading can only take a shared lock; it still keeps writers out.
  if (!SetLock(Fd(m_handle), m_writable ? F_WRLCK : F_RDLCK, offset, length)) {
    m_error = errno;
    return false;
  }
  return true;
}

bool File::Unlock(std::uint64_t offset, std::uint64_t length) {
  if (FileCallFails("unlock", &m_error))
    return false;
  if (!SetLock(Fd(m_handle), F_UNLCK, offset, length)) {
    m_error = errno;
    return false;
  }
  return true;
}

bool FileExists(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

bool FileMarkedReadOnly(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
}

bool RemoveFile(const char* path, int* error) {
  int injected;
  if (FileCallFails("delete", &injected)) {
    if (error)
      *error = injected;
    return false;
  }
  if (unlink(path) == 0)
    return true;
  if (error)
    *error = errno;
  return false;
}

bool MoveFileOver(const char* source, const char* target, int* error) {
  int injected;
  if (FileCallFails("move", &injected)) {
    if (error)
      *error = injected;
    return false;
  }
  // The data must be on the disk before the name points at it, and the directory entry after.
  int fd = open(source, O_RDONLY | O_CLOEXEC);
  if (fd < 0 || fsync(fd) != 0 || rename(source, target) != 0) {
    if (error)
      *error = errno;
    if (fd >= 0)
      close(fd);
    return false;
  }
  close(fd);
  if (!SyncDirectoryOf(target)) {
    if (error)
      *error = errno;
    return false;
  }
  return true;
}

int FileFaultCode(FileFault fault) {
  switch (fault) {
  case FileFault::DiskFull:
    return ENOSPC;
  case FileFault::AccessDenied:
    return EACCES;
  case FileFault::SharingViolation:
    return EBUSY; // the nearest thing: POSIX does not refuse a file another process has open
  case FileFault::IoError:
    break;
  }
  return EIO;
}

int AccessDeniedError() {
  return EACCES;
}

std::string ErrorText(int code) {
  return std::strerror(code);
}

} // namespace zt
