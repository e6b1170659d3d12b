// dalmuri-data: look into the game's data files, export them to PNG and
// import pictures, using the game's own loaders.
#include <cstdio>
#include <string>

#include "cli/dalmuri-data/commands.h"
#include "common/fatal.h"
#include "common/korean.h"

namespace {

const SubCommand kDataCommands[] = {
    {"info", "FILE [--type bank|picture|archive|save] [--data DIR]",
     "what a sprite bank, PCX picture or object archive (\"ALL.OS_\") holds: frames, sizes, hot spots, kinds;\n"
     "      for a save game (\"save%03d.dat\"): its play time, map, phase, hero form, actor and object counts, and\n"
     "      \"whole\" or the first problem (its map is looked for in DIR, by default the save's folder)",
     RunInfo},
    {"export", "FILE OUTDIR [--palette PAL] [--transparent INDEX] [--type bank|picture|archive]",
     "every frame of a bank or archive, or a picture, as indexed PNG; the palette from a PCX or a 768-byte file\n"
     "      such as G.pal (default: G.pal beside FILE, else grey); INDEX (default 0) fills undrawn pixels",
     RunExport},
    {"import-bank", "OUT.dat PNG... [--transparent INDEX] [--hotspot X,Y]",
     "indexed PNG files to a sprite bank, one frame each; INDEX (default 0) is not drawn", RunImportBank},
    {"render-text", "[--data DIR] [--dialogue] [--scale N] TEXT OUT.png",
     "draws a UTF-8 text as a line, or as a dialogue page, with the game's fonts and text code", RunRenderText},
    {"render-map", "[--data DIR] MAP PHASE [--camera X,Y] [--lines] OUT.png",
     "loads map MAP in phase PHASE with the game's loader and writes the 640 x 480 view at the camera (the top-left\n"
     "      map pixel, kept on the map): the picture, floor objects, figures and objects in draw order; --lines adds\n"
     "      the blocking lines (red, green where an object's line is open), way-finding lines (blue) and event boxes",
     RunRenderMap},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

int main(int argc, char** argv) {
  // A damaged file stops the game with a message; here it ends the command.
  ThrowOnFatal(true);
  try {
    return RunSubCommand("dalmuri-data", kDataCommands, argc, argv);
  } catch (const FatalException& e) {
    // Name the file the command was given when the message does not.
    std::string text = Cp949ToUtf8(e.message);
    if (argc > 2 && text.find(argv[2]) == std::string::npos) text = std::string(argv[2]) + ": " + text;
    std::fprintf(stderr, "dalmuri-data: %s\n", text.c_str());
    return 1;
  }
}
