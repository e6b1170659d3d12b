/*
 * Turns a character number into a picture path, reads that file whole and takes the directions
 * from it one after another, each a header of five 32-bit numbers followed by its row runs.
 */
#include "sprites/animation_os1.h"

#include <string>

#include "common/bytes.h"
#include "common/files.h"
#include "common/korean.h"
#include "common/paths.h"
#include "sprites/draw.h"
#include "text/requests.h"

namespace {

constexpr int kEditorPictureSplit = 400;

void ReadDirection(ByteReader& in, int dir, EditorPictureFrame& f) {
  f.width = in.U32();
  f.height = in.U32();
  f.xOffset = in.U32();
  f.yOffset = in.U32();
  const uint32_t size = in.U32();
  // The size is checked before the bytes are taken, and the height before it is cast to int.
  // Measuring the runs then makes sure that all rows end within the bytes copied.
  if (size > in.Remaining()) in.Fail("direction %d: %u bytes of rows run past the end of the file", dir, size);
  const uint8_t* runs = in.Bytes(size);
  RowRunsExtent extent;
  if (f.height > 32767 || !MeasureRowRuns(runs, size, static_cast<int>(f.height), extent))
    in.Fail("direction %d: %u rows do not fit in %u bytes", dir, f.height, size);
  f.runs.assign(runs, runs + size);
}

}  // namespace

void EditorPicturePath(int charId, char (&out)[260]) {
  // 400 itself still takes the plain name: 400 gives "400.os1", 401 gives "map\4018.os1".
  if (charId > kEditorPictureSplit)
    LocalPathF(out, ".\\CD\\CD_CHAR\\", "map\\%03d8.os1", charId);
  else
    LocalPathF(out, ".\\CD\\CD_CHAR\\", "%03d.os1", charId);
}

bool LoadEditorPicture(int charId, EditorPicture& out) {
  PathBuffer path;
  EditorPicturePath(charId, path);
  std::vector<uint8_t> bytes;
  if (!ReadWholeIfExists(path, bytes)) {
    Hangul(100, 100, 255, 0, K("캐릭터 %03d 가 없읍니다."), charId);
    return false;
  }
  ByteReader in(bytes, path);
  ReadEditorPicture(in, out);
  return true;
}

void ReadEditorPicture(ByteReader& in, EditorPicture& out) {
  for (int d = 0; d < kDirections; ++d) ReadDirection(in, d, out.directions[d]);
}
