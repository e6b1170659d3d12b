#pragma once
#include <string>

// Writes the JSON summary of the game's state for tests and tools; false
// when the file cannot be written.
bool WriteStateDump(const std::string& file);
