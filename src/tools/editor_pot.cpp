// The editor's tables from the binary POT of the current map and phase, and
// both POT forms written back from them.
#include <cstdio>
#include <filesystem>

#include "common/files.h"
#include "common/format.h"
#include "common/paths.h"
#include "common/variables.h"
#include "map/map.h"
#include "mapdata/pot.h"
#include "platform/platform.h"
#include "text/requests.h"
#include "tools/editor.h"

namespace {

// The host path, as messages name it too.
std::string PotPath(const char* format) {
  PathBuffer path;
  LocalPathF(path, ".\\POT\\", format, g_map.mapNumber, MapPhase(g_map.mapNumber));
  return ResolvePath(path);
}

// Said on the message line and on stderr, where a game maker looks.
void Report(const std::string& text) {
  std::fprintf(stderr, "editor: %s\n", text.c_str());
  SetMessage("%s", text.c_str());
}

void TakePlacements(const PotData& pot) {
  EditorState& e = g_editor;
  e.placementCount = 1;
  for (const CharacterPlacement& p : pot.placements) {
    CharacterPlacement& slot = e.placements[e.placementCount];
    slot = p;
    if (slot.dir > 7) slot.dir = 7;
    EditorPicture picture;
    LoadCharacterPictures(slot.charId, picture);
    e.pictures[e.placementCount] = picture.directions[slot.dir];
    ++e.placementCount;
  }
  e.loadedCount = e.placementCount;
  e.focus = 0;
  e.action = kEditNone;
  if (e.placementCount > 1) e.currentCharacter = e.placements[1].charId;
}

void TakeBoxes(const PotData& pot) {
  EditorState& e = g_editor;
  e.boxCount = 0;
  for (const EventBox& box : pot.events) e.boxes[e.boxCount++] = box;
  e.boxFocus = 0;
}

// The tables as a POT: what the file had that the editor does not edit
// comes from the map, placements added since reading are of type 0.
PotData EditorPot() {
  const EditorState& e = g_editor;
  PotData pot;
  pot.mapFileName = Format("m%03d.map", g_map.mapNumber);
  pot.colourCycling = g_map.colourCycling;
  for (int i = 1; i < e.placementCount; ++i) {
    CharacterPlacement p = e.placements[i];
    if (i >= e.loadedCount) p.invisible = 0;
    pot.placements.push_back(p);
  }
  for (int i = 0; i < e.boxCount; ++i) pot.events.push_back(e.boxes[i]);
  DerivePassers(pot);
  return pot;
}

// A new map's folder is made on its first write.
bool WriteWhole(const std::string& file, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  std::string error;
  if (platform::ReplaceFileWhole(file, bytes, error)) return true;
  Report(file + ": not written: " + error);
  return false;
}

}  // namespace

std::string EditorBinaryPotPath() { return PotPath("\\BN%03d%03d.po_"); }
std::string EditorTextPotPath() { return PotPath("\\Bn%03d%03d.pot"); }

void ReadEditorPot() {
  EditorState& e = g_editor;
  e.loadedMap = g_map.mapNumber;
  e.loadedPhase = MapPhase(g_map.mapNumber);
  const bool placements = e.placementCount == kNotLoaded, boxes = e.boxCount == kNotLoaded;
  PotData pot;
  const std::string path = EditorBinaryPotPath();
  std::vector<uint8_t> bytes;
  if (!ReadWholeIfExists(path.c_str(), bytes)) {
    Report(path + ": no such file; the editor starts with no placements and no event boxes");
  } else if (std::string problem = BinaryPotProblem(bytes, kEditorPlacements - 1, kEditorEventBoxes);
             !problem.empty()) {
    Report(path + ": " + problem + "; the editor starts with no placements and no event boxes");
  } else {
    ByteReader in(bytes, path);
    pot = DecodeBinaryPot(in);
    g_map.colourCycling = pot.colourCycling;
    g_map.passers = pot.passers;
  }
  if (placements) TakePlacements(pot);
  if (boxes) TakeBoxes(pot);
}

void WriteEditorPot() {
  if (g_editor.placementCount == kNotLoaded || g_editor.boxCount == kNotLoaded) ReadEditorPot();
  PotData pot = EditorPot();
  const std::string textPath = EditorTextPotPath();
  std::vector<uint8_t> old;
  PotData previous;
  std::string error;
  if (ReadWholeIfExists(textPath.c_str(), old) &&
      DecodeTextPot(std::string(old.begin(), old.end()), textPath, previous, error))
    pot.objects = previous.objects;
  pot.hasFlags = true;
  const std::string text = EncodeTextPot(pot);
  const std::string binaryPath = EditorBinaryPotPath();
  // Each file on its own: one that cannot be written leaves the other be.
  const bool textWritten = WriteWhole(textPath, std::vector<uint8_t>(text.begin(), text.end()));
  const bool binaryWritten = WriteWhole(binaryPath, EncodeBinaryPot(pot));
  if (textWritten && binaryWritten) Report(textPath + " and " + binaryPath + " written");
}
