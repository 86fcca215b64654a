// The Windows layers under wine: page memory, the display mode (on the X server the tests run
// on), the calculator launcher, the device query and the WinMM output with the generator thread
// (on the private sound server the tests run with).
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "audio/service_thread.h"
#include "audio/tone.h"
#include "platform/display_mode.h"
#include "platform/launcher.h"
#include "platform/pages.h"
#include "platform/sound_device.h"
#include "platform/sound_output_winmm.h"
#include "tests/support/pass_through_output.h"
#include "tests/support/wait_until.h"

namespace {

using namespace std::chrono_literals;

using test_support::WaitUntil;

// Two blocks of stereo frames, each sample `value`, with their headers.
struct TwoBlocks {
    explicit TwoBlocks(int16_t value) : samples(2 * kStereoBlockWords, value) {
        for (int i = 0; i < 2; ++i) {
            headers[i].data = samples.data() + i * kStereoBlockWords;
            headers[i].bytes = kStereoBlockWords * 2;
        }
    }
    std::vector<int16_t> samples;
    BlockHeader headers[2];
};

TEST(Pages, WholePagesThatCanBeWritten) {
    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    const size_t page = info.dwPageSize;
    for (size_t bytes : {size_t{1}, page, page + 1, size_t{32768}}) {
        size_t size = 0;
        auto* memory = static_cast<unsigned char*>(AllocatePages(bytes, size));
        ASSERT_NE(memory, nullptr);
        EXPECT_EQ(size % page, 0u);
        EXPECT_GE(size, bytes);
        EXPECT_LT(size, bytes + page);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(memory) % page, 0u);
        memory[0] = 1;
        memory[size - 1] = 2;
        FreePages(memory, size);
        MEMORY_BASIC_INFORMATION state{};
        ASSERT_NE(VirtualQuery(memory, &state, sizeof state), 0u);
        EXPECT_EQ(state.State, static_cast<DWORD>(MEM_FREE));
    }
    FreePages(nullptr, 0);
}

TEST(DisplayMode, SwitchesAndComesBack) {
    const ScreenSize start = CurrentScreenResolution();
    ASSERT_EQ(start.Width, 1280);
    ASSERT_EQ(start.Height, 1024);
    SetScreenResolution(1024, 768);
    const ScreenSize switched = CurrentScreenResolution();
    // A size the display does not offer changes nothing.
    SetScreenResolution(1000, 700);
    const ScreenSize refused = CurrentScreenResolution();
    SetScreenResolution(start.Width, start.Height);
    const ScreenSize back = CurrentScreenResolution();
    EXPECT_EQ(switched.Width, 1024);
    EXPECT_EQ(switched.Height, 768);
    EXPECT_EQ(refused.Width, 1024);
    EXPECT_EQ(refused.Height, 768);
    EXPECT_EQ(back.Width, 1280);
    EXPECT_EQ(back.Height, 1024);
}

std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// The stand-in calculator is in the prefix's system folder; a decoy of the same name waits in
// the current folder, where a bare "calc.exe" would be found first.
TEST(Launcher, StartsTheSystemCalculatorEachTime) {
    char system[MAX_PATH];
    const UINT n = GetSystemDirectoryA(system, MAX_PATH);
    ASSERT_GT(n, 0u);
    const std::string calc = std::string(system, n) + "\\calc.exe";
    ASSERT_NE(GetFileAttributesA(calc.c_str()), INVALID_FILE_ATTRIBUTES)
        << "the test prefix has no stand-in " << calc;

    char temp[MAX_PATH];
    ASSERT_GT(GetTempPathA(MAX_PATH, temp), 0u);
    const std::string folder = std::string(temp) + "si-launcher-test";
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string decoy = folder + "\\calc.exe";
    ASSERT_TRUE(CopyFileA(calc.c_str(), decoy.c_str(), FALSE));
    const std::string log = folder + "\\calc.log";
    DeleteFileA(log.c_str());
    ASSERT_TRUE(SetEnvironmentVariableA("SI_CALC_LOG", log.c_str()));
    char before[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, before);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));

    const bool first = LaunchCalculator();
    const bool second = LaunchCalculator();
    const bool both = WaitUntil([&] { return Lines(log).size() >= 2; }, 10s);
    SetCurrentDirectoryA(before);

    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    ASSERT_TRUE(both) << "the calculator did not start twice";
    for (const std::string& line : Lines(log)) {
        EXPECT_EQ(_stricmp(line.c_str(), calc.c_str()), 0) << line;
    }
    DeleteFileA(log.c_str());
    DeleteFileA(decoy.c_str());
    RemoveDirectoryA(folder.c_str());
}

StreamFormat Stereo16() {
    StreamFormat format{};
    format.formatTag = kFormatPcm;
    format.channels = 2;
    format.samplesPerSec = 44100;
    format.bitsPerSample = 16;
    format.blockAlign = 4;
    format.avgBytesPerSec = 4 * 44100;
    format.blockFrames = kBlockFrames;
    return format;
}

TEST(WinMmOutput, DeviceQueryFindsTheSoundServer) {
    EXPECT_TRUE(PlaybackDeviceAvailable());
}

TEST(WinMmOutput, NoDeviceNumberNinetyNine) {
    WinMmOutput output(99);
    BlockNotice notice;
    EXPECT_FALSE(output.Open(Stereo16(), notice));
    EXPECT_FALSE(notice.Take());
    EXPECT_EQ(output.Wait(notice, 10), WaitResult::DeviceGone);
    output.Close();
}

// Two blocks in flight: the first wait returns at once (the open notice), each later one when a
// block has come back, about one block (46 ms) later; a reset gives every block back, and the
// device opens again after it is closed, as the generator does when it reopens a lost device.
TEST(WinMmOutput, TwoBlocksInFlightResetAndReopen) {
    TwoBlocks blocks(0);
    BlockHeader* headers = blocks.headers;
    WinMmOutput output;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first open" : "reopened");
        BlockNotice notice;
        ASSERT_TRUE(output.Open(Stereo16(), notice));
        EXPECT_FALSE(output.Open(Stereo16(), notice)) << "opened twice";
        output.Prepare(headers[0]);
        output.Prepare(headers[1]);
        output.Write(headers[0]);
        EXPECT_EQ(output.Queued(), 1);
        EXPECT_EQ(output.Wait(notice, 1000), WaitResult::Notice);
        output.Write(headers[1]);
        EXPECT_EQ(output.Queued(), 2);
        int index = 0;
        for (int block = 0; block < 10; ++block) {
            // Both queued: a notice now means the device gave a block back.
            ASSERT_EQ(output.Wait(notice, 2000), WaitResult::Notice) << "block " << block;
            EXPECT_LE(output.Queued(), 1);
            output.Write(headers[index]);
            index = 1 - index;
        }
        output.Reset();
        EXPECT_EQ(output.Queued(), 0);
        EXPECT_EQ(output.Wait(notice, 1000), WaitResult::Notice);
        output.Unprepare(headers[0]);
        output.Unprepare(headers[1]);
        output.Close();
        EXPECT_EQ(output.Wait(notice, 10), WaitResult::DeviceGone);
    }
}

TEST(WinMmOutput, AWaitEndsWhenItsTimeIsUp) {
    TwoBlocks blocks(0);
    BlockHeader* headers = blocks.headers;
    WinMmOutput output;
    BlockNotice notice;
    ASSERT_TRUE(output.Open(Stereo16(), notice));
    ASSERT_TRUE(notice.Take());
    output.Prepare(headers[0]);
    output.Prepare(headers[1]);
    output.Write(headers[0]);
    output.Write(headers[1]);
    // Both blocks queued: no room within 1 ms.
    EXPECT_EQ(output.Wait(notice, 1), WaitResult::Timeout);
    // Closed with blocks still queued: they are taken back first.
    output.Close();
}

// The system's device, counting the blocks the generator writes.
class CountingOutput final : public test_support::PassThroughOutput {
  public:
    explicit CountingOutput(SoundOutput& device) : PassThroughOutput(device) {}
    void Write(BlockHeader& header) override {
        PassThroughOutput::Write(header);
        writes.fetch_add(1, std::memory_order_relaxed);
    }

    std::atomic<int> writes{0};
};

// The generator thread on the system's device: it plays at the device's pace, and a release ends
// it within a few blocks.
TEST(WinMmOutput, GeneratorPlaysAndStops) {
    for (ToneChannel* channel : {&LeftTone, &RightTone}) {
        channel->setFrequency(400);
        channel->setWaveform(wfSine);
        channel->setAmplitude(1000);
        channel->Time = 0.0;
    }
    WinMmOutput system;
    CountingOutput device(system);
    ServiceThreadPtr thread = CreateServiceThread(device);
    ASSERT_TRUE(WaitUntil([&] { return device.writes.load() >= 10; }, 10s))
        << "the generator wrote " << device.writes.load() << " blocks";
    EXPECT_FALSE(thread->Finished());
    thread.reset();
}

// Run by continuity.sh, which records every frame the sound server plays: the generator on the
// system's device for SI_TONE_SECONDS (a minute and more) at 401 Hz, level 3000, and not one
// underrun on the way.
TEST(WinMmOutput, GeneratorPlaysAMinuteWithoutAnUnderrun) {
    const char* seconds = std::getenv("SI_TONE_SECONDS");
    ASSERT_NE(seconds, nullptr) << "run this through continuity.sh";
    for (ToneChannel* channel : {&LeftTone, &RightTone}) {
        channel->setFrequency(401);
        channel->setWaveform(wfSine);
        channel->setAmplitude(3000);
        channel->Time = 0.0;
    }
    const int blocks = static_cast<int>(std::atof(seconds) * 44100 / kBlockFrames) + 1;
    WinMmOutput system;
    CountingOutput device(system);
    ServiceThreadPtr thread = CreateServiceThread(device);
    EXPECT_TRUE(WaitUntil([&] { return device.writes.load() >= blocks; },
                          std::chrono::seconds(std::atoi(seconds) + 60)))
        << "the generator wrote " << device.writes.load() << " blocks";
    EXPECT_EQ(thread->Underruns(), 0u);
    EXPECT_EQ(thread->Recoveries(), 0u);
    std::printf("%d blocks, %u underruns, %u recoveries\n", device.writes.load(),
                thread->Underruns(), thread->Recoveries());
    thread.reset();
}

// Run by lost_device.sh, which stops the sound server once this test has written the file named
// by SI_PLAYING_FILE: the output then reports the device gone, by a failed call or by silence,
// and is closed as usual.
TEST(WinMmOutput, LostWhenTheSoundServerGoes) {
    const char* playing = std::getenv("SI_PLAYING_FILE");
    ASSERT_NE(playing, nullptr) << "run this through lost_device.sh";
    TwoBlocks blocks(100);
    BlockHeader* headers = blocks.headers;
    WinMmOutput output;
    BlockNotice notice;
    ASSERT_TRUE(output.Open(Stereo16(), notice));
    output.Prepare(headers[0]);
    output.Prepare(headers[1]);
    int index = 0;
    int written = 0;
    WaitResult result = WaitResult::Notice;
    // Plays until the server is gone; a device that is never reported gone fails after 30 s.
    for (int wait = 0; wait < 300 && result != WaitResult::DeviceGone; ++wait) {
        if (result == WaitResult::Notice) {
            output.Write(headers[index]);
            index = 1 - index;
            if (++written == 10)
                std::ofstream(playing) << "playing\n";
        }
        result = output.Wait(notice, 100);
    }
    EXPECT_GE(written, 10);
    EXPECT_EQ(result, WaitResult::DeviceGone);
    output.Reset();
    output.Unprepare(headers[0]);
    output.Unprepare(headers[1]);
    output.Close();
}

}  // namespace
