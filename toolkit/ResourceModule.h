// ResourceModule.h - the one place that knows where texts, dialog layouts and icons come from.
#pragma once
#include <windows.h>

// The language library when one was loaded at start-up, else the executable.
HINSTANCE ResourceModule();

// Makes `module` the source of texts and layouts; null goes back to the executable.
void SetResourceModule(HINSTANCE module);

// The module that holds resource `id` of `type`: the language library when it has it, else the
// executable, so a library without an icon or a layout still gets the built-in one.
HINSTANCE FindResourceModule(UINT id, LPCSTR type);

// Icon `id` from the module that holds it (FindResourceModule), in the system's large size.
HICON LoadIconResource(UINT id);
