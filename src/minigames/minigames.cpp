/*
 * Runs a mini-game picked by number and gives the games a common way in and out. RunMiniGame
 * records the number in g_miniGames and hands over to Play, which returns only when the chosen
 * game has ended. EnterMiniGame and LeaveMiniGame work as a pair: the first saves the palette and
 * loads the sprite banks, the second frees the banks and restores the palette.
 */
#include "minigames/minigames.h"

#include <cstring>
#include <vector>

#include "common/fatal.h"
#include "common/files.h"
#include "common/paths.h"
#include "minigames/bowls.h"
#include "minigames/catching.h"
#include "minigames/judgement.h"
#include "minigames/swatting.h"
#include "platform/platform.h"
#include "video/palette.h"

MiniGameState g_miniGames;

// Leaves savedPalette untouched, because LeaveMiniGame reads it right after this call.
void ResetMiniGames() {
  FreeSpriteBank(g_miniGames.pictures);
  FreeSpriteBank(g_miniGames.counters);
  g_miniGames.running = 0;
}

namespace {

// The counters' icons are the last of "litem.dat" the games draw.
constexpr int kCounterIcons = 54;

// "CDDATA\<name>", a whole palette of 256 entries.
void ReadMiniPalette(const char* name, uint8_t* out) {
  PathBuffer path;
  DataPath(path, kDirCdData, name);
  const std::vector<uint8_t> bytes = ReadWholeChecked(path);
  if (bytes.size() != 768) FatalError("%s: %zu bytes, a palette has 768", path, bytes.size());
  std::memcpy(out, bytes.data(), 768);
}

}  // namespace

void EnterMiniGame(const char* bank, int pictures, bool counters) {
  // Must come before the palette change below, or LeaveMiniGame would put back the wrong colours.
  std::memcpy(g_miniGames.savedPalette, g_palette.display, 768);
  uint8_t palette[768];
  ReadMiniPalette("mini.pal", palette);
  LoadSystemSprite(g_miniGames.pictures, bank);
  if (g_miniGames.pictures.count < pictures)
    FatalError("%s: %d pictures, the game needs %d", bank, g_miniGames.pictures.count, pictures);
  if (counters) {
    LoadSystemSprite(g_miniGames.counters, "litem.dat");
    if (g_miniGames.counters.count < kCounterIcons)
      FatalError("litem.dat: %d pictures, the game needs %d", g_miniGames.counters.count, kCounterIcons);
  }
  platform::ShowCursor(false);
  SetPaletteRange(0, 255, palette);
}

void LeaveMiniGame() {
  ResetMiniGames();
  SetPaletteRange(0, 255, g_miniGames.savedPalette);
}

namespace {

int Play(int game) {
  switch (game) {
    case 1:
    case 2: PlayBowls(); return 0;
    case 3: return PlaySwatting();
    case 4: PlayJudgement(); return 0;
    case 5: return PlayCatching();
    default: return 0;
  }
}

}  // namespace

int RunMiniGame(int game) {
  g_miniGames.running = game;
  const int won = Play(game);
  // Also covers numbers that start no game, such as 9, where nothing else clears it.
  g_miniGames.running = 0;
  return won;
}
