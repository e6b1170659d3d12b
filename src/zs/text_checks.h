#pragma once
// Warnings on the texts a script gives the dialogue box, from the rules by
// which the game lays them out: what the game would stop at, leave blank,
// overlap or cut is said before it runs.
#include <string>

struct SourcePoint;

// Text parameter `parameter` (0-based, among all parameters) of declared
// command `command`, written at `at`, with its bytes in CP949.
void CheckShownText(int command, int parameter, const std::string& text, const SourcePoint& at);
