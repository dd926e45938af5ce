// CResStrings.h - of this class the library holds only the default constructor, which clears
// its first member (a 32-bit value), and the assignment.
#pragma once

#include "ztapi.h"

class ZT_API CResStrings {
public:
  CResStrings();
  CResStrings& operator=(const CResStrings& other); // member-by-member copy

  int m_word0;
};
