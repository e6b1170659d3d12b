#pragma once
// Sound effects and music. Every effect file is loaded once at start-up
// into its slot; the music is loaded when the tune changes and loops.
// Sounds are placed by their screen position: left of the screen is heard
// on the left. Without a sound device the game is silent and every call
// here returns at once; the test harness's sound log counts as a device.
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int kEffectSlots = 100;            // effect n lives in slot n - 1
constexpr int kMusicSlot = kEffectSlots;     // the music has the slot after them
constexpr int kEffectFiles = 79;             // effects 1 .. 79 have files "%d.wav"
constexpr int kMissingEffect = 55;           // ... except this one: its slot stays empty
constexpr int kKeptEffectSlot = kMissingEffect - 1;  // StopEffects passes it over
constexpr int kFullVolume = 15;              // volumes run 0 .. 15
constexpr int kTunes = 9;
constexpr int kNoAmbientLoop = 255;

struct WaveRecord {
  bool loaded = false;
  int wave = -1;     // the mixer's wave, -1 with the log alone
  std::string path;  // the game path it was read from
};

struct SoundState {
  bool enabled = false;  // a device (or the log) is there
  bool loaded = false;   // the first effect or the music has loaded
  int effectCount = 0;
  WaveRecord slots[kEffectSlots + 1];
  int effectVolume = kFullVolume;
  int musicVolume = kFullVolume;
  // What the saves keep: the tune playing, the effect looping as the
  // place's ambient sound (its slot, or none) and the tune a battle's end
  // goes back to.
  int tune = 0;
  int ambientLoop = kNoAmbientLoop;
  int tuneAfterBattle = 0;
};
extern SoundState g_sound;

// Writes one line per sound operation to `path` ("FRAME effect N X Y LOOP",
// "FRAME music FILE", ...). False when the file cannot be made.
bool OpenSoundLog(const std::string& path);

// Opens the sound device; false (and silence) when there is none.
bool StartSound();
void LoadEffects();
// Effect n (1 .. 79) heard at screen position (x, y), looping until
// stopped when `loop` is 1. Numbers outside the table play nothing.
void PlayEffect(int n, int x, int y, int loop);
// Replaces the music by the WAV file at the game path and loops it.
void PlayMusic(const char* path);
// The same with a file of the sound folder.
void PlaySoundFolderMusic(const char* fileName);
constexpr const char* kDayMusic = "day.wav";        // the title's, and after a battle
constexpr const char* kBattleMusic = "battle1.wav";
void StopMusic();
// Tune 0 .. 8 by its file name, remembered as the tune playing; other
// numbers do nothing.
void StartTune(int tune);
// The SOUND file of tune 0 .. 8.
const char* TuneFile(int tune);
// The effect in slot `slot` looping at the centre as the ambient sound,
// remembered (any other number is none).
void StartAmbientLoop(int slot);
// A loaded game sounds as it did when saved: its volumes, its tune and
// its ambient sound start afresh; the effects of the game before stop.
void ResumeSounds();
// Stops every effect but the one in the kept slot.
void StopEffects();
void StopAllSounds();
// A movie's sound goes out through the same device as the game's. The
// opening plays before the game's start-up, so the movie opens the device
// itself. Stereo samples at 44.1 kHz; the log counts them.
void StartMovieSound();
void PlayMovieSound(const int16_t* samples, size_t count);
void StopMovieSound();
void ApplyVolumes();
void ReleaseSounds();
// Back to program start: no device, no log, full volumes.
void ResetSound();

// The device's loudness for a volume 0 .. 15, in hundredths of a decibel
// (15 gives -10, 0 gives -5338), and that as a gain factor.
int VolumeHundredthsDb(int volume);
float VolumeGain(int volume);

// The speaker gains for a sound at screen position (x, y).
struct Placement {
  float left, right;
};
Placement PlaceOnScreen(int x, int y);
