// The system's own sound output: the device the generator plays through, and the query made when
// the generator is switched on.
#pragma once

#include <memory>

#include "platform/sound_output.h"

// The system's default playback device, not yet opened.
std::unique_ptr<SoundOutput> MakeSystemOutput();

// Whether the system has a playback device that can be opened now.
bool PlaybackDeviceAvailable();
