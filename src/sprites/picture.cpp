#include "sprites/picture.h"

#include <algorithm>
#include <cstring>

#include "common/files.h"
#include "common/paths.h"
#include "video/palette.h"
#include "video/spans.h"

// The run-length bytes are walked in place: literal pixels are stored as
// they are met, long repeats filled as one block. Data that ends inside a
// row fails as the reader does, at the offset where it ran out.
void DecodePcxRows(int width, int height, uint8_t* dest, ByteReader& in) {
  const int lineLength = width + (width & 1);
  const uint8_t* const start = in.Rest();
  const uint8_t* const end = start + in.Remaining();
  const uint8_t* p = start;
  auto failIfAtEnd = [&] {
    if (p < end) return;
    in.Skip(static_cast<size_t>(p - start));
    in.U8();  // fails: nothing is left
  };
  for (int row = 0; row < height; ++row) {
    uint8_t* out = dest + static_cast<size_t>(row) * width;
    int filled = 0;
    while (filled < lineLength) {
      failIfAtEnd();
      if (*p < 0xC0) {
        if (filled == width) {  // the pad byte of an odd width: read, not stored
          ++p;
          ++filled;
          continue;
        }
        const uint8_t* stop = p + std::min<ptrdiff_t>(end - p, width - filled);
        while (p < stop && *p < 0xC0) out[filled++] = *p++;
        continue;
      }
      // A repeat that runs past the row's end is cut there.
      const int count = std::min(*p++ & 0x3F, lineLength - filled);
      failIfAtEnd();
      const uint8_t value = *p++;
      const int stored = std::max(0, std::min(filled + count, width) - filled);
      if (stored > 8) std::memset(out + filled, value, static_cast<size_t>(stored));
      else
        for (int i = 0; i < stored; ++i) out[filled + i] = value;
      filled += count;
    }
  }
  in.Skip(static_cast<size_t>(p - start));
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
