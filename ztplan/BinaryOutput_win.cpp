// BinaryOutput_win.cpp - the C runtime's standard output in binary mode.
#include "ztplan/BinaryOutput.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>

void UseBinaryOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
}
