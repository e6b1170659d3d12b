#pragma once
// Takes the JSON summary of the game's state for tests and tools, once: the
// shutdown takes it before the map and the actors are released.
#include <string>

void TakeStateDump();
// Writes the summary taken (or takes it now); false when the file cannot
// be written.
bool WriteStateDump(const std::string& file);
// Writes the summary of this moment, whether or not one was taken.
bool WriteStateNow(const std::string& file);
// The hero's map position while a map is being played; false otherwise.
bool HeroPositionNow(int& x, int& y);
