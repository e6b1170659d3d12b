// dalmuri-data import-bank OUT.dat PNG...: indexed PNG pictures become the
// frames of a sprite bank, in the order given.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/dalmuri-data/commands.h"
#include "cli/dalmuri-data/data_file.h"
#include "common/bytes.h"
#include "formats/sprite_bank.h"
#include "platform/png.h"
#include "sprites/sprite_bank.h"

namespace {

// Applied alike to all PNG files of one call, wherever the options stand among the paths.
struct ImportOptions {
  int transparent = 0;
  int hotX = 0;
  int hotY = 0;
};

// Reads and converts one PNG; whichever of the two steps fails supplies the message. The frame is
// appended only on success, so its number in the bank is its place among the PNG arguments.
bool ReadFrame(const std::string& png, const ImportOptions& o, std::vector<BankFrameData>& frames) {
  platform::IndexedImage image;
  std::string error;
  BankFrameData frame;
  if (!platform::ReadPng(png, image, error) ||
      !MakeBankFrame(image.width, image.height, image.pixels.data(), o.transparent, o.hotX, o.hotY, frame, error)) {
    std::fprintf(stderr, "dalmuri-data: %s: %s\n", png.c_str(), error.c_str());
    return false;
  }
  frames.push_back(std::move(frame));
  return true;
}

}  // namespace

int RunImportBank(CommandLine& line) {
  ImportOptions o;
  std::vector<std::string> paths;
  while (line.Next()) {
    if (line.Is("--transparent")) o.transparent = line.Number(0, 255);
    else if (line.Is("--hotspot")) TakePair(line, "hot spot", -32768, 32767, o.hotX, o.hotY);
    else if (line.IsOption()) line.Reject();
    else paths.push_back(line.Word());
  }
  // The first path is the bank, hence the minus one. Testing for fewer than two first keeps the
  // unsigned subtraction from wrapping on an empty list.
  if (paths.size() < 2 || paths.size() - 1 > kBankFrames)
    line.Fail("give OUT.dat and 1 to " + std::to_string(kBankFrames) + " PNG files");
  std::vector<BankFrameData> frames;
  // All pictures are converted before anything is saved, so a bad PNG leaves an existing bank as
  // it was.
  for (size_t i = 1; i < paths.size(); ++i)
    if (!ReadFrame(paths[i], o, frames)) return 1;
  ByteWriter out;
  out.Data() = EncodeSpriteBank(frames);
  if (!out.Save(paths[0])) {
    std::fprintf(stderr, "dalmuri-data: %s: cannot write\n", paths[0].c_str());
    return 1;
  }
  // What the game will make of it.
  LoadedBank loaded;
  loaded.Read(out.Data(), paths[0]);
  std::printf("%s: %d frames\n", paths[0].c_str(), loaded.bank.count);
  return 0;
}
