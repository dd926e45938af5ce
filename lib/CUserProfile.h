// CUserProfile.h - of this class the library holds only the assignment; it shows one 32-bit member.
#pragma once

#include "ztapi.h"

class ZT_API CUserProfile {
public:
  CUserProfile& operator=(const CUserProfile& other); // member-by-member copy

  int m_word0;
};
