// The pulled output through WebAudio: one AudioContext for the page, at 44100 Hz, made or resumed
// by the device query in the generator switch's click (a browser starts sound only in answer to
// the user). A ScriptProcessorNode asks for one block per buffer of the block's length; its
// samples go out as floats x / 32768, which the browser passes on unchanged at 44100 Hz. A gain
// node behind it silences the stream at a time of the context's own clock.
#include <emscripten.h>

#include "platform/pulled_output.h"

namespace {

class WebAudioOutput : public PulledOutput {
  public:
    ~WebAudioOutput() override { Close(); }

    bool Open(const StreamFormat& format, Source source, void* context) override;
    void SilenceAfterPlayingBlock() override;
    void Close() override;

    const int16_t* Next() { return Pull(PullContext); }

  private:
    Source Pull = nullptr;
    void* PullContext = nullptr;
    bool Opened = false;
};

}  // namespace

// Called from the processor's callback: the next block, or null.
extern "C" EMSCRIPTEN_KEEPALIVE const int16_t* si_webaudio_next_block(WebAudioOutput* output) {
    return output->Next();
}

// clang-format off
EM_JS(int, si_webaudio_open, (void* output, int frames, int rate), {
    var audio = Module.soundInterferenceAudio;
    if (!audio || !audio.context || audio.context.state === "closed" ||
        audio.context.sampleRate !== rate)
        return 0;
    var context = audio.context;
    var stream = {live: true, lastStart: -1, seconds: frames / rate};
    try {
        stream.node = context.createScriptProcessor(frames, 0, 2);
        stream.gain = context.createGain();
    } catch (e) {
        return 0;
    }
    stream.node.onaudioprocess = function(event) {
        var left = event.outputBuffer.getChannelData(0);
        var right = event.outputBuffer.getChannelData(1);
        var block = stream.live ? _si_webaudio_next_block(output) : 0;
        if (!block) {
            left.fill(0);
            right.fill(0);
            return;
        }
        var samples = HEAP16;
        var at = block >> 1;
        for (var k = 0; k < frames; ++k) {
            left[k] = samples[at + 2 * k] / 32768;
            right[k] = samples[at + 2 * k + 1] / 32768;
        }
        stream.lastStart = event.playbackTime;
    };
    stream.node.connect(stream.gain);
    stream.gain.connect(context.destination);
    audio.streams = audio.streams || {};
    audio.streams[output] = stream;
    return 1;
});

// The block playing now is the last one handed out if it has begun, the one before it otherwise.
EM_JS(void, si_webaudio_silence_after_playing_block, (void* output), {
    var stream = Module.soundInterferenceAudio.streams[output];
    if (!stream)
        return;
    var now = stream.gain.context.currentTime;
    var cut = now;
    if (stream.lastStart >= 0)
        cut = stream.lastStart > now ? stream.lastStart : stream.lastStart + stream.seconds;
    stream.gain.gain.setValueAtTime(0, cut);
    stream.silenceAt = cut;
});

// No more blocks are asked for; the nodes go once the silence set for the stream has begun.
EM_JS(void, si_webaudio_close, (void* output), {
    var audio = Module.soundInterferenceAudio;
    var stream = audio.streams[output];
    if (!stream)
        return;
    delete audio.streams[output];
    stream.live = false;
    var context = stream.gain.context;
    var disconnect = function() {
        stream.node.onaudioprocess = null;
        stream.node.disconnect();
        stream.gain.disconnect();
    };
    var wait = stream.silenceAt === undefined ? 0 : stream.silenceAt - context.currentTime;
    if (wait > 0)
        setTimeout(disconnect, Math.ceil(wait * 1000) + 20);
    else
        disconnect();
});
// clang-format on

bool WebAudioOutput::Open(const StreamFormat& format, Source source, void* context) {
    if (Opened || format.channels != 2 || format.bitsPerSample != 16 || format.blockFrames == 0)
        return false;
    Pull = source;
    PullContext = context;
    Opened = si_webaudio_open(this, static_cast<int>(format.blockFrames),
                              static_cast<int>(format.samplesPerSec)) != 0;
    return Opened;
}

void WebAudioOutput::SilenceAfterPlayingBlock() {
    if (Opened)
        si_webaudio_silence_after_playing_block(this);
}

void WebAudioOutput::Close() {
    if (!Opened)
        return;
    Opened = false;
    si_webaudio_close(this);
}

std::unique_ptr<PulledOutput> MakePulledOutput() {
    return std::make_unique<WebAudioOutput>();
}
