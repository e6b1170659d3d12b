#pragma once
// What every step of mkdemo shares: where the content comes from, where the
// data tree goes, and the font the pictures borrow their lettering from.
#include <cstdint>
#include <string>
#include <vector>

#include "mkdemo/unifont.h"

struct Demo {
  std::string content;  // the demo's sources
  std::string out;      // the data tree being built
  Unifont unifont;
};

// Writes a file below the data tree (creating folders); false after printing why.
bool WriteDemoFile(const Demo& demo, const std::string& relative, const std::vector<uint8_t>& bytes);

// The steps, in the order mkdemo runs them.
bool MakeSystemPalette(const Demo& demo);  // CDDATA/G.pal
bool MakePictures(const Demo& demo);       // CDDATA/logo2.dat, CDDATA/batang.pat
bool MakeEnding(const Demo& demo);         // CDDATA/ending.dat
bool MakeStartupBanks(const Demo& demo);   // CDDATA/shadow.dat, New2.dat, effc.dat, effd.dat, Board.dat
bool MakeItemIcons(const Demo& demo);      // CDDATA/sitem.dat, uitem.dat, item3.dat
bool MakeMenuBanks(const Demo& demo);  // CDDATA/Ntitle.dat, start.dat, char.dat, Midium.dat, NLsave.dat, new4.dat, time.dat
bool MakePanelBanks(const Demo& demo);  // CDDATA/NMenu.dat, new3.dat, NStore.dat
bool MakeFaces(const Demo& demo);       // CDDATA/GFace.dat, BFace.dat
bool MakeMiniGames(const Demo& demo);   // CDDATA/mini.pal and the mini-games' banks
bool MakeObjectArchive(const Demo& demo);  // ALL.OS_
bool MakeFonts(const Demo& demo);          // CDDATA/han.fnt, CDDATA/eng.fnt
bool MakeScripts(const Demo& demo);        // SCRIPT/Zs.Dat, the ZS sources and their compiled files
bool MakeCast(const Demo& demo);           // all.ifo, CDCHAR/all.img, all.tx_, CD/CD_CHAR/*.os1
bool MakeMaps(const Demo& demo);           // MAP/, DNT/, ALL/, POT/: the maps, their lines and bundles
bool MakeSounds(const Demo& demo);         // SOUND/: the effects "<n>.wav" and the tunes
bool MakeMovies(const Demo& demo);         // VISUAL/v00.avi (the opening), VISUAL/v01.avi (the story's ending)

// The desktop icon, dalmuri-<size>.png for 16 to 256 pixels, into `out`
// (outside the data tree: the game never reads it).
bool MakeIcons(const std::string& out);
