#include "audio/callback_generator.h"

#include <utility>

#include "audio/floating_point.h"
#include "audio/make_block.h"
#include "audio/tone.h"
#include "platform/pages.h"

namespace {

// The sample memory: two stereo blocks, then the left and the right channel block of the block
// being made.
constexpr size_t kSampleMemoryWords = 2 * kStereoBlockWords + 2 * kBlockFrames;

}  // namespace

TCallbackGenerator::TCallbackGenerator(std::unique_ptr<PulledOutput> output)
    : Output(std::move(output)) {
    Memory = AllocatePages(kSampleMemoryWords * sizeof(int16_t), MemorySize);
    if (Memory == nullptr)
        return;
    int16_t* const base = static_cast<int16_t*>(Memory);
    Stereo[0] = base;
    Stereo[1] = base + kStereoBlockWords;
    Left = base + 2 * kStereoBlockWords;
    Right = Left + kBlockFrames;
    Playing = Output->Open(GeneratorStreamFormat(), &NextBlock, this);
    if (!Playing) {
        FreePages(Memory, MemorySize);
        Memory = nullptr;
    }
}

TCallbackGenerator::~TCallbackGenerator() {
    StopRequested = true;
    WindDown();
}

void TCallbackGenerator::Terminate() {
    if (StopRequested || Finished())
        return;
    StopRequested = true;
    Output->SilenceAfterPlayingBlock();
}

// One block per call, made when it is asked for, into the stereo block not handed out last (the
// output may still be reading that one).
const int16_t* TCallbackGenerator::NextBlock(void* generator) {
    auto* self = static_cast<TCallbackGenerator*>(generator);
    if (self->StopRequested) {
        self->WindDown();
        return nullptr;
    }
    UseSynthesisFloatingPoint();
    int16_t* const stereo = self->Stereo[self->Index];
    MakeBlock(stereo, self->Left, self->Right);
    self->Index = 1 - self->Index;
    return stereo;
}

// Closes the output, then gives the memory back. The output object itself lives on until the
// release: this may run inside its own callback.
void TCallbackGenerator::WindDown() {
    if (!Playing)
        return;
    Playing = false;
    Output->Close();
    FreePages(Memory, MemorySize);
    Memory = nullptr;
}
