// BinaryOutput.h - standard output without line-end translation, so that ztplan prints the
// same bytes on every platform (a calendar's CR LF stays CR LF).
#pragma once

void UseBinaryOutput();
