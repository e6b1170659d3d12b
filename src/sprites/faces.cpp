#include "sprites/faces.h"

#include <algorithm>
#include <vector>

#include "common/fatal.h"
#include "common/files.h"
#include "common/paths.h"
#include "sprites/sprite_bank.h"
#include "video/spans.h"

FaceState g_faces;

// The last frame's chains may still draw the old portrait (a fade composes
// them again): they let go of it before it is freed.
void FreeFacePortrait() {
  if (g_faces.portrait) ForgetSpanSources(g_faces.portrait, g_faces.portrait + g_faces.portraitSize);
  FreeChecked(g_faces.portrait);
  g_faces.portraitSize = 0;
}

void ReadFacePortrait(ByteReader& in, int n) {
  FreeFacePortrait();
  const int count = in.U16();
  if (count > kBankFrames) FatalError("too many file[ LoadSystemSprite]");
  if (n < 0 || n >= count) return;
  in.Skip(4 * static_cast<size_t>(count));
  for (int i = 0; i < n; ++i) in.Skip(in.U32());
  const uint32_t size = in.U32();
  const uint8_t* bytes = in.Bytes(size);
  CheckFrame(in, n, bytes, size);
  AllocChecked(g_faces.portrait, size);
  g_faces.portraitSize = size;
  std::copy(bytes, bytes + size, g_faces.portrait);
}

void ShowFace(int n) {
  FreeFacePortrait();
  if (n == kNoFace) return;
  PathBuffer path;
  DataPath(path, kDirCdData, "GFace.dat");
  std::vector<uint8_t> bytes = ReadWholeChecked(path);
  ByteReader in(bytes, path);
  ReadFacePortrait(in, n);
}
