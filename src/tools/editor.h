#pragma once
// The map editor of game-making mode: its own tables of the current map's
// character placements and event boxes (read from the binary POT, written
// back on F2), and the three editor game states.
#include <cstdint>
#include <string>

#include "mapdata/records.h"
#include "sprites/animation_os1.h"

constexpr int kEditorPlacements = 34;  // entry 0 is the hero, never edited
constexpr int kEditorEventBoxes = 30;
constexpr int kNotLoaded = -1;
constexpr int kLastEditorCharacter = 400;
constexpr uint8_t kEditorColour = 255;
constexpr uint8_t kEnterMarkColour = 250;

enum EditAction : int { kEditNone = 0, kEditInsert = 1, kEditDelete = 2, kEditMove = 3 };

struct EditorState {
  // Placements: `placementCount` entries counting the hero's, kNotLoaded
  // until read; each with the picture of its character and direction.
  CharacterPlacement placements[kEditorPlacements] = {};
  EditorPictureFrame pictures[kEditorPlacements];
  int placementCount = kNotLoaded;
  int loadedCount = 0;  // the placements that came from the file, plus 1
  int currentCharacter = 0;
  int currentDirection = 0;
  EditorPicture current;  // the current character's pictures
  int focus = 0;          // a placement, 1 upward; at or past the count none
  int action = kEditNone;

  EventBox boxes[kEditorEventBoxes] = {};
  int boxCount = kNotLoaded;
  int boxFocus = 0;
  int cornerStep = 1;  // the corner the next left click sets
  EventBox building;   // the box whose corners are being clicked

  // The map and phase the tables were read from: another map's tables are
  // read again, never written into this map's files.
  int loadedMap = -1;
  int loadedPhase = -1;
  bool currentMissing = false;  // the current character has no ".os1" file
};
extern EditorState g_editor;

void ResetEditor();
// Marks both tables "not loaded" when the running map or its phase is no
// longer the one they were read from.
void ForgetTablesOfAnotherMap();

// The ".os1" pictures of a character; false (and no pictures) when it has
// none, which the overlay then says.
bool LoadCharacterPictures(int charId, EditorPicture& out);

// The mouse's point on the map.
int MouseMapX();
int MouseMapY();

// The host paths of the editor's files of the current map and phase:
// ".\POT\BNmmmppp.po_" and ".\POT\Bnmmmppp.pot".
std::string EditorBinaryPotPath();
std::string EditorTextPotPath();

// Fills both tables from the binary POT. A missing or damaged file leaves
// them empty (count 1 and 0) and says so on the message line and stderr.
void ReadEditorPot();
// Writes the text POT, then the binary POT, each whole or not at all. The
// text keeps the "#[OBJECT]" section of the file it replaces, so that the
// bundle packed from it keeps the map's objects.
void WriteEditorPot();

// The editor states: each runs one frame and returns the next game state.
int32_t EditCharacters();
int32_t EditEventBoxes();
int32_t EditMapObjects();

// Both editors: the arrow keys move the camera 5 pixels a frame, kept on
// the map.
void ScrollEditorCamera();
// The overlay both editors draw after composing: the focus frame, the debug
// lines with the 1 key's flag, the current character and the delete mode.
void DrawEditorOverlay();
// Labels of boxes and lines are many: they take only the text lines that
// the overlay's own lines leave free.
constexpr int kOverlayLines = 3;
bool RoomForEditorLabel();
// The picture of a placement drawn at its position less the offsets.
void DrawPlacementPicture(const EditorPictureFrame& picture, int x, int y);
