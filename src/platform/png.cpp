/*
 * Saves pictures as PNG files and loads palette PNGs back, using libpng. The two writers differ in
 * colour type and palette, and share WriteRows, which does the file and libpng work. The reader
 * refuses pictures without a palette and widens small pixel depths to a byte an index. libpng
 * reports an error by jumping back to the setjmp point, so each of the two working functions sets
 * that point before its first file operation and frees the libpng structures there.
 */
#include "platform/png.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace platform {
namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Rows of `height` lines `pitch` bytes apart, in the colour type given
// (with a palette of 256 entries for a palette picture).
bool WriteRows(const std::string& file, int width, int height, int colourType, const uint8_t* rgb,
               const uint8_t* pixels, int pitch) {
  // Opened before setjmp, so the plain returns after a jump still close the file.
  File f(std::fopen(file.c_str(), "wb"));
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // setjmp gives 0 at first; a later libpng error, such as a full disk, comes back here with
  // another value.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f.get());
  png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color colours[256];
  if (rgb) {
    // Three bytes an entry: entry 2 takes bytes 6, 7 and 8.
    for (int i = 0; i < 256; ++i) colours[i] = {rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]};
    png_set_PLTE(png, info, colours, 256);
  }
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(pixels + static_cast<size_t>(y) * pitch));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const std::string& file, int width, int height, const uint8_t* pixels, int pitch,
              const uint8_t* rgb) {
  return WriteRows(file, width, height, PNG_COLOR_TYPE_PALETTE, rgb, pixels, pitch);
}

bool WriteRgbPng(const std::string& file, int width, int height, const uint8_t* rgb, int pitch) {
  // The null palette makes WriteRows leave out the palette chunk.
  return WriteRows(file, width, height, PNG_COLOR_TYPE_RGB, nullptr, rgb, pitch);
}

bool ReadPng(const std::string& file, IndexedImage& out, std::string& error) {
  File f(std::fopen(file.c_str(), "rb"));
  if (!f) {
    error = "cannot open";
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = "out of memory";
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = "not a readable PNG file";
    return false;
  }
  png_init_io(png, f.get());
  png_read_info(png, info);
  int type = png_get_color_type(png, info);
  int depth = png_get_bit_depth(png, info);
  if (type != PNG_COLOR_TYPE_PALETTE) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = "not an indexed (palette) PNG";
    return false;
  }
  // Spreads packed 1, 2 or 4 bit pixels to one byte each, so a row fills exactly `width` bytes. It
  // must be asked for before png_read_update_info.
  if (depth < 8) png_set_packing(png);
  png_read_update_info(png, info);
  out.width = static_cast<int>(png_get_image_width(png, info));
  out.height = static_cast<int>(png_get_image_height(png, info));
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  out.colours = count;
  // Entries past `count` are left as `out` had them, zero in a fresh IndexedImage.
  for (int i = 0; i < count && i < 256; ++i) {
    out.palette[i * 3] = colours[i].red;
    out.palette[i * 3 + 1] = colours[i].green;
    out.palette[i * 3 + 2] = colours[i].blue;
  }
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (int y = 0; y < out.height; ++y)
    png_read_row(png, out.pixels.data() + static_cast<size_t>(y) * out.width, nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace platform
