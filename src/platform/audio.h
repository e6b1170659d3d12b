#pragma once
// Sound output: a mixer of numbered channels, each playing one loaded wave
// at a time. Only the SDL backend has one; without it the game is silent.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Mixer {
 public:
  virtual ~Mixer() = default;
  // Decodes a whole WAV file held in memory; -1 (and why) when it cannot.
  virtual int LoadWave(const std::vector<uint8_t>& file, std::string& error) = 0;
  virtual void FreeWave(int wave) = 0;
  // Starts the wave from its beginning on the channel, replacing what the
  // channel played; `left` and `right` (0..1) place it between the speakers.
  virtual void Play(int channel, int wave, bool loop, float left, float right) = 0;
  virtual void Stop(int channel) = 0;
  // The channel's loudness, 0..1, kept for everything it plays later.
  virtual void SetGain(int channel, float gain) = 0;
  // A stream of interleaved 16-bit stereo samples at 44.1 kHz (a movie's
  // sound), heard over the channels as it is queued; a gap is silence.
  virtual void QueueStream(const int16_t* samples, size_t frames) = 0;
  // Drops what is queued and not yet heard.
  virtual void StopStream() = 0;
};

// Opens the backend's sound device with `channels` channels. False when
// there is none (headless, no audio device): every call below then does
// nothing.
bool OpenMixer(int channels);
void CloseMixer();
bool MixerOpen();
int LoadWave(const std::vector<uint8_t>& file, std::string& error);
void FreeWave(int wave);
void PlayWave(int channel, int wave, bool loop, float left, float right);
void StopChannel(int channel);
void SetChannelGain(int channel, float gain);
void QueueStream(const int16_t* samples, size_t frames);
void StopStream();

}  // namespace platform
