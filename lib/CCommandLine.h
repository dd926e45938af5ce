// CCommandLine.h - of this class the library holds only the assignment; it shows two 32-bit
// members, the same shape as CDosFile.
#pragma once

#include "ztapi.h"

class ZT_API CCommandLine {
public:
  CCommandLine& operator=(const CCommandLine& other); // member-by-member copy

  int m_word0;
  int m_word1;
};
