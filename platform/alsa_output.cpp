#include "platform/alsa_output.h"

#include <alsa/asoundlib.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

#include "audio/tone.h"

namespace {

constexpr snd_pcm_uframes_t kBlock = kBlockFrames;
constexpr snd_pcm_uframes_t kBufferBlocks = 3;

// Recoveries in a row without a frame played before the stream counts as gone: an underrun
// needs one, while a dead PipeWire stream takes every prepare and fails again at once.
constexpr int kRecoveriesToFault = 4;

// A look at the device after a sleep that found no room yet waits at least this long, so that a
// device that reports late is not asked in a tight loop, and at most a quarter block.
constexpr long long kMinSleepNs = 2'000'000;
constexpr long long kLateLookNs = 1'000'000'000LL * kBlockFrames / kSampleRate / 4;

// alsa-lib's own messages ("Unknown PCM default") would go to stderr; the program keeps no log.
void SilentAlsa(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(SilentAlsa); });
}

// Opens a PCM with alsa-lib's configuration read from its files now, not as the process first
// read it: the desktop's sound server may have started, stopped or changed since. The tree is
// private to this open, so the threads that open devices never share one.
int OpenPcm(snd_pcm_t** pcm, const char* name) {
    SilenceAlsa();
    snd_config_t* config = nullptr;
    snd_config_update_t* update = nullptr;
    int result = snd_config_update_r(&config, &update, nullptr);
    if (result >= 0) {
        result = snd_pcm_open_lconf(pcm, name, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK, config);
    }
    if (update != nullptr)
        snd_config_update_free(update);
    if (config != nullptr)
        snd_config_delete(config);
    return result;
}

long long NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

void SleepNs(long long ns) {
    timespec ts{static_cast<time_t>(ns / 1'000'000'000LL), static_cast<long>(ns % 1'000'000'000LL)};
    while (clock_nanosleep(CLOCK_MONOTONIC, 0, &ts, &ts) == EINTR) {
    }
}

bool Configure(snd_pcm_t* pcm, const StreamFormat& format, snd_pcm_uframes_t& period,
               snd_pcm_uframes_t& buffer) {
    if (format.formatTag != kFormatPcm || format.bitsPerSample != 16 || format.channels == 0 ||
        format.blockAlign != 2 * format.channels) {
        return false;
    }
    snd_pcm_hw_params_t* hw = nullptr;
    snd_pcm_hw_params_alloca(&hw);
    if (snd_pcm_hw_params_any(pcm, hw) < 0)
        return false;
    if (snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED) < 0)
        return false;
    if (snd_pcm_hw_params_set_format(pcm, hw, SND_PCM_FORMAT_S16_LE) < 0)
        return false;
    if (snd_pcm_hw_params_set_channels(pcm, hw, format.channels) < 0)
        return false;
    if (snd_pcm_hw_params_set_rate(pcm, hw, format.samplesPerSec, 0) < 0)
        return false;
    // The buffer first: room for three blocks, of which the generator fills two at most. Sound
    // servers want three periods or more, and a period of a whole block makes them hand back
    // room a block at a time, so that one look per block finds it. Where a block is refused,
    // half a block (or less, still dividing it) keeps the reports on block boundaries.
    buffer = kBufferBlocks * kBlock;
    if (snd_pcm_hw_params_set_buffer_size_near(pcm, hw, &buffer) < 0)
        return false;
    period = kBlock;
    while (period > 256 && snd_pcm_hw_params_test_period_size(pcm, hw, period, 0) < 0) {
        period /= 2;
    }
    int dir = 0;
    if (snd_pcm_hw_params_set_period_size_near(pcm, hw, &period, &dir) < 0)
        return false;
    if (snd_pcm_hw_params(pcm, hw) < 0)
        return false;
    snd_pcm_hw_params_get_period_size(hw, &period, &dir);
    snd_pcm_hw_params_get_buffer_size(hw, &buffer);

    snd_pcm_sw_params_t* sw = nullptr;
    snd_pcm_sw_params_alloca(&sw);
    if (snd_pcm_sw_params_current(pcm, sw) < 0)
        return false;
    // Play as soon as the first block is in; room for a block when at most one is left queued.
    if (snd_pcm_sw_params_set_start_threshold(pcm, sw, std::min(kBlock, buffer)) < 0)
        return false;
    const snd_pcm_uframes_t availMin = buffer > kBlock ? buffer - kBlock : 1;
    if (snd_pcm_sw_params_set_avail_min(pcm, sw, availMin) < 0)
        return false;
    return snd_pcm_sw_params(pcm, sw) >= 0;
}

}  // namespace

AlsaOutput::AlsaOutput(std::string pcmName) : name_(std::move(pcmName)) {}

AlsaOutput::~AlsaOutput() {
    Close();
}

bool AlsaOutput::Open(const StreamFormat& format, BlockNotice& notice) {
    if (pcm_ != nullptr)
        return false;
    snd_pcm_t* pcm = nullptr;
    // Non-blocking: neither a busy device nor a full buffer may hold the thread.
    if (OpenPcm(&pcm, name_.c_str()) < 0)
        return false;
    snd_pcm_uframes_t period = 0;
    snd_pcm_uframes_t buffer = 0;
    if (!Configure(pcm, format, period, buffer)) {
        snd_pcm_close(pcm);
        return false;
    }
    pcm_ = pcm;
    period_ = period;
    buffer_ = buffer;
    frameBytes_ = format.blockAlign;
    rate_ = format.samplesPerSec;
    pending_ = nullptr;
    pendingFrames_ = 0;
    ForgetQueue();
    recoveries_ = 0;
    gone_ = false;
    notice.Raise();
    return true;
}

// Nothing to pin down: ALSA copies the frames at Write.
void AlsaOutput::Prepare(BlockHeader&) {}
void AlsaOutput::Unprepare(BlockHeader&) {}

void AlsaOutput::Write(BlockHeader& header) {
    if (pcm_ == nullptr || gone_)
        return;
    // Wait gives its notice only once the previous block is all in, so nothing is pending here.
    pending_ = reinterpret_cast<const char*>(header.data);
    pendingFrames_ = header.bytes / frameBytes_;
    Feed();
}

// Hands the device what it takes of the pending frames.
void AlsaOutput::Feed() {
    while (pendingFrames_ > 0 && !gone_) {
        const snd_pcm_sframes_t n = snd_pcm_writei(pcm_, pending_, pendingFrames_);
        if (n == -EAGAIN)
            break;
        if (n < 0) {
            Recover(n);
            continue;
        }
        pending_ += static_cast<unsigned long>(n) * frameBytes_;
        pendingFrames_ -= static_cast<unsigned long>(n);
        avail_ -= std::min<unsigned long>(avail_, n);
    }
    queuedAfterFeed_ = buffer_ - std::min(avail_, buffer_);
}

// Room for one more block: at most one block left queued. Notes what the device has room for,
// and whether it has played anything since the last feed.
bool AlsaOutput::HasRoomForBlock() {
    const snd_pcm_sframes_t avail = snd_pcm_avail(pcm_);
    if (avail < 0) {
        Recover(avail);
        return false;
    }
    if (static_cast<unsigned long>(avail) != avail_) {
        avail_ = static_cast<unsigned long>(avail);
        availSince_ = NowNs();
    }
    const unsigned long queued = buffer_ - std::min(avail_, buffer_);
    if (queued < queuedAfterFeed_)
        recoveries_ = 0;
    return pendingFrames_ == 0 && queued <= kBlock;
}

// How long until the device, playing on, has room for the pending frames and one block more.
// Counted from when the device's room last moved, not from the write: a sound server reports
// its position in steps, and it plays on while a block is made and written and while a step is
// late, which would otherwise add up from block to block.
long long AlsaOutput::NanosUntilRoom() const {
    const unsigned long forBlock = buffer_ > kBlock ? buffer_ - kBlock : 1;
    const unsigned long wanted = std::min(buffer_, forBlock + pendingFrames_);
    const unsigned long missing = wanted > avail_ ? wanted - avail_ : 0;
    const long long toPlay =
        static_cast<long long>(missing) * 1'000'000'000LL / static_cast<long long>(rate_);
    const long long left = toPlay - (NowNs() - availSince_);
    if (left >= kMinSleepNs)
        return left;
    // Late: the device moves in steps and the next one has not come. Looked for again after the
    // time the missing frames take to play, but within a quarter block, so that the block is
    // still written well before the one queued has played.
    return std::clamp(toPlay, kMinSleepNs, kLateLookNs);
}

// The one place where the device is judged: an underrun or a suspend is recovered and the stream
// goes on (the next block starts it again). The device is gone when it refuses to recover, or
// when it keeps failing without playing a frame in between (a dead sound server's stream);
// nothing more is written to it then, and the generator closes it.
void AlsaOutput::Recover(long error) {
    if (++recoveries_ > kRecoveriesToFault) {
        gone_ = true;
        return;
    }
    int result = 0;
    if (error == -ESTRPIPE) {
        // snd_pcm_recover would sleep until the system resumes; start afresh instead.
        result = snd_pcm_prepare(pcm_);
    } else {
        result = snd_pcm_recover(pcm_, static_cast<int>(error), 1);
    }
    if (result < 0) {
        gone_ = true;
        return;
    }
    ForgetQueue();
}

// After an open, a recovery or a reset the device holds nothing.
void AlsaOutput::ForgetQueue() {
    avail_ = buffer_;
    availSince_ = NowNs();
    queuedAfterFeed_ = 0;
}

// Sleeps until the device should have room, then looks: one wake-up per block where the device's
// position moves as it plays, a few where it moves in a server's steps. The descriptors the
// device offers for poll are not slept on: PipeWire's plugin keeps one readable without room.
WaitResult AlsaOutput::Wait(BlockNotice& notice, int timeoutMs) {
    if (pcm_ == nullptr)
        return WaitResult::DeviceGone;
    const long long deadline = NowNs() + timeoutMs * 1'000'000LL;
    for (;;) {
        Feed();
        if (!gone_ && HasRoomForBlock())
            notice.Raise();
        if (gone_)
            return WaitResult::DeviceGone;
        if (pendingFrames_ == 0 && notice.Take())
            return WaitResult::Notice;
        const long long left = deadline - NowNs();
        if (left <= 0)
            return WaitResult::Timeout;
        SleepNs(std::min(left, NanosUntilRoom()));
    }
}

void AlsaOutput::Reset() {
    if (pcm_ == nullptr)
        return;
    // Drop stops at once, unlike drain; prepare leaves the device ready for another block.
    snd_pcm_drop(pcm_);
    if (!gone_)
        snd_pcm_prepare(pcm_);
    pending_ = nullptr;
    pendingFrames_ = 0;
    ForgetQueue();
}

void AlsaOutput::Close() {
    if (pcm_ == nullptr)
        return;
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
    period_ = 0;
    buffer_ = 0;
}

std::unique_ptr<SoundOutput> MakeSystemOutput() {
    return std::make_unique<AlsaOutput>();
}

bool PlaybackDeviceOpens(const char* pcmName) {
    snd_pcm_t* pcm = nullptr;
    if (OpenPcm(&pcm, pcmName) < 0)
        return false;
    snd_pcm_close(pcm);
    return true;
}

bool DefaultDeviceOpens() {
    return PlaybackDeviceOpens("default");
}
