// WordScan.h - scans over a field's stored bytes eight at a time, for the reads that every
// field of every record goes through. Each gives exactly what its plain byte-by-byte rule
// gives; they only avoid branching on every byte. Bytes are read only inside the given range.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zt {
namespace dbf {

// Length of text[0, n) without its trailing blanks.
std::size_t WithoutTrailingBlanks(const char* text, std::size_t n);

// Copies text[0, n) into out up to its first NUL byte, terminates it and returns the length
// copied; out has room for n + 1 bytes.
std::size_t CopyUpToNul(const char* text, std::size_t n, char* out);

} // namespace dbf
} // namespace zt
