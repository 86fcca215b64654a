// The device query in the browser: whether WebAudio gives an AudioContext at 44100 Hz that may
// run. Asked in the generator switch's click, it makes the page's one context there, or resumes
// the one it has, since a browser starts sound only in answer to the user. Nothing here waits: a
// context that is not running yet is looked at again after the query's bound.
#include <emscripten.h>

#include "platform/sound_device.h"
#include "platform/sound_device_web.h"

namespace {
void (*RefusedHandler)() = nullptr;

// How long a context made or resumed in the click may take to start before the student is told
// that there is no sound. Firefox took up to 1.9 s to start its stream on PulseAudio here, on a
// busy machine; the desktop's device query waits a second.
constexpr int kContextStartWaitMs = 5000;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void si_webaudio_refused() {
    if (RefusedHandler != nullptr)
        RefusedHandler();
}

void SetPlaybackRefusedHandler(void (*handler)()) {
    RefusedHandler = handler;
}

// clang-format off
EM_JS(int, si_webaudio_start, (int rate, int waitMs), {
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
        var context = audio.context;
        if (context.state !== "running") {
            // Told once: when the browser refuses to resume it, or when it has not started in time.
            var told = false;
            var refused = function() {
                if (!told && audio.context === context && context.state !== "running") {
                    told = true;
                    _si_webaudio_refused();
                }
            };
            if (context.state === "suspended")
                context.resume().catch(refused);
            setTimeout(refused, waitMs);
        }
        return context.state === "closed" ? 0 : 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

bool PlaybackDeviceAvailable() {
    return si_webaudio_start(44100, kContextStartWaitMs) != 0;
}
