#include "sprites/picture.h"

#include "common/files.h"
#include "common/paths.h"
#include "sprites/spans.h"
#include "video/palette.h"

void DecodePcxRows(int width, int height, uint8_t* dest, ByteReader& in) {
  const int lineLength = width + (width & 1);
  for (int row = 0; row < height; ++row) {
    uint8_t* out = dest + static_cast<size_t>(row) * width;
    int filled = 0;
    while (filled < lineLength) {
      uint8_t b = in.U8();
      int count = 1;
      if (b >= 0xC0) {
        count = b & 0x3F;
        b = in.U8();
      }
      // A repeat that runs past the row's end is cut there.
      for (; count > 0 && filled < lineLength; --count, ++filled)
        if (filled < width) out[filled] = b;
    }
  }
}

void LoadPicture(const char* fileName) {
  PathBuffer path;
  DataPath(path, kDirCdData, fileName);
  std::vector<uint8_t> bytes = ReadWholeChecked(path);
  ByteReader in(bytes, path);
  in.Skip(4);
  int xmin = in.I16(), ymin = in.I16(), xmax = in.I16(), ymax = in.I16();
  int width = xmax - xmin + 1, height = ymax - ymin + 1;
  if (width <= 0 || height <= 0 || static_cast<long>(width) * height > kBackgroundImageSize)
    in.Fail("picture size %d x %d does not fit the background image", width, height);
  in.Seek(128);
  DecodePcxRows(width, height, g_backgroundImage, in);
  in.Skip(1);  // palette marker
  in.Read(g_palette.working, 768);
}
