// Export of the character files: per character a folder with a PNG a frame,
// "character.txt" (what import takes back) and a sheet per animation and
// direction with its steps in order and the striking ones marked.
#include <algorithm>
#include <cstdio>

#include "cli/dalmuri-data/character_files.h"
#include "cli/dalmuri-data/character_folder.h"
#include "cli/dalmuri-data/export.h"
#include "cli/dalmuri-data/recognise.h"
#include "common/bytes.h"
#include "common/format.h"
#include "sprites/animation_os1.h"

namespace {

// Columns left in the background index after each step, the last one included, so a sheet's width
// is the sum of the frame widths plus 2 a step.
constexpr int kSheetGap = 2;
// Height of the bar under a striking step. One more row, left empty, parts the bar from the
// tallest frame: with frames up to 50 rows the sheet has 54, row 50 blank and rows 51 to 53 for
// bars.
constexpr int kMarkRows = 3;

// The palette entry nearest pure red marks the striking steps.
uint8_t StrikeColour(const uint8_t (&rgb)[768]) {
  // The start value is above the largest possible distance, 3 * 255 * 255 = 195075, so entry 1 is
  // taken at first. Entry 0 is not considered, and among equally near entries the lowest index
  // wins.
  int best = 0, bestDistance = 1 << 30;
  for (int i = 1; i < 256; ++i) {
    const int r = 255 - rgb[3 * i], g = rgb[3 * i + 1], b = rgb[3 * i + 2];
    if (r * r + g * g + b * b < bestDistance) bestDistance = r * r + g * g + b * b, best = i;
  }
  return static_cast<uint8_t>(best);
}

// The steps side by side, tops aligned, a bar under each striking step.
bool WriteSheet(Export& e, const std::string& name, const std::vector<AnimationStepData>& steps,
                const std::vector<FramePicture>& frames) {
  // The sheet is measured before it is allocated. A frame used by two steps counts twice, as it is
  // also drawn twice.
  int width = 0, height = 0;
  for (const AnimationStepData& s : steps) {
    width += frames[s.frame].width + kSheetGap;
    height = std::max(height, frames[s.frame].height);
  }
  const int sheetHeight = height + kMarkRows + 1;
  std::vector<uint8_t> sheet(static_cast<size_t>(width) * sheetHeight, e.transparent);
  const uint8_t mark = StrikeColour(e.palette);
  int x = 0;
  for (const AnimationStepData& s : steps) {
    const FramePicture& f = frames[s.frame];
    // Copied row by row because the frame and the sheet have different row lengths. Rows below a
    // shorter frame keep the background.
    for (int row = 0; row < f.height; ++row)
      std::copy_n(f.pixels.begin() + static_cast<size_t>(row) * f.width, f.width,
                  sheet.begin() + static_cast<size_t>(row) * width + x);
    // The bar spans the frame but not the gap, so the bars of neighbouring striking steps stay
    // apart.
    if (s.strike)
      for (int row = height + 1; row < sheetHeight; ++row)
        std::fill_n(sheet.begin() + static_cast<size_t>(row) * width + x, f.width, mark);
    x += f.width + kSheetGap;
  }
  return WritePicture(e, name, width, sheetHeight, sheet.data());
}

bool ExportCharacter(Export& e, const CharacterFilesRead& files, const std::vector<uint8_t>& actions, int charId) {
  const CharacterData c = ReadCharacterData(files, charId);
  const std::string dir = Format("char%03d/", charId);
  CharacterFolder folder;
  for (int d = 0; d < kDirections; ++d) {
    const DirectionData& data = c.directions[d];
    std::vector<FramePicture> pictures;
    // `pictures` must hold all frames of the direction, in file order, before the animations are
    // handled: WriteSheet looks them up by the step's frame number.
    for (size_t f = 0; f < data.frames.size(); ++f) {
      const CharacterFrameData& fr = data.frames[f];
      const std::string name = Format("d%d_f%03zu.png", d, f);
      if (!WriteFrame(e, dir + name, fr.runs.data(), fr.width, fr.height)) return false;
      pictures.push_back(ExpandFrame(fr.runs.data(), fr.width, fr.height, e.transparent));
      folder.frames[d].push_back({name, fr.xOffset, fr.yOffset});
    }
    folder.animations[d].resize(data.animations.size());
    for (size_t a = 0; a < data.animations.size(); ++a) {
      for (const AnimationStepData& s : data.animations[a]) folder.animations[d][a].push_back({s.frame, s.strike});
      // An empty animation gets no sheet, but keeps its place in the description, so the numbers
      // of those after it do not shift.
      if (!data.animations[a].empty() &&
          !WriteSheet(e, dir + Format("sheet_d%d_a%02zu.png", d, a), data.animations[a], pictures))
        return false;
    }
  }
  // The first offset in the file is also where its index ends, at four bytes a character.
  // Character 5 needs bytes 20 to 23, so the first offset must be at least 24; otherwise the
  // character is exported without actions.
  if (actions.size() >= 4 && 4 * static_cast<size_t>(charId) + 4 <= LoadU32(actions.data())) {
    ByteReader in(actions, kCharacterDataFile);
    folder.actions = ReadCharacterActions(in, charId);
    folder.hasActions = true;
  }
  return WriteTextFile((e.outDir / dir / kCharacterDescription).string(), WriteCharacterDescription(charId, folder));
}

}  // namespace

bool ExportCharacters(Export& e, const InfoFile& file) {
  CharacterFilesRead files;
  OpenCharacterFiles(file.path, CharacterImagesPath(file.dataRoot), files);
  std::vector<uint8_t> actions;
  // The result is not tested: with nothing read, the size check in ExportCharacter leaves the
  // actions out.
  ReadHostFile(FindInFolder(file.dataRoot, kCharacterDataFile), actions);
  const std::vector<int>& wanted = e.characters.empty() ? files.charIds : e.characters;
  bool ok = true;
  // After the first failure the other characters are skipped, yet the loop runs out and the files
  // are still closed.
  for (int id : wanted) ok = ok && ExportCharacter(e, files, actions, id);
  CloseCharacterFiles();
  return ok;
}

bool ExportEditorPicture(Export& e, const InfoFile& file) {
  EditorPicture picture;
  ByteReader in(file.bytes, file.path);
  ReadEditorPicture(in, picture);
  for (int d = 0; d < kDirections; ++d) {
    const EditorPictureFrame& f = picture.directions[d];
    if (!WriteFrame(e, e.stem + Format("_d%d.png", d), f.runs.data(), static_cast<int>(f.width),
                    static_cast<int>(f.height)))
      return false;
  }
  return true;
}
