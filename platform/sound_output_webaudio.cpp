// The pulled output through WebAudio: one AudioContext for the page, at 44100 Hz, made or resumed
// by the device query in the generator switch's click (a browser starts sound only in answer to
// the user). The samples go out as floats x / 32768, which the browser passes on unchanged at
// 44100 Hz.
//
// Where the browser has an AudioWorklet (a secure context: https, the loopback, a file), the
// blocks play on the browser's audio thread: an AudioWorkletProcessor holds a few of them, and
// each block it finishes goes back to the page's thread, which makes the next one into that same
// buffer and sends it on; the buffers are transferred, so no memory is shared and the page
// needs no special headers. The processor holds enough to play through the page's thread being
// blocked for 200 ms, as a slow tablet's layout may block it; a move of the microphone is heard
// that much later. A stop lets the block playing finish and drops the rest; a gain node behind
// the processor silences the stream at the same time by the context's clock.
//
// Elsewhere (a page from a plain http server, an older browser) a ScriptProcessorNode on the
// page's thread asks for one block per buffer of the block's length, and a gain node behind it
// silences the stream at a time of the context's own clock.
#include <emscripten.h>

#include "platform/pulled_output.h"

namespace {

// Blocks the processor holds: the one playing and those behind it. Six behind it are 279 ms,
// more than a 200 ms stall of the page's thread and the blocks made after it.
constexpr int kWorkletBlocks = 7;

// The processor, loaded from a data: URL made from this text: a file fetched beside the page
// would fail where the page is opened as a file. Messages in: {block} (a transferred buffer of
// interleaved 16-bit frames), {stop} (finish the block playing, drop the rest), {close} (end
// now, or after the block playing when stopped). Out: {played, buffer} for each block
// finished (the buffer transferred back), {stopped}, {ended}, and with each, what a test reads: the
// frame of the context at which the block began, the frames held at the fullest and emptiest, the
// quanta that found nothing to play while it was not yet stopped.
constexpr char kProcessor[] = R"js(
"use strict";
class SoundInterferenceBlocks extends AudioWorkletProcessor {
  constructor(options) {
    super();
    this.frames = options.processorOptions.frames;
    this.queue = [];
    this.block = null;
    this.at = 0;
    this.began = -1;
    this.stopped = false;
    this.closing = false;
    this.starved = 0;
    this.least = -1;
    this.port.onmessage = (event) => {
      const m = event.data;
      if (m.block) {
        if (this.stopped)
          this.port.postMessage({played: true, buffer: m.block, dropped: true}, [m.block]);
        else
          this.queue.push(new Int16Array(m.block));
      } else if (m.stop) {
        this.stopped = true;
        this.port.postMessage({stopped: true, frame: currentFrame});
        for (const dropped of this.queue.splice(0))
          this.port.postMessage({played: true, buffer: dropped.buffer, dropped: true},
                                [dropped.buffer]);
      } else if (m.close) {
        this.closing = true;
        if (!this.stopped)
          this.block = null;
      }
    };
  }

  process(inputs, outputs) {
    const left = outputs[0][0], right = outputs[0][1];
    const n = left.length;
    if (!this.block && this.queue.length === 0 && !this.stopped && !this.closing &&
        this.began >= 0)
      ++this.starved;
    for (let i = 0; i < n; ++i) {
      if (!this.block) {
        this.block = this.queue.length ? this.queue.shift() : null;
        this.at = 0;
        if (!this.block) {
          left.fill(0, i);
          right.fill(0, i);
          break;
        }
        this.began = currentFrame + i;
      }
      left[i] = this.block[2 * this.at] / 32768;
      right[i] = this.block[2 * this.at + 1] / 32768;
      if (++this.at === this.frames) {
        const done = this.block;
        this.block = null;
        const held = this.queue.length * this.frames;
        if (this.least < 0 || held < this.least)
          this.least = held;
        this.port.postMessage({played: true, buffer: done.buffer, began: this.began,
                               frame: currentFrame + i + 1, least: this.least,
                               starved: this.starved}, [done.buffer]);
      }
    }
    if (this.closing && !this.block) {
      this.port.postMessage({ended: true, frame: currentFrame + n, starved: this.starved});
      return false;
    }
    return true;
  }
}
registerProcessor("sound-interference-blocks", SoundInterferenceBlocks);
)js";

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

// Called from the processor's callback or the worklet's message: the next block, or null.
extern "C" EMSCRIPTEN_KEEPALIVE const int16_t* si_webaudio_next_block(WebAudioOutput* output) {
    return output->Next();
}

// clang-format off
EM_JS(int, si_webaudio_open, (void* output, int frames, int rate, int blocks,
                              const char* processor), {
    var audio = Module.soundInterferenceAudio;
    if (!audio || !audio.context || audio.context.state === "closed" ||
        audio.context.sampleRate !== rate)
        return 0;
    var context = audio.context;
    var stream = {live: true, lastStart: -1, seconds: frames / rate, frames: frames};
    try {
        stream.gain = context.createGain();
    } catch (e) {
        return 0;
    }
    stream.gain.connect(context.destination);
    audio.streams = audio.streams || {};
    audio.streams[output] = stream;

    // The next block into a buffer of its own, or null when the generator has no more.
    var take = function(buffer) {
        var block = stream.live ? _si_webaudio_next_block(output) : 0;
        if (!block)
            return null;
        var words = new Int16Array(buffer || new ArrayBuffer(frames * 4));
        words.set(HEAP16.subarray(block >> 1, (block >> 1) + 2 * frames));
        return words.buffer;
    };

    var scriptProcessor = function() {
        stream.path = "script-processor";
        try {
            stream.node = context.createScriptProcessor(frames, 0, 2);
        } catch (e) {
            return false;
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
        return true;
    };

    var worklet = function() {
        stream.path = "worklet";
        var node = new AudioWorkletNode(context, "sound-interference-blocks", {
            numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [2],
            processorOptions: {frames: frames}});
        stream.node = node;
        node.port.onmessage = function(event) {
            var m = event.data;
            if (m.ended) {
                stream.ended = m;
                if (stream.disconnect)
                    stream.disconnect();
                return;
            }
            if (!m.dropped)
                stream.playedEnd = m.frame / rate;
            // One block for each one played; after a stop the generator makes none and closes.
            var next = take(m.buffer);
            if (next)
                node.port.postMessage({block: next}, [next]);
        };
        node.connect(stream.gain);
        for (var i = 0; i < blocks && stream.live; ++i) {
            var block = take(null);
            if (!block)
                break;
            node.port.postMessage({block: block}, [block]);
        }
        if (stream.stopping)
            node.port.postMessage({stop: true});
    };

    if (!context.audioWorklet || typeof AudioWorkletNode !== "function")
        return scriptProcessor() ? 1 : 0;
    // The module once per context, as a data: URL (Chromium refuses a Blob URL made by a page
    // opened as a file); where it cannot be loaded, the processor on the page.
    if (!audio.worklet)
        audio.worklet = context.audioWorklet.addModule(
            "data:text/javascript;charset=utf-8," + encodeURIComponent(UTF8ToString(processor)));
    stream.path = "worklet";
    audio.worklet.then(function() {
        if (stream.live)
            worklet();
    }, function() {
        if (stream.live)
            scriptProcessor();
    });
    return 1;
});

// The block playing now plays to its end, and nothing after it.
EM_JS(void, si_webaudio_silence_after_playing_block, (void* output), {
    var stream = Module.soundInterferenceAudio.streams[output];
    if (!stream)
        return;
    var context = stream.gain.context;
    stream.stopAsked = context.currentTime;
    if (stream.path === "worklet") {
        stream.stopping = true;
        if (stream.node)
            stream.node.port.postMessage({stop: true});
        // And by the context's clock, at the end of the block playing now: the blocks play back
        // to back from the end of the last one played. The message can wait behind a page that
        // is busy after the click (WebKit passes it on only when the page's thread is free).
        if (stream.playedEnd !== undefined) {
            var cut = stream.playedEnd;
            for (var k = 0; cut <= context.currentTime && k < 1000; ++k)
                cut += stream.seconds;
            stream.gain.gain.setValueAtTime(0, cut);
            stream.silenceAt = cut;
        }
        return;
    }
    // The script processor's: the last one handed out if it has begun, the one before otherwise.
    var now = context.currentTime;
    var cut = now;
    if (stream.lastStart >= 0)
        cut = stream.lastStart > now ? stream.lastStart : stream.lastStart + stream.seconds;
    stream.gain.gain.setValueAtTime(0, cut);
    stream.silenceAt = cut;
});

// No more blocks are asked for; the nodes go once the sound has ended.
EM_JS(void, si_webaudio_close, (void* output), {
    var audio = Module.soundInterferenceAudio;
    var stream = audio.streams[output];
    if (!stream)
        return;
    delete audio.streams[output];
    stream.live = false;
    var context = stream.gain.context;
    var gone = false;
    stream.disconnect = function() {
        if (gone)
            return;
        gone = true;
        if (stream.node) {
            stream.node.onaudioprocess = null;
            stream.node.disconnect();
        }
        stream.gain.disconnect();
    };
    if (stream.path === "worklet") {
        if (stream.node)
            stream.node.port.postMessage({close: true});
        // The processor says when it has ended; a context that no longer runs never will.
        setTimeout(stream.disconnect, Math.ceil(stream.seconds * 1000) + 200);
        if (!stream.node)
            stream.disconnect();
        return;
    }
    var wait = stream.silenceAt === undefined ? 0 : stream.silenceAt - context.currentTime;
    if (wait > 0)
        setTimeout(stream.disconnect, Math.ceil(wait * 1000) + 20);
    else
        stream.disconnect();
});
// clang-format on

bool WebAudioOutput::Open(const StreamFormat& format, Source source, void* context) {
    if (Opened || format.channels != 2 || format.bitsPerSample != 16 || format.blockFrames == 0)
        return false;
    Pull = source;
    PullContext = context;
    Opened =
        si_webaudio_open(this, static_cast<int>(format.blockFrames),
                         static_cast<int>(format.samplesPerSec), kWorkletBlocks, kProcessor) != 0;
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
