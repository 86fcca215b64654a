// The generator that the sound output's callback drives (the web edition), against a scripted
// pulled output: the blocks it hands out, what it reads from the two channels, the stop and the
// release.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "audio/callback_generator.h"
#include "audio/tone.h"
#include "generator_support.h"

using namespace gen_test;

namespace {

// The two channels differ in both frequency and amplitude, so a block with its channels swapped or
// one tone copied to both fails the comparisons.
constexpr Tone kLeft{wfSine, 400, 1000};
constexpr Tone kRight{wfSine, 600, 2000};

// Plays nothing: the test calls Pull() where the system's audio callback would.
class ScriptedPull : public PulledOutput {
  public:
    bool refuse = false;
    StreamFormat format{};
    // Shared, so that it outlives the output, which the generator frees at its release.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

    // The call is logged before the refusal, so a refused attempt still shows as "open". The
    // source is kept only on success, which leaves Open() without arguments false after a refusal.
    bool Open(const StreamFormat& f, Source source, void* context) override {
        log->push_back("open");
        format = f;
        if (refuse)
            return false;
        Source_ = source;
        Context = context;
        return true;
    }
    void SilenceAfterPlayingBlock() override { log->push_back("silence"); }
    void Close() override {
        log->push_back("close");
        Source_ = nullptr;
    }

    bool Open() const { return Source_ != nullptr; }
    // Valid only between an accepted Open and Close: at other times Source_ is null and the call
    // would go through a null pointer.
    const int16_t* Pull() { return Source_(Context); }

  private:
    Source Source_ = nullptr;
    void* Context = nullptr;
};

// Each test plays both sides: it calls the generator as the window would and Pull() as the audio
// system would, all on one thread, so the order of calls is exact.
class CallbackGenerator : public ::testing::Test {
  protected:
    void SetUp() override {
        SwitchOn(LeftTone, kLeft);
        SwitchOn(RightTone, kRight);
    }
    void Start(bool refuse = false) {
        auto made = std::make_unique<ScriptedPull>();
        // The raw pointer and the log are taken before the move hands the output over, and
        // `refuse` is set by then because the generator opens the output while it is being
        // constructed.
        output = made.get();
        output->refuse = refuse;
        log = output->log;
        generator = std::make_unique<TCallbackGenerator>(std::move(made));
    }
    const std::vector<std::string>& calls() const { return *log; }

    ScriptedPull* output = nullptr;  // owned by the generator
    std::shared_ptr<std::vector<std::string>> log;
    // Resetting this frees the output too, so `output` dangles afterwards and only `log` may still
    // be read.
    CallbackGeneratorPtr generator;
};

TEST_F(CallbackGenerator, EachCallbackMakesTheNextBlockOfBothChannels) {
    Start();
    ASSERT_TRUE(output->Open());
    EXPECT_EQ(output->format.channels, 2);
    EXPECT_EQ(output->format.samplesPerSec, 44100u);
    EXPECT_EQ(output->format.bitsPerSample, 16);
    EXPECT_EQ(output->format.blockAlign, 4);
    EXPECT_EQ(output->format.blockFrames, static_cast<uint32_t>(kBlockFrames));
    // Five blocks need six times: block k starts at times[k] and must leave both channels at
    // times[k + 1].
    const std::vector<double> times = BlockTimes(6);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const int16_t* block = output->Pull();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(Channel(block, 0), ChannelBlock(kLeft, times[k]));
        EXPECT_EQ(Channel(block, 1), ChannelBlock(kRight, times[k]));
        EXPECT_EQ(LeftTone.Time, times[k + 1]);
        EXPECT_EQ(RightTone.Time, times[k + 1]);
    }
    EXPECT_FALSE(generator->Finished());
}

// The window's changes between two callbacks reach the next block, never the one handed out.
TEST_F(CallbackGenerator, AChangeReachesTheNextBlock) {
    Start();
    const std::vector<double> times = BlockTimes(3);
    const int16_t* first = output->Pull();
    // Channel returns a vector of its own, so this copy can't change along with the block it is
    // compared to.
    const std::vector<int16_t> before = Channel(first, 0);
    LeftTone.setAmplitude(3000);
    RightTone.setFrequency(800);
    EXPECT_EQ(Channel(first, 0), before) << "the block handed out last stays as it was";
    const int16_t* second = output->Pull();
    // Each side changes one property and keeps the other: the left stays at 400 Hz with amplitude
    // 3000, the right keeps 2000 at 800 Hz. Both continue from times[1] rather than starting again
    // at 0.
    EXPECT_EQ(Channel(second, 0), ChannelBlock({wfSine, 400, 3000}, times[1]));
    EXPECT_EQ(Channel(second, 1), ChannelBlock({wfSine, 800, 2000}, times[1]));
}

TEST_F(CallbackGenerator, StopSilencesAfterThePlayingBlockAndMakesNoMoreBlocks) {
    Start();
    output->Pull();
    output->Pull();
    const double time = LeftTone.Time;
    generator->Terminate();
    EXPECT_EQ(calls(), (std::vector<std::string>{"open", "silence"}))
        << "the request returns at once, the output still open";
    EXPECT_FALSE(generator->Finished());
    // This callback is the one that meets the stop request: it returns null, leaves Time where the
    // second block put it and turns Finished() true.
    EXPECT_EQ(output->Pull(), nullptr) << "no block is made after the request";
    EXPECT_EQ(LeftTone.Time, time);
    EXPECT_TRUE(generator->Finished());
    generator->Terminate();
    generator.reset();
    EXPECT_EQ(calls(), (std::vector<std::string>{"open", "silence", "close"}))
        << "a finished generator's release closes nothing again";
}

TEST_F(CallbackGenerator, CallsOnTheOutputInOrder) {
    Start();
    output->Pull();
    generator->Terminate();
    output->Pull();
    generator->Terminate();  // already finished: nothing more
    // The generator is still alive here, so "close" comes from the stop itself and not from the
    // release.
    EXPECT_EQ(calls(), (std::vector<std::string>{"open", "silence", "close"}));
}

TEST_F(CallbackGenerator, StopBeforeTheFirstCallbackPlaysNothing) {
    Start();
    generator->Terminate();
    EXPECT_EQ(output->Pull(), nullptr);
    // Time still at 0 shows that not even one block was computed before the stop was noticed.
    EXPECT_EQ(LeftTone.Time, 0.0);
    EXPECT_EQ(RightTone.Time, 0.0);
    EXPECT_TRUE(generator->Finished());
}

TEST_F(CallbackGenerator, ReleaseWhilePlayingClosesAtOnce) {
    Start();
    output->Pull();
    generator.reset();
    // Without Terminate there is no "silence" entry: the release goes straight to closing, with no
    // further callback needed.
    EXPECT_EQ(calls(), (std::vector<std::string>{"open", "close"}));
}

TEST_F(CallbackGenerator, ARefusedOutputFinishesAtOnceWithoutSound) {
    Start(/*refuse=*/true);
    EXPECT_TRUE(generator->Finished());
    generator->Terminate();
    // An output that never opened gets neither "silence" nor "close", whether from the failed
    // start or from the later Terminate.
    EXPECT_EQ(calls(), (std::vector<std::string>{"open"}));
    EXPECT_EQ(LeftTone.Time, 0.0);
}

TEST_F(CallbackGenerator, TheCallbackAllocatesNothing) {
    Start();
    // The log gets three entries at most here (open, silence, close), so with room for 8 the
    // vector never grows during the count.
    log->reserve(8);  // the script's own notes allocate nothing either
    // One block is pulled before the count starts, so the count covers steady playing and then the
    // stop, including the callback that finishes the generator.
    output->Pull();
    const long before = test_support::ThreadAllocations();
    for (int i = 0; i < 100; ++i)
        output->Pull();
    generator->Terminate();
    output->Pull();
    EXPECT_EQ(test_support::ThreadAllocations(), before);
}

}  // namespace
