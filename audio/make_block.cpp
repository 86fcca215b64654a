#include "audio/make_block.h"

#include "audio/tone.h"

void MakeBlock(int16_t* stereo, int16_t* left, int16_t* right) {
    FillToneBlock(left, LeftTone.waveform(), LeftTone.frequency(), LeftTone.amplitude(),
                  kStereoBlockWords, LeftTone.Time);
    FillToneBlock(right, RightTone.waveform(), RightTone.frequency(), RightTone.amplitude(),
                  kStereoBlockWords, RightTone.Time);
    InterleaveChannels(stereo, left, right, kStereoBlockWords);
}
