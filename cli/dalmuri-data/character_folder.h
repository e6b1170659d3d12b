#pragma once
// A character as a folder a game maker draws in: one indexed PNG a frame
// and "character.txt", which says where each frame's foot point is, which
// frames each animation steps through (and which steps strike), and the
// character's action entries of "all.tx_". Lines, '#' starting a comment:
//   frame DIR FRAME FILE.png FOOTX FOOTY
//   anim DIR CODE STEP...        a STEP is FRAME, or FRAME:STRIKE when it strikes
//   action SLOT ANIM MOVEKIND AIRBORNE
//   special SLOT ANIM MOVEKIND AIRBORNE
#include <string>
#include <vector>

#include "mapdata/records.h"

constexpr const char* kCharacterDescription = "character.txt";

struct FolderFrame {
  std::string file;
  int footX = 0;
  int footY = 0;
};

struct CharacterFolder {
  std::vector<FolderFrame> frames[8];                   // by direction
  std::vector<std::vector<std::pair<int, int>>> animations[8];  // (frame, strike) steps by code
  bool hasActions = false;
  CharacterActions actions;
};

// False with "<file>:<line>: <problem>" for a line it cannot take.
bool ParseCharacterDescription(const std::string& text, const std::string& fileName, CharacterFolder& out,
                               std::string& error);
std::string WriteCharacterDescription(int charId, const CharacterFolder& folder);
