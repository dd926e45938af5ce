// AssignmentOnlyClasses.cpp - the exported classes of which the library holds only the
// assignment (and, for two of them, one further member).
#include "lib/CCommandLine.h"
#include "lib/CDBRelation.h"
#include "lib/CDde.h"
#include "lib/CFileStat.h"
#include "lib/CLauncher.h"
#include "lib/CModem.h"
#include "lib/CProcess.h"
#include "lib/CResStrings.h"
#include "lib/CUserProfile.h"

#if defined(_WIN32) && !defined(_WIN64)
// These checks run only on 32-bit Windows, where int and pointer are 4 bytes each. A member added
// to any of these classes changes its size and fails the build there.
static_assert(sizeof(CLauncher) == 16, "four 32-bit members");
static_assert(sizeof(CUserProfile) == 4, "one 32-bit member");
static_assert(sizeof(CCommandLine) == 8, "two 32-bit members");
#endif

// A defaulted assignment copies each member in declaration order. Defining it here places the
// function in the library.
CLauncher& CLauncher::operator=(const CLauncher& other) = default;
CUserProfile& CUserProfile::operator=(const CUserProfile& other) = default;
CCommandLine& CCommandLine::operator=(const CCommandLine& other) = default;

// The constructor sets m_word0 to 0 and nothing else.
CResStrings::CResStrings() : m_word0(0) {}
CResStrings& CResStrings::operator=(const CResStrings& other) = default;

CDde& CDde::operator=(const CDde&) = default;
CModem& CModem::operator=(const CModem&) = default;
CDBRelation& CDBRelation::operator=(const CDBRelation&) = default;
CProcess& CProcess::operator=(const CProcess&) = default;

CFileStat& CFileStat::operator=(const CFileStat& other) = default;
// Returns the member array itself, so the caller can write into the stored name, and the pointer
// lives only as long as the object.
char* CFileStat::Filename() {
  return m_filename;
}
