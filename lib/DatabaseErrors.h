// DatabaseErrors.h - where CDatabase reports the table library's failures, and the library's
// process-wide context, whose last-failure words say why an Open failed.
#pragma once

#include "lib/ztapi.h"

namespace zt {
namespace dbf {
struct Context;
}
} // namespace zt

// Shows one failure; text is the qualified operation name, such as "CDatabase::Go". The
// default shows a warning box with the caption "Error", owned by the active window (on other
// systems it writes the caption and text to standard error).
typedef void (*DatabaseErrorReporter)(const char* text);

// Installs a reporter (null restores the default) and returns the one it replaces.
ZT_API DatabaseErrorReporter SetDatabaseErrorReporter(DatabaseErrorReporter reporter);

// The context every CDatabase hands to the table library; set up by the first CDatabase.
ZT_API zt::dbf::Context* DatabaseLibraryContext();
