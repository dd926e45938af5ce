// CModem.h - of this class the library holds only the assignment, a member-by-member copy.
#pragma once

#include "ztapi.h"

class ZT_API CModem {
public:
  CModem& operator=(const CModem& other);
};
