// Text.h - texts from the string table of the active resource module.
#pragma once
#include <string>

// The text of string `id`; empty when the active module has no such string.
std::string LoadText(unsigned id);

// `text` with every "%1" replaced by `arg`.
std::string ReplaceArgument(const std::string& text, const std::string& arg);

// The text of string `id` with every "%1" replaced by `arg`.
std::string FormatText(unsigned id, const std::string& arg);
