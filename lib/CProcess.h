// CProcess.h - of this class the library holds only the assignment, a member-by-member copy.
#pragma once

#include "ztapi.h"

class ZT_API CProcess {
public:
  CProcess& operator=(const CProcess& other);
};
