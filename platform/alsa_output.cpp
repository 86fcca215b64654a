#include "platform/alsa_output.h"

#include <alsa/asoundlib.h>
#include <time.h>

#include <algorithm>
#include <cerrno>

namespace {

// The generator's block; the device is asked for periods of one block and room for two.
constexpr snd_pcm_uframes_t kBlockFrames = 2048;

long long NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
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
    // The buffer first: two blocks queued matter more than the period, which only sets how
    // often the device reports. Sound servers want three periods or more; there a period of
    // half a block (or less, still dividing it) keeps the reports on block boundaries.
    buffer = 2 * kBlockFrames;
    if (snd_pcm_hw_params_set_buffer_size_near(pcm, hw, &buffer) < 0)
        return false;
    period = kBlockFrames;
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
    // Play as soon as the first block is in; wake when at most one block is left queued.
    if (snd_pcm_sw_params_set_start_threshold(pcm, sw, std::min(kBlockFrames, buffer)) < 0) {
        return false;
    }
    const snd_pcm_uframes_t availMin = buffer > kBlockFrames ? buffer - kBlockFrames : 1;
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
    if (snd_pcm_open(&pcm, name_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        return false;
    }
    snd_pcm_uframes_t period = 0;
    snd_pcm_uframes_t buffer = 0;
    const int count =
        Configure(pcm, format, period, buffer) ? snd_pcm_poll_descriptors_count(pcm) : -1;
    if (count <= 0 || count > static_cast<int>(fds_.size()) ||
        snd_pcm_poll_descriptors(pcm, fds_.data(), count) != count) {
        snd_pcm_close(pcm);
        return false;
    }
    pcm_ = pcm;
    fdCount_ = count;
    period_ = period;
    buffer_ = buffer;
    frameBytes_ = format.blockAlign;
    rate_ = format.samplesPerSec;
    pending_ = nullptr;
    pendingFrames_ = 0;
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
    Push();
}

void AlsaOutput::Push() {
    // Each failed write is recovered; a device that keeps failing is gone.
    int failures = 0;
    while (pendingFrames_ > 0 && !gone_) {
        const snd_pcm_sframes_t n = snd_pcm_writei(pcm_, pending_, pendingFrames_);
        if (n == -EAGAIN)
            return;
        if (n < 0) {
            if (++failures > 3) {
                gone_ = true;
                return;
            }
            Recover(n);
            continue;
        }
        pending_ += static_cast<unsigned long>(n) * frameBytes_;
        pendingFrames_ -= static_cast<unsigned long>(n);
    }
}

// The one place where errors are judged: an underrun or a suspend is recovered and the stream
// goes on (the next block starts it again); anything else, such as an unplugged device or a
// sound server that went away, ends the stream for good.
void AlsaOutput::Recover(long error) {
    int result = 0;
    if (error == -ESTRPIPE) {
        // snd_pcm_recover would sleep until the system resumes; start afresh instead.
        result = snd_pcm_prepare(pcm_);
    } else {
        result = snd_pcm_recover(pcm_, static_cast<int>(error), 1);
    }
    if (result < 0)
        gone_ = true;
}

// Room for one more block: at most one block left queued. queued: the frames still to play.
bool AlsaOutput::Room(unsigned long& queued) {
    const snd_pcm_sframes_t avail = snd_pcm_avail_update(pcm_);
    if (avail < 0) {
        Recover(avail);
        queued = 0;
        return false;
    }
    queued = buffer_ - std::min<unsigned long>(avail, buffer_);
    return queued <= kBlockFrames;
}

WaitResult AlsaOutput::Wait(BlockNotice& notice, int timeoutMs) {
    if (pcm_ == nullptr)
        return WaitResult::DeviceGone;
    const long long deadline = NowMs() + timeoutMs;
    bool writable = false;
    for (;;) {
        Push();
        unsigned long queued = 0;
        if (!gone_ && pendingFrames_ == 0 && Room(queued))
            notice.Raise();
        if (gone_)
            return WaitResult::DeviceGone;
        if (pendingFrames_ == 0 && notice.Take())
            return WaitResult::Notice;
        const long long left = deadline - NowMs();
        if (left <= 0)
            return WaitResult::Timeout;
        if (writable) {
            // The device takes frames but not yet a whole block (it reports in periods shorter
            // than a block): sleep until enough should have played.
            const long long drain =
                queued > kBlockFrames ? (queued - kBlockFrames) * 1000LL / rate_ : 0;
            poll(nullptr, 0, static_cast<int>(std::clamp(drain, 2LL, left)));
            writable = false;
            continue;
        }
        const int ready = poll(fds_.data(), fdCount_, static_cast<int>(left));
        if (ready < 0 && errno != EINTR)
            return WaitResult::DeviceGone;
        if (ready <= 0)
            continue;
        unsigned short revents = 0;
        const int result = snd_pcm_poll_descriptors_revents(pcm_, fds_.data(), fdCount_, &revents);
        if (result < 0) {
            Recover(result);
        } else if (revents & (POLLERR | POLLNVAL)) {
            switch (snd_pcm_state(pcm_)) {
                case SND_PCM_STATE_XRUN:
                    Recover(-EPIPE);
                    break;
                case SND_PCM_STATE_SUSPENDED:
                    Recover(-ESTRPIPE);
                    break;
                case SND_PCM_STATE_PREPARED:
                case SND_PCM_STATE_RUNNING:
                    writable = true;
                    break;
                default:
                    gone_ = true;
                    break;
            }
        } else if (revents & POLLOUT) {
            writable = true;
        }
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

bool PlaybackDeviceAvailable() {
    return PlaybackDeviceAvailable("default");
}

bool PlaybackDeviceAvailable(const char* pcmName) {
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, pcmName, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return false;
    snd_pcm_close(pcm);
    return true;
}
