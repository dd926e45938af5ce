// FieldSplitter.h - splitting a plan line into its fields, in place.
#pragma once

// Each call skips the separators in front of the next field and ends that field at the next
// of the given separators. A missing field is "".
class FieldSplitter {
public:
  explicit FieldSplitter(char* line) : m_rest(line) {}
  const char* Next(const char* separators);

private:
  char* m_rest;
};
