// BinaryOutput_posix.cpp - POSIX streams never translate line ends.
#include "ztplan/BinaryOutput.h"

void UseBinaryOutput() {}
