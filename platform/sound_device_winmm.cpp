// <windows.h> first: the others build on it.
#include <windows.h>

#include <mmsystem.h>

#include <atomic>

#include "platform/sound_device.h"
#include "platform/sound_output_winmm.h"

static_assert(sizeof(WAVEOUTCAPSA) == 52, "the capabilities record of the 64-bit WinMM");

std::unique_ptr<SoundOutput> MakeSystemOutput() {
    return std::make_unique<WinMmOutput>(0);
}

namespace {

// How long the window waits for the device query's answer.
constexpr DWORD kQueryWaitMs = 1000;

// Queries asked and not yet answered: a driver that hangs must not collect a thread per click.
std::atomic<int> unansweredQueries{0};

// Shared by the query thread and its caller; the last of the two to let go frees it, so a
// query given up by its caller ends and frees itself whenever the driver answers.
struct Query {
    std::atomic<int> holders{2};
    std::atomic<bool> opens{false};
    void LetGo() {
        if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }
};

DWORD WINAPI Ask(void* parameter) {
    auto* query = static_cast<Query*>(parameter);
    // Only whether the first output device answers matters, not what it says of itself.
    WAVEOUTCAPSA caps{};
    query->opens.store(waveOutGetDevCapsA(0, &caps, sizeof caps) == MMSYSERR_NOERROR,
                       std::memory_order_relaxed);
    unansweredQueries.fetch_sub(1, std::memory_order_relaxed);
    query->LetGo();
    return 0;
}

}  // namespace

bool PlaybackDeviceAvailable() {
    // The window asks: on a thread of its own, so that a driver that does not answer cannot hold
    // the window; no answer within the bound, or an earlier query still unanswered, is no device.
    if (unansweredQueries.load(std::memory_order_relaxed) > 0)
        return false;
    auto* query = new Query;
    unansweredQueries.fetch_add(1, std::memory_order_relaxed);
    HANDLE thread = CreateThread(nullptr, 0, Ask, query, 0, nullptr);
    if (thread == nullptr) {
        unansweredQueries.fetch_sub(1, std::memory_order_relaxed);
        delete query;
        return false;
    }
    const bool answered = WaitForSingleObject(thread, kQueryWaitMs) == WAIT_OBJECT_0;
    CloseHandle(thread);
    const bool opens = answered && query->opens.load(std::memory_order_relaxed);
    query->LetGo();
    return opens;
}
