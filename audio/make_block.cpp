#include "audio/make_block.h"

#include <cstring>

#include "audio/tone.h"

// Both loudspeakers play the same tone in the experiment: where the right channel's block would
// be the left one's sample for sample (a waveform FillToneBlock makes, the same fields and the
// same Time), it is copied rather than made again, which halves the cost of a block.
void MakeBlock(int16_t* stereo, int16_t* left, int16_t* right) {
    const int32_t waveform = LeftTone.waveform();
    const int32_t frequency = LeftTone.frequency();
    const int32_t amplitude = LeftTone.amplitude();
    const double leftStart = LeftTone.Time;
    FillToneBlock(left, waveform, frequency, amplitude, kStereoBlockWords, LeftTone.Time);
    const int32_t rightWaveform = RightTone.waveform();
    const int32_t rightFrequency = RightTone.frequency();
    const int32_t rightAmplitude = RightTone.amplitude();
    const bool made = waveform == wfSilence || waveform == wfSine || waveform == wfSquare;
    if (made && rightWaveform == waveform && rightFrequency == frequency &&
        rightAmplitude == amplitude && RightTone.Time == leftStart) {
        std::memcpy(right, left, kBlockFrames * sizeof *right);
        RightTone.Time = LeftTone.Time;
    } else {
        FillToneBlock(right, rightWaveform, rightFrequency, rightAmplitude, kStereoBlockWords,
                      RightTone.Time);
    }
    InterleaveChannels(stereo, left, right, kStereoBlockWords);
}

StreamFormat GeneratorStreamFormat() {
    StreamFormat format{};
    format.formatTag = kFormatPcm;
    format.channels = 2;
    format.samplesPerSec = kSampleRate;
    format.bitsPerSample = 16;
    format.blockAlign = format.bitsPerSample / 8 * format.channels;
    format.avgBytesPerSec = format.blockAlign * format.samplesPerSec;
    format.extraSize = 0;
    format.blockFrames = kBlockFrames;
    return format;
}
