// CLauncher.h - of this class the library holds only the assignment; it shows four 32-bit members.
#pragma once

#include "ztapi.h"

class ZT_API CLauncher {
public:
  CLauncher& operator=(const CLauncher& other); // member-by-member copy

  int m_word0;
  int m_word1;
  int m_word2;
  int m_word3;
};
