// ToolkitTexts.h - string-table ids of the texts the toolkit itself shows.
#pragma once

// "Please enter an integer." under the caption "Error !" (ids 187 and 104 of the string table).
constexpr unsigned kIntegerMessageText = 187;
constexpr unsigned kIntegerMessageCaption = 104;
