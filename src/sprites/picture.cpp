#include "sprites/picture.h"

#include "common/files.h"
#include "common/paths.h"
#include "video/palette.h"
#include "video/spans.h"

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

PictureSize ReadPcxHeader(ByteReader& in, size_t capacity) {
  in.Seek(4);
  int xmin = in.I16(), ymin = in.I16(), xmax = in.I16(), ymax = in.I16();
  PictureSize size{xmax - xmin + 1, ymax - ymin + 1};
  if (size.width <= 0 || size.height <= 0 ||
      static_cast<size_t>(size.width) * static_cast<size_t>(size.height) > capacity)
    in.Fail("picture size %d x %d does not fit (at most %zu pixels)", size.width, size.height, capacity);
  in.Seek(kPcxHeaderSize);
  return size;
}

PictureSize ReadPicture(ByteReader& in, uint8_t* dest, size_t capacity, uint8_t* rgb768) {
  PictureSize size = ReadPcxHeader(in, capacity);
  DecodePcxRows(size.width, size.height, dest, in);
  in.Skip(1);  // palette marker
  in.Read(rgb768, 768);
  return size;
}

void LoadPicture(const char* fileName) {
  PathBuffer path;
  DataPath(path, kDirCdData, fileName);
  std::vector<uint8_t> bytes = ReadWholeChecked(path);
  ByteReader in(bytes, path);
  ReadPicture(in, g_backgroundImage, kBackgroundImageSize, g_palette.working);
}
