// The generator the window makes when the switch goes on: the generator thread, or where the
// program runs without threads (the browser build) the one the sound output's callback drives.
// Both are made running, take a stop request that returns at once and are released by their
// pointer.
#pragma once

#if defined(__EMSCRIPTEN__)
#include "audio/callback_generator.h"

using ServiceThreadPtr = CallbackGeneratorPtr;

// Starts a generator on the system's pulled output.
inline ServiceThreadPtr CreateServiceThread() {
    return std::make_unique<TCallbackGenerator>(MakePulledOutput());
}
#else
#include "audio/service_thread.h"
#endif
