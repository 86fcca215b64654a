// The device query in the browser: whether WebAudio gives an AudioContext at 44100 Hz that may
// run. Asked in the generator switch's click, it makes the page's one context there, or resumes
// the one it has, since a browser starts sound only in answer to the user. Nothing here waits.
#include <emscripten.h>

#include "platform/sound_device.h"

// clang-format off
EM_JS(int, si_webaudio_start, (int rate), {
    try {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context)
            return 0;
        var audio = Module.soundInterferenceAudio || (Module.soundInterferenceAudio = {});
        if (!audio.context || audio.context.state === "closed")
            audio.context = new Context({sampleRate: rate});
        // A context at another rate would play the samples at the wrong pitch.
        if (audio.context.sampleRate !== rate)
            return 0;
        if (audio.context.state === "suspended")
            audio.context.resume().catch(function() {});
        return audio.context.state === "closed" ? 0 : 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

bool PlaybackDeviceAvailable() {
    return si_webaudio_start(44100) != 0;
}
