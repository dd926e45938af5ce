// EditingState.h - what the entry commands share with the two entry dialogs while one of them
// runs, held by one object so that tests can reset it.
#pragma once

struct EditingState {
  int addMode;     // 1 while a dialog runs for Add, 0 while it runs for Edit
  int currentSlot; // Edit: the selected row, which the dialog turns into its slot; Delete: the
                   // slot; -1 when no row was selected
  int entryStored; // set by a dialog each time it stores an entry into the model
  int alarmChoice; // the main window's start kind when Add or Edit began: 0 alarm group,
                   // 1 alarm key, 2 offset, -1 none chosen (treated like 2)
};

// The one editing state of the process, under the names the rest of the program uses.
inline EditingState editingState{0, -1, 0, -1};
inline auto& addMode = editingState.addMode;
inline auto& currentSlot = editingState.currentSlot;
inline auto& entryStored = editingState.entryStored;
inline auto& alarmChoice = editingState.alarmChoice;

// Back to the state at program start.
inline void ResetEditingState() {
  editingState = EditingState{0, -1, 0, -1};
}
