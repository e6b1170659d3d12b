#pragma once
// The editor's single pictures of a character (".os1"): one standing frame
// per direction, shown where the character is placed on the map.
#include <cstdint>
#include <vector>

#include "sprites/animation_sets.h"

struct EditorPictureFrame {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t xOffset = 0;
  uint32_t yOffset = 0;
  std::vector<uint8_t> runs;  // `height` rows of row runs
};

struct EditorPicture {
  EditorPictureFrame directions[kDirections];
};

// The picture's path: ".\CD\CD_CHAR\%03d.os1", or ".\CD\CD_CHAR\map\%03d8.os1"
// for numbers above 400.
void EditorPicturePath(int charId, char (&out)[260]);
// Reads the picture; when the file is missing, shows "캐릭터 %03d 가 없읍니다."
// at (100, 100) and returns false. A damaged file is fatal.
bool LoadEditorPicture(int charId, EditorPicture& out);
// The eight directions from bytes already read (the reader names the file).
void ReadEditorPicture(ByteReader& in, EditorPicture& out);
