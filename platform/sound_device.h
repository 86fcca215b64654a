// The system's own sound output: the device the generator plays through, and the query made when
// the generator is switched on.
#pragma once

#include <memory>

#include "platform/sound_output.h"

// The system's default playback device, not yet opened.
std::unique_ptr<SoundOutput> MakeSystemOutput();

// How long the window waits for the device query before it counts the device as failing.
inline constexpr int kDeviceQueryWaitMs = 1000;

// Whether the system has a playback device that can be opened now. Asked on a thread of its own
// and waited for at most kDeviceQueryWaitMs, so that a sound server that does not answer cannot
// hold the caller; no answer in time, or an earlier query still unanswered, counts as no device.
bool PlaybackDeviceAvailable();

// Each system's own answer to that query, without a bound: whether its default playback device
// opens now. PlaybackDeviceAvailable asks it on a thread of its own.
bool DefaultDeviceOpens();
