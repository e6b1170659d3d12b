// mkdemo: builds the demo game's data tree from content/.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/command_line.h"
#include "common/fatal.h"
#include "mkdemo/demo.h"

namespace {

const char* kUsage =
    "usage: mkdemo [--content DIR] [--out DIR] [--unifont FILE] [--icons DIR]\n"
    "  --icons DIR   also draw the desktop icons (dalmuri-16.png ... dalmuri-256.png) into DIR\n";

// The makers write files of their own and share nothing but the demo's
// description, so they run side by side on every core, the slowest first.
bool RunMakers(const Demo& demo) {
  bool (*const makers[])(const Demo&) = {
      MakeMovies,    MakeSounds,    MakeMaps,      MakeCast,         MakeFonts,         MakeFaces,
      MakeMiniGames, MakePictures,  MakeEnding,    MakeItemIcons,    MakeMenuBanks,     MakePanelBanks,
      MakeStartupBanks, MakeObjectArchive, MakeScripts, MakeSystemPalette};
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  auto work = [&] {
    for (size_t i; (i = next++) < std::size(makers);)
      if (!makers[i](demo)) ok = false;
  };
  std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()) - 1);
  for (std::thread& t : workers) t = std::thread(work);
  work();
  for (std::thread& t : workers) t.join();
  return ok;
}

}  // namespace

bool WriteDemoFile(const Demo& demo, const std::string& relative, const std::vector<uint8_t>& bytes) {
  std::filesystem::path path = std::filesystem::path(demo.out) / relative;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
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
  if (!LoadUnifont(unifont, demo.unifont, error)) {
    std::fprintf(stderr, "mkdemo: %s\n", error.c_str());
    return 1;
  }
  if (!RunMakers(demo)) return 1;
  if (!icons.empty() && !MakeIcons(icons)) return 1;
  // The tree must load as the game loads it: the data tool beside us checks it.
  std::fflush(stdout);
  const std::string tool = (std::filesystem::path(argv[0]).parent_path() / "dalmuri-data").string();
  if (std::system(("'" + tool + "' check '" + demo.out + "'").c_str()) != 0) {
    std::fprintf(stderr, "mkdemo: the data tree at %s has the problems above\n", demo.out.c_str());
    return 1;
  }
  std::printf("mkdemo: data tree written to %s\n", demo.out.c_str());
  return 0;
}
