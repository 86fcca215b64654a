// <windows.h> first: the others build on it.
#include <windows.h>

#include <mmsystem.h>

#include "platform/sound_device.h"
#include "platform/sound_output_winmm.h"

static_assert(sizeof(WAVEOUTCAPSA) == 52, "the capabilities record of the 64-bit WinMM");

std::unique_ptr<SoundOutput> MakeSystemOutput() {
    return std::make_unique<WinMmOutput>(0);
}

bool DefaultDeviceOpens() {
    // Only whether the first output device answers matters, not what it says of itself.
    WAVEOUTCAPSA caps{};
    return waveOutGetDevCapsA(0, &caps, sizeof caps) == MMSYSERR_NOERROR;
}
