// The device query made when the generator is switched on, bounded the same way on every system:
// the system's own answer (DefaultDeviceOpens) is asked on a thread of the thread layer.
#include "platform/sound_device.h"

#include <atomic>
#include <system_error>

#include "platform/thread.h"

namespace {

// The query on a thread of its own. One that has not answered is given up by its release and
// counted here until it ends, so that a hung sound server does not collect a thread per click.
std::atomic<int> unansweredQueries{0};

class DeviceQuery : public TThread {
  public:
    DeviceQuery() { unansweredQueries.fetch_add(1, std::memory_order_relaxed); }
    ~DeviceQuery() override { unansweredQueries.fetch_sub(1, std::memory_order_relaxed); }
    bool opens = false;  // read after the thread has ended

  protected:
    void Execute() override { opens = DefaultDeviceOpens(); }
};

}  // namespace

bool PlaybackDeviceAvailable() {
    // Frees the queries that have answered since they were given up.
    ThreadsAbandoned();
    if (unansweredQueries.load(std::memory_order_relaxed) > 0)
        return false;
    ThreadPtr<DeviceQuery> query;
    try {
        query = StartThread<DeviceQuery>();
    } catch (const std::system_error&) {
        return false;
    }
    const bool answered = query->EndedWithin(kDeviceQueryWaitMs);
    const bool opens = answered && query->opens;
    ReleaseWithin(query, 0);
    return opens;
}
