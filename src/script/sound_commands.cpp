// Music and sound effects from the scripts.
#include "script/command_handlers.h"
#include "script/operands.h"
#include "common/frame_loop.h"
#include "sound/movie.h"
#include "sound/sound.h"

void PlayTune() { StartTune(ReadValueOperand()); }

void StopSound() { StopAllSounds(); }

// Scripts name the effects 1 .. 70; the rest are the game's own.
void PlaySound() {
  constexpr int kScriptEffects = 70;
  const int32_t n = ReadValueOperand();
  if (n >= 1 && n <= kScriptEffects) PlayEffect(n, 320, 240, 0);
}

void PlayLoop() { StartAmbientLoop(ReadValueOperand()); }

// The movie plays once the frame has closed play; the script goes on
// running until then.
void PlayMovie() {
  g_movie.number = ReadValueOperand();
  g_loop.gameState = kStateMovie;
}
