// File.cpp - what the file layer's back ends share: ownership of the handle, reading a whole
// file.
#include "platform/File.h"

namespace zt {

File::~File() {
  Close();
}

File::File(File&& other) noexcept : m_handle(other.m_handle), m_error(other.m_error) {
  m_writable = other.m_writable;
  other.m_handle = -1;
}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    m_handle = other.m_handle;
    m_error = other.m_error;
    m_writable = other.m_writable;
    other.m_handle = -1;
  }
  return *this;
}

bool ReadWholeFile(const char* path, std::string& text) {
  text.clear();
  File file;
  if (!file.Open(path, File::Mode::Read))
    return false;
  // Read to the end as it is found, whatever size was announced. A failed read fails the whole:
  // part of a plan must never pass for all of it.
  char chunk[16384];
  std::uint64_t offset = 0;
  std::int64_t n;
  while ((n = file.ReadAt(offset, chunk, sizeof chunk)) > 0) {
    text.append(chunk, static_cast<std::size_t>(n));
    offset += static_cast<std::uint64_t>(n);
  }
  if (n < 0) {
    text.clear();
    return false;
  }
  return true;
}

} // namespace zt
