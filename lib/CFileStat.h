// CFileStat.h - of this class the library holds only Filename and the assignment; the file name
// is the object's first member.
#pragma once

#include "ztapi.h"

class ZT_API CFileStat {
public:
  CFileStat& operator=(const CFileStat& other); // member-by-member copy
  char* Filename();                             // the start of the object: m_filename

  char m_filename[260]; // MAX_PATH characters with the terminator
};
