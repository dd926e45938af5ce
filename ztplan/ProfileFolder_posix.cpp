// ProfileFolder_posix.cpp - no Windows folder here: the working directory.
#include "ztplan/ProfileFolder.h"

std::string DefaultProfileFolder() {
  return std::string();
}
