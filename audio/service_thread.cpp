#include "audio/service_thread.h"

#include "audio/floating_point.h"
#include "audio/tone.h"
#include "platform/pages.h"
#include "platform/sound_device.h"

namespace {

// Each channel's Waveform, Frequency and Amplitude are read once, the left channel's before the
// left block is made and the right channel's after it.
void MakeBlock(int16_t* stereo, int16_t* left, int16_t* right) {
    FillToneBlock(left, LeftTone.waveform(), LeftTone.frequency(), LeftTone.amplitude(),
                  kStereoBlockWords, LeftTone.Time);
    FillToneBlock(right, RightTone.waveform(), RightTone.frequency(), RightTone.amplitude(),
                  kStereoBlockWords, RightTone.Time);
    InterleaveChannels(stereo, left, right, kStereoBlockWords);
}

}  // namespace

void TServiceThread::Execute() {
    UseSynthesisFloatingPoint();
    if (device_ != nullptr) {
        Play(*device_);
        return;
    }
    const std::unique_ptr<SoundOutput> system = MakeSystemOutput();
    Play(*system);
}

void TServiceThread::Play(SoundOutput& device) {
    StreamFormat format{};
    format.formatTag = kFormatPcm;
    format.channels = 2;
    format.samplesPerSec = kSampleRate;
    format.bitsPerSample = 16;
    format.blockAlign = format.bitsPerSample / 8 * format.channels;
    format.avgBytesPerSec = format.blockAlign * format.samplesPerSec;
    format.extraSize = 0;

    // Declared before the device is opened, so it ends after the device is closed.
    BlockNotice notice;

    if (!device.Open(format, notice))
        return;

    size_t size = 0;
    void* memory = AllocatePages(kSampleMemoryBytes, size);
    if (memory == nullptr) {
        device.Close();
        return;
    }
    int16_t* const base = static_cast<int16_t*>(memory);
    int16_t* const stereo[2] = {base, base + kStereoBlockWords};
    int16_t* const left = base + 2 * kStereoBlockWords;
    int16_t* const right = left + kBlockFrames;

    BlockHeader headers[2];
    for (int i = 0; i < 2; ++i) {
        headers[i] = BlockHeader{};
        headers[i].data = stereo[i];
        headers[i].bytes = kStereoBlockBytes;
        device.Prepare(headers[i]);
    }

    MakeBlock(stereo[0], left, right);
    int index = 0;

    // The flag is tested once per block, after the block is made and before it is queued, so
    // the block made last is never played.
    for (;;) {
        if (Terminated())
            break;
        device.Write(headers[index]);
        if (!AwaitNotice(device, notice))
            break;
        index = 1 - index;
        MakeBlock(stereo[index], left, right);
    }

    device.Reset();
    device.Unprepare(headers[0]);
    device.Unprepare(headers[1]);
    FreePages(memory, size);
    device.Close();
}

// False when the thread is to wind down: the device failed, or it stays silent and either a stop
// was requested or it has been silent for too long.
bool TServiceThread::AwaitNotice(SoundOutput& device, BlockNotice& notice) {
    for (int timeouts = 0; timeouts < kNoticeTimeoutsToFault; ++timeouts) {
        switch (device.Wait(notice, kNoticeWaitMs)) {
            case WaitResult::Notice:
                return true;
            case WaitResult::DeviceGone:
                return false;
            case WaitResult::Timeout:
                if (Terminated())
                    return false;
                break;
        }
    }
    return false;
}

ServiceThreadPtr CreateServiceThread() {
    return StartThread<TServiceThread>();
}

ServiceThreadPtr CreateServiceThread(SoundOutput& device) {
    return StartThread<TServiceThread>(&device);
}
