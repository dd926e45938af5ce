// Text.h - texts from the string table of the active resource module.
#pragma once
#include <string>
#include <vector>

// The text of string `id`; empty when the active module has no such string.
std::string LoadText(unsigned id);

// The texts of strings `first` to `last`, in order: the days of a week, the months of a year.
std::vector<std::string> LoadTexts(unsigned first, unsigned last);

// `text` with every "%1" replaced by `arg`.
std::string ReplaceArgument(const std::string& text, const std::string& arg);

// The text of string `id` with every "%1" replaced by `arg`.
std::string FormatText(unsigned id, const std::string& arg);
