#include "audio/service_thread.h"

#include <chrono>

#include "audio/floating_point.h"
#include "audio/make_block.h"
#include "audio/tone.h"
#include "platform/pages.h"
#include "platform/sound_device.h"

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
    const StreamFormat format = GeneratorStreamFormat();

    // Declared before the device is opened, so it ends after the device is closed.
    BlockNotice notice;

    if (!OpenDevice(device, format, notice))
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

    // The flag is tested before each block is made, and again after it is made and before it
    // is queued, so the block made last is never played. The first test matters to a thread
    // that a release gave up while a call into the sound system held it: when the call returns
    // at last, a new generator may own the channels' Time, so this one ends without a block.
    for (int index = 0;; index = 1 - index) {
        if (Terminated())
            break;
        MakeBlock(stereo[index], left, right);
        if (Terminated())
            break;
        device.Write(headers[index]);
        const Awaited awaited = AwaitNotice(device, notice);
        Count(underruns_, device.TakeUnderruns());
        if (awaited == Awaited::Stop)
            break;
        if (awaited == Awaited::Gone) {
            // Wound down as at the end, then opened afresh; the tone goes on with the block
            // after the one queued last, from where its time stands.
            device.Reset();
            device.Unprepare(headers[0]);
            device.Unprepare(headers[1]);
            device.Close();
            if (!OpenDevice(device, format, notice)) {
                FreePages(memory, size);
                return;
            }
            Count(recoveries_, 1);
            device.Prepare(headers[0]);
            device.Prepare(headers[1]);
        }
    }

    device.Reset();
    device.Unprepare(headers[0]);
    device.Unprepare(headers[1]);
    FreePages(memory, size);
    device.Close();
}

// Opens the device, and while it refuses tries again every kReopenIntervalMs. False when a stop
// request came first.
bool TServiceThread::OpenDevice(SoundOutput& device, const StreamFormat& format,
                                BlockNotice& notice) {
    while (!device.Open(format, notice)) {
        if (!Pause(kReopenIntervalMs))
            return false;
    }
    return true;
}

// A device that stays silent is waited for in bounded steps, each of which ends in a look at the
// stop flag; only a device that is gone ends the wait otherwise.
TServiceThread::Awaited TServiceThread::AwaitNotice(SoundOutput& device, BlockNotice& notice) {
    for (;;) {
        switch (device.Wait(notice, kNoticeWaitMs)) {
            case WaitResult::Notice:
                return Awaited::Notice;
            case WaitResult::DeviceGone:
                return Awaited::Gone;
            case WaitResult::Timeout:
                if (Terminated())
                    return Awaited::Stop;
                break;
        }
    }
}

// Counters have one writer, this thread; the plain load and store keep them lock-free.
void TServiceThread::Count(std::atomic<uint32_t>& counter, uint32_t n) {
    if (n != 0)
        counter.store(counter.load(std::memory_order_relaxed) + n, std::memory_order_relaxed);
}

// Sleeps for ms; false as soon as a stop is requested, which ends the sleep at once.
bool TServiceThread::Pause(int ms) {
    return !StopRequest().RaisedWithin(std::chrono::milliseconds(ms));
}

ServiceThreadPtr CreateServiceThread() {
    return StartThread<TServiceThread>();
}

ServiceThreadPtr CreateServiceThread(SoundOutput& device) {
    return StartThread<TServiceThread>(&device);
}
