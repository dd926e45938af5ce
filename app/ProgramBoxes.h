// ProgramBoxes.h - the program's side of its message boxes: captions loaded once, and the
// boxes of the toolkit and of the table layer on the toolkit's presenter.
#pragma once

// Loads errorCaption and confirmCaption from the string table in use; every box of the program
// takes its caption from them.
void LoadCaptions();

// LoadCaptions, the toolkit's integer message, and the table layer's error reports sent to the
// presenter. The start-up calls it once the language is chosen.
void SetUpProgramBoxes();
