// One generator block from the two channels' tones, and the stream it belongs to, as every
// generator makes them.
#pragma once

#include <cstdint>

#include "platform/sound_output.h"

// 44100 Hz, 16-bit PCM, two channels interleaved left first, in blocks of kBlockFrames frames.
StreamFormat GeneratorStreamFormat();

// Each channel's Waveform, Frequency and Amplitude are read once, the left channel's before the
// left block is made and the right channel's after it; each channel's Time moves past the block.
// stereo takes kStereoBlockWords words, left and right kBlockFrames samples each.
void MakeBlock(int16_t* stereo, int16_t* left, int16_t* right);
