#include "platform/alsa_output.h"

#include <alsa/asoundlib.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <utility>

namespace {

constexpr snd_pcm_uframes_t kBufferBlocks = 3;

// The next block is asked for while the device still holds a whole block and this much more: a
// thread that wakes up this late (a loaded machine wakes it 10-20 ms late) still writes it before
// the device is down to its last block.
constexpr long long kLateWakeUpNs = 20'000'000;

// Recoveries in a row without a frame played before the stream counts as gone: an underrun
// needs one, while a dead PipeWire stream takes every prepare and fails again at once.
constexpr int kRecoveriesToFault = 4;

// A look due within kMinSleepNs is taken at once. While a written block waits for room, the
// device is looked at again after the time its missing frames take, at least kMinRoomSleepNs
// later, so that a device that reports in steps is not asked in a tight loop.
constexpr long long kMinSleepNs = 1'000'000;
constexpr long long kMinRoomSleepNs = 2'000'000;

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
        format.blockAlign != 2 * format.channels || format.blockFrames == 0) {
        return false;
    }
    const snd_pcm_uframes_t block = format.blockFrames;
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
    // The buffer first: room for three blocks, of which two and a margin are queued. Sound
    // servers want three periods or more, and a period of a whole block makes them hand back
    // room a block at a time. Where a block is refused, half a block (or less, still dividing
    // it) keeps the reports on block boundaries. A longer period would wake libpulse's thread
    // less often (the server asks for more once a period), but the server then takes a period at
    // a time, so more must be queued before each take: with two blocks, a move of the microphone
    // is heard up to about 160 ms later instead of 113, for about a sixth fewer wake-ups.
    buffer = kBufferBlocks * block;
    if (snd_pcm_hw_params_set_buffer_size_near(pcm, hw, &buffer) < 0)
        return false;
    period = block;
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
    // Play as soon as the first block is in.
    if (snd_pcm_sw_params_set_start_threshold(pcm, sw, std::min(block, buffer)) < 0)
        return false;
    if (snd_pcm_sw_params_set_avail_min(pcm, sw, std::min(block, buffer)) < 0)
        return false;
    return snd_pcm_sw_params(pcm, sw) >= 0;
}

unsigned long Clamped(snd_pcm_sframes_t frames, unsigned long most) {
    return frames <= 0 ? 0 : std::min(static_cast<unsigned long>(frames), most);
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
    block_ = format.blockFrames;
    frameBytes_ = format.blockAlign;
    rate_ = format.samplesPerSec;
    // A block and the margin, as long as the next block then fits into the buffer.
    const unsigned long margin = static_cast<unsigned long>(rate_ * kLateWakeUpNs / 1'000'000'000);
    due_ = buffer_ > block_ ? std::min(block_ + margin, buffer_ - block_) : 0;
    pending_ = nullptr;
    pendingFrames_ = 0;
    ForgetQueue();
    underruns_ = 0;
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

// Hands the device what it takes of the pending frames. After an underrun the rest of the block
// goes into the recovered stream, which it starts again.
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
        filled_ = std::min(buffer_, filled_ + static_cast<unsigned long>(n));
        queued_ += static_cast<unsigned long>(n);
    }
    filledAfterFeed_ = filled_;
}

long long AlsaOutput::NanosFor(unsigned long frames) const {
    return static_cast<long long>(frames) * 1'000'000'000LL / static_cast<long long>(rate_);
}

// Looks at the device: how long until it holds no more than due_ frames, counted from what it
// holds now; 0 when it wants the next block at once: it holds that little, it has not started
// (one block starts it), or it has just been recovered. Nothing carries over from look to look,
// so neither a late wake-up nor the time to make a block adds up.
long long AlsaOutput::NanosUntilDue() {
    switch (snd_pcm_state(pcm_)) {
        case SND_PCM_STATE_PREPARED:
            return 0;
        case SND_PCM_STATE_RUNNING:
            break;
        case SND_PCM_STATE_XRUN:
            Recover(-EPIPE);
            return 0;
        case SND_PCM_STATE_SUSPENDED:
            Recover(-ESTRPIPE);
            return 0;
        default:  // disconnected, or a state this output never puts it in
            gone_ = true;
            return 0;
    }
    snd_pcm_sframes_t avail = 0;
    snd_pcm_sframes_t delay = 0;
    const int result = snd_pcm_avail_delay(pcm_, &avail, &delay);
    if (result < 0) {
        Recover(result);
        return 0;
    }
    filled_ = buffer_ - Clamped(avail, buffer_);
    if (filled_ < filledAfterFeed_)
        recoveries_ = 0;  // it has played since the last write
    const long long blockNs = NanosFor(block_);
    // The delay: what the device plays before a frame written now, its buffer and what a sound
    // server holds beyond it (PipeWire's graph, a fraction of a block), reported as it plays.
    // After a write the device holds a block more than is due, so the next look is a block on:
    // one wake-up per block.
    const unsigned long held = Clamped(delay, filled_ + block_ + 1);
    if (held <= filled_ + block_) {
        queued_ = held;
        if (queued_ <= due_)
            return 0;
        const long long ns = NanosFor(queued_ - due_);
        return ns < kMinSleepNs ? 0 : std::min(ns, blockNs);
    }
    // A sink that holds far more (a Bluetooth headset, a fifth of a second) would hold the
    // next block back for good: there the buffer's own fill counts, which moves in the server's
    // steps (a block at a time on PulseAudio), so it is looked at every quarter block.
    queued_ = filled_;
    if (queued_ <= due_)
        return 0;
    return std::clamp(NanosFor(queued_ - due_), blockNs / 4, blockNs / 2);
}

// While a written block waits for room: how long until the device should have taken it; 0 after
// a recovery, when the recovered stream takes the frames at once.
long long AlsaOutput::NanosUntilRoom() {
    const snd_pcm_sframes_t avail = snd_pcm_avail(pcm_);
    if (avail < 0) {
        Recover(avail);
        return 0;
    }
    filled_ = buffer_ - Clamped(avail, buffer_);
    if (filled_ < filledAfterFeed_)
        recoveries_ = 0;
    const unsigned long room = Clamped(avail, buffer_);
    const unsigned long missing = pendingFrames_ > room ? pendingFrames_ - room : 0;
    return std::clamp(NanosFor(missing), kMinRoomSleepNs,
                      std::max(kMinRoomSleepNs, NanosFor(block_) / 4));
}

// The one place where the device is judged: an underrun or a suspend is counted and recovered
// in place, and the stream goes on with the next frames written (the pulse plugin makes a new
// stream on the server for it; what the server held had played). The device is gone when it
// refuses to recover, or when it keeps failing without playing a frame in between (a dead sound
// server's stream); nothing more is written to it then, and the generator closes it.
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
    ++underruns_;
    ForgetQueue();
}

// After an open, a recovery or a reset the device holds nothing.
void AlsaOutput::ForgetQueue() {
    queued_ = 0;
    filled_ = 0;
    filledAfterFeed_ = 0;
}

// Sleeps until the device is due for the next block by its own count, then looks again: about
// one wake-up per block. The descriptors the device offers for poll are not slept on: PipeWire's
// plugin keeps one readable without room.
WaitResult AlsaOutput::Wait(BlockNotice& notice, int timeoutMs) {
    if (pcm_ == nullptr)
        return WaitResult::DeviceGone;
    const long long deadline = NowNs() + timeoutMs * 1'000'000LL;
    for (;;) {
        Feed();
        long long sleepNs = 0;
        if (!gone_ && pendingFrames_ > 0) {
            sleepNs = NanosUntilRoom();
            if (sleepNs == 0 && !gone_)
                continue;  // recovered: a bounded number of times in a row
        } else if (!gone_) {
            sleepNs = NanosUntilDue();
            if (sleepNs == 0 && !gone_)
                notice.Raise();
        }
        if (gone_)
            return WaitResult::DeviceGone;
        if (pendingFrames_ == 0 && notice.Take())
            return WaitResult::Notice;
        const long long left = deadline - NowNs();
        if (left <= 0)
            return WaitResult::Timeout;
        SleepNs(std::min(left, std::max(sleepNs, kMinSleepNs)));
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

uint32_t AlsaOutput::TakeUnderruns() {
    return std::exchange(underruns_, 0);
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
