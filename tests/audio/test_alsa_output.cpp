// The ALSA backend on alsa-lib's own "null" PCM, which exists without any sound card and takes
// frames as fast as they come; and the generator's quick switch-on/stop/release cycles on it.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "audio/service_thread.h"
#include "audio/tone.h"
#include "generator_support.h"
#include "platform/alsa_output.h"

using namespace gen_test;
using namespace std::chrono_literals;

namespace {

StreamFormat Format(uint16_t bits = 16, uint16_t channels = 2, uint32_t rate = 44100) {
    StreamFormat f{};
    f.formatTag = kFormatPcm;
    f.channels = channels;
    f.samplesPerSec = rate;
    f.bitsPerSample = bits;
    f.blockAlign = bits / 8 * channels;
    f.avgBytesPerSec = f.blockAlign * rate;
    f.blockFrames = kBlockFrames;
    return f;
}

TEST(AlsaOutput, DeviceQuery) {
    EXPECT_TRUE(PlaybackDeviceOpens("null"));
    EXPECT_FALSE(PlaybackDeviceOpens("no_such_pcm_anywhere"));
}

TEST(AlsaOutput, RefusesWhatItCannotPlay) {
    struct Case {
        const char* pcm;
        StreamFormat format;
    };
    StreamFormat notPcm = Format();
    notPcm.formatTag = 3;
    StreamFormat noBlock = Format();
    noBlock.blockFrames = 0;
    for (const Case& c :
         {Case{"no_such_pcm_anywhere", Format()}, Case{"null", Format(8)},
          Case{"null", Format(16, 0)}, Case{"null", notPcm}, Case{"null", noBlock}}) {
        SCOPED_TRACE(c.pcm);
        AlsaOutput out(c.pcm);
        BlockNotice notice;
        EXPECT_FALSE(out.Open(c.format, notice));
        EXPECT_FALSE(notice.Take());
        EXPECT_EQ(out.Wait(notice, 10), WaitResult::DeviceGone);
        out.Reset();  // harmless on a closed device
        out.Close();
    }
}

TEST(AlsaOutput, OpensStreamsStopsAndClosesAgainAndAgain) {
    std::vector<int16_t> memory(2 * kStereoBlockWords, 0);
    AlsaOutput out("null");
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        BlockNotice notice;
        ASSERT_TRUE(out.Open(Format(), notice));
        EXPECT_EQ(out.PeriodFrames(), 2048u);
        EXPECT_EQ(out.BufferFrames(), 3 * 2048u);
        BlockHeader headers[2];
        for (int i = 0; i < 2; ++i) {
            headers[i].data = memory.data() + i * kStereoBlockWords;
            headers[i].bytes = kStereoBlockWords * 2;
            out.Prepare(headers[i]);
        }
        for (int block = 0; block < 20; ++block) {
            out.Write(headers[block % 2]);
            ASSERT_EQ(out.Wait(notice, kNoticeWaitMs), WaitResult::Notice);
        }
        out.Reset();
        // After a reset the device takes blocks again.
        out.Write(headers[0]);
        EXPECT_EQ(out.Wait(notice, kNoticeWaitMs), WaitResult::Notice);
        out.Reset();
        out.Unprepare(headers[0]);
        out.Unprepare(headers[1]);
        out.Close();
        EXPECT_EQ(out.BufferFrames(), 0u);
    }
}

// Switching the generator on and off quickly, as a student may: every thread opens the device,
// starts its tone at Time 0, and is gone after its release.
TEST(GeneratorOnNullDevice, QuickCyclesLeaveNothingBehind) {
    constexpr Tone kTone{wfSine, 800, 4000};
    std::vector<int16_t> left = ChannelBlock(kTone, 0.0);
    std::array<int16_t, kStereoBlockWords> firstBlock{};
    InterleaveChannels(firstBlock.data(), left.data(), left.data(), kStereoBlockWords);

    const int threadsBefore = SettledThreadCount();
    int started = 0;
    for (int cycle = 0; cycle < 200; ++cycle) {
        SCOPED_TRACE(cycle);
        SwitchOn(LeftTone, kTone);
        SwitchOn(RightTone, kTone);
        AlsaOutput alsa("null");
        TappedOutput device(alsa);
        ServiceThreadPtr thread = CreateServiceThread(device);
        if (cycle % 4 != 0) {
            // Let it play a few blocks; otherwise stop it at once.
            const int blocks = cycle % 7 + 1;
            ASSERT_TRUE(WaitUntil([&] { return device.writes.load() >= blocks; }));
        }
        thread->Terminate();
        thread.reset();
        EXPECT_LE(device.opened.load(), 1);
        if (device.writes.load() > 0) {
            ++started;
            ASSERT_EQ(device.first, firstBlock);
        }
    }
    EXPECT_GE(started, 150);
    EXPECT_TRUE(WaitUntil([&] { return ThreadCount() == threadsBefore; }, 30s))
        << ThreadCount() << " threads, " << threadsBefore << " before";
}

}  // namespace
