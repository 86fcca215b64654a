#include "audio/make_block.h"

#include "audio/tone.h"

void MakeBlock(int16_t* stereo, int16_t* left, int16_t* right) {
    FillToneBlock(left, LeftTone.waveform(), LeftTone.frequency(), LeftTone.amplitude(),
                  kStereoBlockWords, LeftTone.Time);
    FillToneBlock(right, RightTone.waveform(), RightTone.frequency(), RightTone.amplitude(),
                  kStereoBlockWords, RightTone.Time);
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
    return format;
}
