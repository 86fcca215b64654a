#include "platform/sound_output_winmm.h"

// <windows.h> first: the others build on it.
#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>

struct WinMmState {
    HWAVEOUT wave = nullptr;
    // Auto-reset: the device sets it when it has opened and each time a block has come back.
    HANDLE event = nullptr;
    // Slot i serves the caller's block whose samples start at owner[i].
    std::array<WAVEHDR, 2> headers{};
    std::array<const int16_t*, 2> owner{};
    std::array<bool, 2> prepared{};
    std::array<bool, 2> written{};
    bool gone = false;
    // When a block last came back, or the first of those queued now was queued.
    ULONGLONG progressAt = 0;
    int queuedBefore = 0;
    // Times every queued block had played before the next one came.
    uint32_t underruns = 0;
};

namespace {

// Two blocks play for 93 ms. A device that gives none back for this long while it has blocks is
// taken as lost (unplugged, or its driver gone): the caller closes it and opens it again.
constexpr ULONGLONG kSilentDeviceMs = 2000;

// The device's thread sets WHDR_DONE when it gives a block back; read the flags word as a whole.
bool Done(WAVEHDR& header) {
    return (std::atomic_ref<DWORD>(header.dwFlags).load(std::memory_order_acquire) & WHDR_DONE) !=
           0;
}

int SlotOf(const WinMmState& state, const BlockHeader& header) {
    for (int i = 0; i < 2; ++i) {
        if (state.owner[i] == header.data)
            return i;
    }
    return -1;
}

}  // namespace

WinMmOutput::WinMmOutput(unsigned device) : device_(device), state_(new WinMmState) {}

WinMmOutput::~WinMmOutput() {
    Close();
    delete state_;
}

bool WinMmOutput::Open(const StreamFormat& format, BlockNotice& notice) {
    WinMmState& s = *state_;
    if (s.wave != nullptr)
        return false;
    WAVEFORMATEX wfx{};
    wfx.wFormatTag = format.formatTag;
    wfx.nChannels = format.channels;
    wfx.nSamplesPerSec = format.samplesPerSec;
    wfx.nAvgBytesPerSec = format.avgBytesPerSec;
    wfx.nBlockAlign = format.blockAlign;
    wfx.wBitsPerSample = format.bitsPerSample;
    wfx.cbSize = format.extraSize;

    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    if (event == nullptr)
        return false;
    HWAVEOUT wave = nullptr;
    if (waveOutOpen(&wave, device_, &wfx, reinterpret_cast<DWORD_PTR>(event), 0, CALLBACK_EVENT) !=
        MMSYSERR_NOERROR) {
        CloseHandle(event);
        return false;
    }
    s = WinMmState{};
    s.wave = wave;
    s.event = event;
    // The device sets the event on opening as well; the notice says the same without a wait.
    notice.Raise();
    return true;
}

void WinMmOutput::Prepare(BlockHeader& header) {
    WinMmState& s = *state_;
    if (s.wave == nullptr || SlotOf(s, header) >= 0)
        return;
    const int slot = SlotOf(s, BlockHeader{});
    if (slot < 0)
        return;
    WAVEHDR& h = s.headers[slot];
    h = WAVEHDR{};
    h.lpData = reinterpret_cast<LPSTR>(header.data);
    h.dwBufferLength = header.bytes;
    s.owner[slot] = header.data;
    s.prepared[slot] = waveOutPrepareHeader(s.wave, &h, sizeof h) == MMSYSERR_NOERROR;
    if (!s.prepared[slot])
        s.gone = true;
}

void WinMmOutput::Write(BlockHeader& header) {
    WinMmState& s = *state_;
    const int slot = SlotOf(s, header);
    if (s.wave == nullptr || s.gone || slot < 0 || !s.prepared[slot])
        return;
    // A device that was unplugged or whose driver went away refuses the block.
    if (waveOutWrite(s.wave, &s.headers[slot], sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
        s.gone = true;
        return;
    }
    if (s.queuedBefore == 0)
        s.progressAt = GetTickCount64();
    s.written[slot] = true;
    s.queuedBefore = Queued();
}

int WinMmOutput::Queued() const {
    int queued = 0;
    for (int i = 0; i < 2; ++i) {
        if (state_->written[i] && !Done(state_->headers[i]))
            ++queued;
    }
    return queued;
}

WaitResult WinMmOutput::Wait(BlockNotice& notice, int timeoutMs) {
    WinMmState& s = *state_;
    if (s.wave == nullptr)
        return WaitResult::DeviceGone;
    const ULONGLONG deadline =
        GetTickCount64() + static_cast<ULONGLONG>(timeoutMs > 0 ? timeoutMs : 0);
    for (;;) {
        if (s.gone)
            return WaitResult::DeviceGone;
        const int queued = Queued();
        const ULONGLONG now = GetTickCount64();
        if (queued < s.queuedBefore)
            s.progressAt = now;
        if (queued == 0 && s.queuedBefore > 0)
            ++s.underruns;
        s.queuedBefore = queued;
        if (queued > 0 && now - s.progressAt > kSilentDeviceMs) {
            s.gone = true;
            return WaitResult::DeviceGone;
        }
        // Room for one more block: at most one still queued. The event alone is not trusted
        // for this, so a stray setting never lets a queued block be refilled.
        if (queued < 2)
            notice.Raise();
        if (notice.Take())
            return WaitResult::Notice;
        if (now >= deadline)
            return WaitResult::Timeout;
        // Never longer than the silence that counts as a lost device.
        const ULONGLONG wait = std::min(deadline - now, kSilentDeviceMs);
        if (WaitForSingleObject(s.event, static_cast<DWORD>(wait)) == WAIT_FAILED)
            s.gone = true;
    }
}

uint32_t WinMmOutput::TakeUnderruns() {
    return std::exchange(state_->underruns, 0);
}

void WinMmOutput::Reset() {
    WinMmState& s = *state_;
    if (s.wave == nullptr)
        return;
    // Stops at once and marks every queued block done.
    waveOutReset(s.wave);
    s.written = {};
    s.queuedBefore = 0;
}

void WinMmOutput::Unprepare(BlockHeader& header) {
    WinMmState& s = *state_;
    const int slot = SlotOf(s, header);
    if (s.wave == nullptr || slot < 0)
        return;
    if (s.prepared[slot]) {
        if (waveOutUnprepareHeader(s.wave, &s.headers[slot], sizeof(WAVEHDR)) ==
            WAVERR_STILLPLAYING) {
            // Still queued: take it back first, or the device would read freed memory.
            waveOutReset(s.wave);
            waveOutUnprepareHeader(s.wave, &s.headers[slot], sizeof(WAVEHDR));
        }
    }
    s.prepared[slot] = false;
    s.written[slot] = false;
    s.owner[slot] = nullptr;
}

void WinMmOutput::Close() {
    WinMmState& s = *state_;
    if (s.wave == nullptr)
        return;
    // Blocks still with the device would keep it from closing.
    if (s.prepared[0] || s.prepared[1]) {
        waveOutReset(s.wave);
        for (int i = 0; i < 2; ++i) {
            if (s.prepared[i])
                waveOutUnprepareHeader(s.wave, &s.headers[i], sizeof(WAVEHDR));
        }
    }
    waveOutClose(s.wave);
    CloseHandle(s.event);
    s = WinMmState{};
}
