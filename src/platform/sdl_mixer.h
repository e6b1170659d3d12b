#pragma once
// The SDL backend's sound device.
#include <memory>

#include "platform/audio.h"

namespace platform {

// Null when SDL has no audio device to open.
std::unique_ptr<Mixer> MakeSdlMixer(int channels);

}  // namespace platform
