#pragma once
// What the export of each format shares: the output folder and palette,
// row-run frames laid out as plain indexed pictures, and writing PNG.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/dalmuri-data/data_file.h"

struct FramePicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  bool background = false;  // some drawn pixel has the background index
};

// The frame's rows on a picture of the declared width, widened when a row
// reaches further (the game draws every run whatever the width), with
// `background` where nothing is drawn.
FramePicture ExpandFrame(const uint8_t* runs, int declaredWidth, int rows, uint8_t background);

struct Export {
  std::filesystem::path outDir;
  std::string stem;
  uint8_t palette[768] = {};
  uint8_t transparent = 0;
  int written = 0;
  std::vector<int> characters;  // for "all.ifo": the ones asked for (empty: all)
  int phase = -1;               // for maps: the bundle whose boxes --lines draws
  bool lines = false;
};

bool WritePicture(Export& e, const std::string& name, int width, int height, const uint8_t* pixels);
bool WriteFrame(Export& e, const std::string& name, const uint8_t* runs, int width, int rows);
bool WriteTextFile(const std::string& path, const std::string& text);

// The formats with an export of their own file.
bool ExportCharacters(Export& e, const InfoFile& file);
bool ExportEditorPicture(Export& e, const InfoFile& file);
bool ExportFont(Export& e, const InfoFile& file, bool hangul);
bool ExportMap(Export& e, const InfoFile& file);
