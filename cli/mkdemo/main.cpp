// mkdemo: builds the demo game's data tree from content/.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/command_line.h"
#include "common/fatal.h"
#include "mkdemo/demo.h"

namespace {

const char* kUsage =
    "usage: mkdemo [--content DIR] [--out DIR] [--unifont FILE] [--icons DIR]\n"
    "  --icons DIR   also draw the desktop icons (dalmuri-16.png ... dalmuri-256.png) into DIR\n";

}  // namespace

// Writes one file below the output directory, making its parent directories first. It reports
// success only if the open, the full write and the close all succeed, and prints the message
// itself, so callers need only pass the result on.
bool WriteDemoFile(const Demo& demo, const std::string& relative, const std::vector<uint8_t>& bytes) {
  std::filesystem::path path = std::filesystem::path(demo.out) / relative;
  std::error_code ec;
  // The error code is not looked at, because a directory that could not be made shows up as a
  // failed open.
  std::filesystem::create_directories(path.parent_path(), ec);
  FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The close stands left of `&&` so that it runs even after a short write. Its result counts
  // because buffered bytes may reach the disk only then.
  if (f) ok = std::fclose(f) == 0 && ok;
  if (!ok) std::fprintf(stderr, "mkdemo: cannot write %s\n", path.c_str());
  return ok;
}

int main(int argc, char** argv) {
  Demo demo{"content", "build/demo", {}};
  std::string unifont = "/usr/share/unifont/unifont.hex";
  std::string icons;
  CommandLine line("mkdemo", kUsage, argc, argv);
  while (line.Next()) {
    if (line.Is("--content")) demo.content = line.Value();
    else if (line.Is("--out")) demo.out = line.Value();
    else if (line.Is("--unifont")) unifont = line.Value();
    else if (line.Is("--icons")) icons = line.Value();
    else line.Reject();
  }
  std::string error;
  // The glyphs must be in `demo` before the steps run, as these get it as const.
  if (!LoadUnifont(unifont, demo.unifont, error)) {
    std::fprintf(stderr, "mkdemo: %s\n", error.c_str());
    return 1;
  }
  // The steps run in this order, and the first to return false ends the program with status 1.
  bool (*const steps[])(const Demo&) = {MakeSystemPalette, MakePictures, MakeEnding, MakeFonts, MakeStartupBanks, MakeItemIcons,
                                           MakeMenuBanks,     MakePanelBanks,    MakeFaces,   MakeMiniGames, MakeObjectArchive,
                                           MakeScripts,       MakeCast,          MakeMaps,    MakeSounds, MakeMovies};
  for (auto step : steps)
    if (!step(demo)) return 1;
  if (!icons.empty() && !MakeIcons(icons)) return 1;
  // The tree must load as the game loads it: the data tool beside us checks it.
  std::fflush(stdout);
  // When the program was started by bare name, argv[0] has no directory, and the shell looks the
  // tool up on its PATH.
  const std::string tool = (std::filesystem::path(argv[0]).parent_path() / "dalmuri-data").string();
  if (std::system(("'" + tool + "' check '" + demo.out + "'").c_str()) != 0) {
    std::fprintf(stderr, "mkdemo: the data tree at %s has the problems above\n", demo.out.c_str());
    return 1;
  }
  std::printf("mkdemo: data tree written to %s\n", demo.out.c_str());
  return 0;
}
