/*
 * Keeps one wave per slot of g_sound and plays it on the mixer channel of the same number, which
 * the volume and stop calls also address. StartSound sets the enabled flag that loading, playing
 * and stopping the game's sounds depend on; it counts an open log as a device, so OpenSoundLog has
 * to come before it. LoadEffects then fills the effect slots in file order, while a new tune
 * replaces the wave in the music slot. Volume works through the channel's gain, screen position
 * through the left and right gains given at each play.
 */
#include "sound/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "common/files.h"
#include "common/format.h"
#include "common/paths.h"
#include "platform/platform.h"
#include "sound/wave_file.h"

SoundState g_sound;

namespace {

FILE* g_log = nullptr;

void Log(const std::string& what) {
  if (g_log) std::fprintf(g_log, "%d %s\n", platform::FramesShown(), what.c_str());
}

void CloseLog() {
  if (g_log) std::fclose(g_log);
  g_log = nullptr;
}

// The file name a game path ends in.
const char* FileName(const char* path) {
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || *p == '/') name = p + 1;
  return name;
}

// A slot whose wave is -1 is only cleared, so releasing a slot twice frees its wave once.
void ReleaseSlot(int slot) {
  WaveRecord& r = g_sound.slots[slot];
  if (r.wave >= 0) platform::FreeWave(r.wave);
  r = WaveRecord{};
}

// Reads the file at the game path into the slot: our checks first, then
// the mixer's decoding. A failure says so in the sound box and leaves the
// slot empty; the game goes on.
bool LoadSlot(int slot, const char* path) {
  ReleaseSlot(slot);
  std::vector<uint8_t> bytes;
  WaveFormat format;
  std::string problem;
  int wave = -1;
  bool ok = ReadWholeIfExists(path, bytes);
  if (!ok) problem = "missing or unreadable";
  ok = ok && CheckWaveFile(bytes.data(), bytes.size(), format, problem);
  // With the log alone no mixer is open: decoding is skipped and the wave stays -1, yet the slot
  // counts as loaded, so its plays still reach the log.
  if (ok && platform::MixerOpen()) ok = (wave = platform::LoadWave(bytes, problem)) >= 0;
  if (!ok) {
    const std::string text = "Could not load WAVE resource.\n" + ResolvePath(path) + ": " + problem;
    platform::MessageBox("Direct sound message", text.c_str(), platform::Buttons::Ok, platform::Icon::Warning);
    return false;
  }
  g_sound.slots[slot] = {true, wave, path};
  g_sound.loaded = true;
  return true;
}

void Play(int slot, int x, int y, bool loop) {
  const Placement at = PlaceOnScreen(x, y);
  platform::PlayWave(slot, g_sound.slots[slot].wave, loop, at.left, at.right);
}

}  // namespace

bool OpenSoundLog(const std::string& path) {
  CloseLog();
  g_log = std::fopen(path.c_str(), "w");
  if (g_log) std::setvbuf(g_log, nullptr, _IOLBF, 0);
  return g_log != nullptr;
}

bool StartSound() {
  g_sound.enabled = platform::OpenMixer(kEffectSlots + 1) || g_log;
  return g_sound.enabled;
}

void StartMovieSound() { platform::OpenMixer(kEffectSlots + 1); }

void PlayMovieSound(const int16_t* samples, size_t count) {
  Log(Format("movie-audio %zu", count));
  platform::QueueStream(samples, count);
}

void StopMovieSound() { platform::StopStream(); }

void LoadEffects() {
  if (!g_sound.enabled) return;
  // The count moves on for the missing number and for files that fail to load, which keeps effect
  // n in slot n - 1: 56.wav lands in slot 55. It has to start from 0, as ReleaseSounds leaves it.
  for (int n = 1; n <= kEffectFiles; ++n) {
    if (n != kMissingEffect) {
      PathBuffer path;
      DataPathF(path, kDirSound, "%d.wav", n);
      LoadSlot(g_sound.effectCount, path);
    }
    ++g_sound.effectCount;
  }
}

void PlayEffect(int n, int x, int y, int loop) {
  if (!g_sound.enabled || !g_sound.loaded || n < 1 || n > kEffectFiles) return;
  if (!g_sound.slots[n - 1].loaded) return;
  Play(n - 1, x, y, loop == 1);
  Log(Format("effect %d %d %d %d", n, x, y, loop));
}

void PlayMusic(const char* path) {
  if (!g_sound.enabled) return;
  if (!LoadSlot(kMusicSlot, path)) return;
  // The channel gets its gain before it plays, so the tune starts at the set volume. LoadEffects
  // sets no gains; those come from ApplyVolumes.
  platform::SetChannelGain(kMusicSlot, VolumeGain(g_sound.musicVolume));
  Play(kMusicSlot, 320, 240, true);
  Log(Format("music %s", FileName(path)));
}

void PlaySoundFolderMusic(const char* fileName) {
  PathBuffer path;
  DataPath(path, kDirSound, fileName);
  PlayMusic(path);
}

const char* TuneFile(int tune) {
  static const char* const kTuneFiles[kTunes] = {"day.wav",     "day1.wav",    "day2.wav",    "Night.wav", "Chimtu1.wav",
                                                 "Chimtu2.wav", "Battle1.wav", "Battle2.wav", "Banya.wav"};
  return kTuneFiles[tune];
}

void StartTune(int tune) {
  if (tune < 0 || tune >= kTunes) return;
  g_sound.tune = tune;
  PlaySoundFolderMusic(TuneFile(tune));
}

void StartAmbientLoop(int slot) {
  g_sound.ambientLoop = slot >= 0 && slot < kNoAmbientLoop ? slot : kNoAmbientLoop;
  if (g_sound.ambientLoop != kNoAmbientLoop) PlayEffect(slot + 1, 320, 240, 1);
}

void ResumeSounds() {
  ApplyVolumes();
  // This has to come before StartAmbientLoop, or it would silence the ambient effect just started.
  StopEffects();
  StartTune(g_sound.tune);
  if (g_sound.ambientLoop >= 1 && g_sound.ambientLoop < kEffectFiles) StartAmbientLoop(g_sound.ambientLoop);
}

void StopMusic() {
  if (!g_sound.enabled) return;
  platform::StopChannel(kMusicSlot);
  Log("stop-music");
}

void StopEffects() {
  if (!g_sound.enabled) return;
  for (int slot = 0; slot < kEffectSlots; ++slot)
    if (slot != kKeptEffectSlot && g_sound.slots[slot].loaded) platform::StopChannel(slot);
  Log("stop-effects");
}

void StopAllSounds() {
  StopMusic();
  StopEffects();
}

void ApplyVolumes() {
  if (!g_sound.enabled) return;
  for (int slot = 0; slot < kEffectSlots; ++slot)
    if (g_sound.slots[slot].loaded) platform::SetChannelGain(slot, VolumeGain(g_sound.effectVolume));
  platform::SetChannelGain(kMusicSlot, VolumeGain(g_sound.musicVolume));
  Log(Format("volume %d %d", g_sound.effectVolume, g_sound.musicVolume));
}

void ReleaseSounds() {
  for (int slot = 0; slot <= kMusicSlot; ++slot) ReleaseSlot(slot);
  g_sound.loaded = false;
  g_sound.effectCount = 0;
}

void ResetSound() {
  // The waves are freed while the mixer is still open. Closing the log as well keeps a later
  // StartSound from counting it as a device.
  ReleaseSounds();
  platform::CloseMixer();
  CloseLog();
  g_sound = SoundState{};
}

int VolumeHundredthsDb(int volume) {
  const int v = std::clamp(volume, 0, kFullVolume);
  // The integer division joins volumes in pairs: 1 and 2 both give 8 * 666 - 10000 = -4672, while
  // 0 and 15 each stand alone.
  return (v + 15) / 2 * 666 - 10000;
}

// Dividing by 2000 takes hundredths to decibels and decibels to an amplitude factor: -10 gives
// about 0.989, -5338 about 0.002.
float VolumeGain(int volume) { return static_cast<float>(std::pow(10.0, VolumeHundredthsDb(volume) / 2000.0)); }

// The screen is a wall one unit in front of the listener, who stands
// facing its centre; 640 pixels span six units. The sound falls off with
// its distance (inverse distance, full up to one unit) and is panned by
// its direction with equal power, full on both sides at the centre.
Placement PlaceOnScreen(int x, int y) {
  constexpr double kUnitsPerPixel = 0.009375;
  const double dx = (x - 320) * kUnitsPerPixel, dy = (y - 240) * kUnitsPerPixel;
  // The 1.0 under the root is the distance to the wall, so the reach is 1 at the centre and less
  // elsewhere. Height on the screen lowers the loudness but leaves the panning alone.
  const double reach = 1.0 / std::sqrt(dx * dx + dy * dy + 1.0);
  const double side = dx / std::sqrt(dx * dx + 1.0);  // sine of the direction, -1 left .. 1 right
  const double angle = (side + 1.0) * std::numbers::pi / 4;
  const double gain = std::numbers::sqrt2 * reach;
  // Beside the centre the nearer speaker's gain can pass 1, hence the cap: at (240, 240) dx is
  // -0.75, reach 0.8 and side -0.6, which gives 1.08, cut to 1, on the left and 0.35 on the right.
  return {static_cast<float>(std::min(1.0, gain * std::cos(angle))),
          static_cast<float>(std::min(1.0, gain * std::sin(angle)))};
}
