// dalmuri-data: look into the game's data files, export them to PNG and
// import pictures, using the game's own loaders.
#include <cstdio>
#include <string>

#include "cli/dalmuri-data/commands.h"
#include "common/fatal.h"
#include "common/korean.h"

namespace {

// Each row holds a command's name, its arguments, its help text and the function that runs it. The
// table is passed on without a length, so the row of null pointers has to stay last as its end
// mark. Further lines of a help text begin with six spaces of their own, which a new text should
// keep to line up with the others. The limits and defaults quoted in the texts are plain words:
// changing them in a command's code does not change them here.
const SubCommand kDataCommands[] = {
    {"info", "FILE... [--type TYPE] [--data DIR] [--json]",
     "what each file is and holds, read by the game's own readers: maps, bundles, character files (\"all.ifo\",\n"
     "      \"all.img\", \"all.tx_\", \".os1\"), fonts, palettes, banks, PCX pictures, \"ALL.OS_\", lines, POT files, ZS\n"
     "      sources (compiled with the tree's \"Zs.Dat\"), compiled scripts, saves, \"INIT.txt\", \"Key.sav\", WAV and AVI;\n"
     "      a damaged file is named with its first problem (status 1). DIR is the data tree the file refers to\n"
     "      (default: the nearest folder above it holding CDDATA or all.ifo)",
     RunInfo},
    {"check", "DIR",
     "loads the data tree DIR as the game would, without running it, and lists every problem: damaged files,\n"
     "      missing start-up files, maps that do not load in a phase, characters, object kinds, boxes and places\n"
     "      the bundles name wrongly, scripts that do not compile; status 1 when there is any",
     RunCheck},
    {"export", "FILE OUTDIR [--palette PAL] [--transparent INDEX] [--type TYPE] [--character N]... [--lines]\n"
     "      [--phase P]",
     "the pictures of FILE as indexed PNG: every frame of a bank or of \"ALL.OS_\", a PCX picture, an \".os1\"\n"
     "      picture's eight directions, a font's glyph sets, a map's picture with its tiles burnt in (--lines: its\n"
     "      blocking and way-finding lines, and with --phase the event boxes of that bundle), and for \"all.ifo\"\n"
     "      a folder per character (or the ones named) with each frame, \"character.txt\" and a sheet per\n"
     "      animation and direction, striking steps marked; the palette from a PCX or a 768-byte file such as\n"
     "      G.pal (default: G.pal beside FILE or in its tree, else grey); INDEX (default 0) fills undrawn pixels",
     RunExport},
    {"import-bank", "OUT.dat PNG... [--transparent INDEX] [--hotspot X,Y]",
     "indexed PNG files to a sprite bank, one frame each; INDEX (default 0) is not drawn", RunImportBank},
    {"import-character", "DIR FOLDER --id N [--transparent INDEX]",
     "a character drawn as PNG frames: FOLDER holds the pictures and \"character.txt\" (as export of \"all.ifo\"\n"
     "      writes it: frames with their foot points, animation steps with their strikes, actions); it replaces\n"
     "      character N in DIR's \"all.ifo\" and \"CDCHAR/all.img\", and its actions in \"all.tx_\"",
     RunImportCharacter},
    {"import-picture", "OUT.dat PNG", "an indexed PNG to a PCX picture with its palette, as the game loads pictures",
     RunImportPicture},
    {"import-kind", "ALL.OS_ KIND PNG... [--transparent INDEX] [--offset X,Y] [--sequence F,F,...]",
     "indexed PNG frames (at most 15) to object kind KIND (100..799) of the archive, replacing it; the sequence\n"
     "      defaults to the frames in order; the archive's other kinds are kept",
     RunImportKind},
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

// Picks the subcommand from the table and passes its status on as the exit status. ThrowOnFatal
// has to be set before any loader runs, because the catch below depends on FatalError throwing.
int main(int argc, char** argv) {
  // A damaged file stops the game with a message; here it ends the command.
  ThrowOnFatal(true);
  try {
    // The status of the subcommand is returned unchanged, so a command can report problems with
    // status 1 without throwing.
    return RunSubCommand("dalmuri-data", kDataCommands, argc, argv);
  } catch (const FatalException& e) {
    // Name the file the command was given when the message does not.
    std::string text = Cp949ToUtf8(e.message);
    // argv[2] is the first word after the subcommand, and the argc test covers a command run
    // without one. With "info a.map", a message that lacks "a.map" gets "a.map: " in front, and
    // one that already names it stays as it is. The test is a plain text search, made after the
    // message has been turned into UTF-8, so a name with Korean letters in UTF-8 can be found too.
    // When the first word is an option, that word is what gets put in front.
    if (argc > 2 && text.find(argv[2]) == std::string::npos) text = std::string(argv[2]) + ": " + text;
    // The message goes to stderr, which keeps it out of output that is sent to a file or another
    // program, such as the result of --json.
    std::fprintf(stderr, "dalmuri-data: %s\n", text.c_str());
    return 1;
  }
}
