// ProgramBoxes.h - the program's side of its message boxes: captions loaded once, and the
// boxes of the toolkit and of the table layer on the toolkit's presenter.
#pragma once

// Loads errorCaption and confirmCaption from the string table in use, gives the toolkit its
// integer message, and sends the table layer's error reports to the presenter. The start-up
// calls it once the language is chosen.
void SetUpProgramBoxes();
