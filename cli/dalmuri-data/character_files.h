#pragma once
// The character animation files of a data tree as the game reads them
// ("all.ifo" in the tree's root, "all.img" in CDCHAR), turned back into the
// writer's records so that the tools can show, export and rewrite them.
#include <memory>
#include <string>
#include <vector>

#include "formats/character_animations.h"
#include "sprites/animation_sets.h"

struct CharacterFilesRead {
  std::string infoPath;
  std::string imagesPath;  // empty when the tree has no "all.img"
  std::vector<uint8_t> info;
  std::vector<int> charIds;  // the characters the index holds, in the order of their tables in the file
};

// Reads the index (and opens "all.img" for the game's frame reader); a
// missing index or a damaged one is a FatalError naming it.
void OpenCharacterFiles(const std::string& infoPath, const std::string& imagesPath, CharacterFilesRead& out);
void CloseCharacterFiles();
// The paths of both files in the tree at `root`.
std::string AnimationIndexPath(const std::string& root);
std::string CharacterImagesPath(const std::string& root);

// One character's tables through the game's reader (no fix-ups), frames
// left unloaded.
std::unique_ptr<AnimationSet> ReadCharacterSet(const CharacterFilesRead& files, int charId);
// The same with every frame's rows fetched by the game's frame reader, as
// the writer's records: trailing empty animations of a direction dropped.
CharacterData ReadCharacterData(const CharacterFilesRead& files, int charId);
