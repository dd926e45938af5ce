// ToolDirectories.h - the alarm-group and alarm-key directories for ztplan, read from the
// telephone system's tables as the editor reads them (ztaconf.ini, ztalarm.ini, CDatabase).
#pragma once

#include <string>

#include "plan/PlanReader.h"

// Reads both directories with the profile files of `folder` ("" for the working directory).
// False, with a message naming the table, when a table cannot be opened.
bool LoadToolDirectories(const std::string& folder, std::string& error);

// Names of the numbers the directories list (null for a number not listed).
NameLookup GroupLookup();
NameLookup KeyLookup();
