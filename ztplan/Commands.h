// Commands.h - the commands of ztplan, one file each; CommandTable.cpp lists them.
#pragma once

#include "ztplan/Command.h"

extern const Command kShowCommand;
extern const Command kCheckCommand;
extern const Command kAtCommand;
extern const Command kRewriteCommand;
extern const Command kImportIcsCommand;
extern const Command kExportIcsCommand;
extern const Command kRenderCommand;
