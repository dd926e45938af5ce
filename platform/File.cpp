// File.cpp - what the file layer's back ends share: ownership of the handle.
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

} // namespace zt
