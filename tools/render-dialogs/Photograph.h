// Photograph.h - shows a real dialog of the program for render-dialogs.sh to photograph.
#pragma once
#include "toolkit/Dialog.h"

// Runs `dialog` modally; once it is painted prints "VIEW name left top right bottom", waits for
// a line on standard input and closes it.
void Photograph(const char* name, Dialog& dialog);

// Loads the language library `path` (null: the built-in texts) as the source of texts and
// layouts; false, with a message, when it cannot be loaded.
bool UseLanguage(const char* path);
