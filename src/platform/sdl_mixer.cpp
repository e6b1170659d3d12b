// The SDL2_mixer sound device: 44.1 kHz stereo out, one mixer channel per
// game channel, waves decoded whole into chunks.
#include "platform/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

class SdlMixer final : public Mixer {
 public:
  // The stream is converted to whatever the device was opened with, and
  // played in the place of SDL_mixer's music, which the game does not use.
  SdlMixer() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    stream_ = SDL_NewAudioStream(AUDIO_S16SYS, 2, 44100, format, static_cast<Uint8>(channels), rate);
    if (stream_) Mix_HookMusic(PlayStream, this);
  }

  ~SdlMixer() override {
    Mix_HookMusic(nullptr, nullptr);
    if (stream_) SDL_FreeAudioStream(stream_);
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int LoadWave(const std::vector<uint8_t>& file, std::string& error) override {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (!chunk) {
      error = Mix_GetError();
      return -1;
    }
    for (size_t i = 0; i < chunks_.size(); ++i)
      if (!chunks_[i]) {
        chunks_[i] = chunk;
        return static_cast<int>(i);
      }
    chunks_.push_back(chunk);
    return static_cast<int>(chunks_.size() - 1);
  }

  void FreeWave(int wave) override {
    if (!Known(wave)) return;
    // A chunk still playing somewhere must stop before it goes.
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
      if (Mix_GetChunk(c) == chunks_[wave]) Mix_HaltChannel(c);
    Mix_FreeChunk(chunks_[wave]);
    chunks_[wave] = nullptr;
  }

  // Halting first keeps the placement: a channel drops its panning when
  // what it plays ends, and a halted channel takes the new one before it
  // starts, so no part of the sound is mixed unplaced.
  void Play(int channel, int wave, bool loop, float left, float right) override {
    if (!Known(wave)) return;
    Mix_HaltChannel(channel);
    Mix_SetPanning(channel, Byte(left), Byte(right));
    Mix_PlayChannel(channel, chunks_[wave], loop ? -1 : 0);
  }

  void Stop(int channel) override { Mix_HaltChannel(channel); }

  void SetGain(int channel, float gain) override {
    Mix_Volume(channel, static_cast<int>(std::lround(std::fmin(1.0f, std::fmax(0.0f, gain)) * MIX_MAX_VOLUME)));
  }

  void QueueStream(const int16_t* samples, size_t frames) override {
    std::lock_guard<std::mutex> hold(lock_);
    if (stream_) SDL_AudioStreamPut(stream_, samples, static_cast<int>(frames * 2 * sizeof(int16_t)));
  }

  void StopStream() override {
    std::lock_guard<std::mutex> hold(lock_);
    if (stream_) SDL_AudioStreamClear(stream_);
  }

 private:
  // Runs on the audio thread.
  static void PlayStream(void* self, Uint8* out, int bytes) {
    auto& mixer = *static_cast<SdlMixer*>(self);
    std::lock_guard<std::mutex> hold(mixer.lock_);
    const int got = std::max(0, SDL_AudioStreamGet(mixer.stream_, out, bytes));
    std::memset(out + got, 0, static_cast<size_t>(bytes - got));
  }

  bool Known(int wave) const { return wave >= 0 && wave < static_cast<int>(chunks_.size()) && chunks_[wave]; }
  static Uint8 Byte(float g) { return static_cast<Uint8>(std::lround(std::fmin(1.0f, std::fmax(0.0f, g)) * 255)); }

  std::vector<Mix_Chunk*> chunks_;
  SDL_AudioStream* stream_ = nullptr;
  std::mutex lock_;
};

}  // namespace

std::unique_ptr<Mixer> MakeSdlMixer(int channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(channels);
  return std::make_unique<SdlMixer>();
}

}  // namespace platform
