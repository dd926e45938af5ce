// CLogFile.h - a log file: a CDosFile under a name of its own, with nothing added.
#pragma once

#include "CDosFile.h"
#include "ztapi.h"

class ZT_API CLogFile : public CDosFile {
public:
  explicit CLogFile(const char* path = nullptr);
  ~CLogFile();
  CLogFile& operator=(const CLogFile& other);
};
