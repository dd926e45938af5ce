// ProfileFolder.h - where the profile files are when no folder is named: the Windows folder,
// as the editor's bare names resolve; elsewhere the working directory.
#pragma once

#include <string>

// The folder with a trailing separator, or "" for the working directory.
std::string DefaultProfileFolder();
