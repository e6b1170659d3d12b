#pragma once
// The part of the game's start-up a map load needs, for the tools that load
// maps without running the game: spans, the background image, the system
// palette, the frame arena and the character files of the tree at `root`.
#include <string>

void PrepareMapLoading(const std::string& root);
void ReleaseMapLoading();
