// CommandTable.cpp - the list of ztplan's commands; a new command adds its line here.
#include "ztplan/Commands.h"

const std::vector<const Command*>& Commands() {
  static const std::vector<const Command*> commands = {
      &kShowCommand,      &kCheckCommand,     &kAtCommand,     &kRewriteCommand,
      &kImportIcsCommand, &kExportIcsCommand, &kRenderCommand,
  };
  return commands;
}
