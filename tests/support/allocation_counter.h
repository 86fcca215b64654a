// Heap allocations through operator new, counted per thread, so that a test can show a loop
// makes none. Linking allocation_counter.cpp replaces the global operator new.
#pragma once

namespace test_support {

// How many allocations the calling thread has made so far.
long ThreadAllocations();

}  // namespace test_support
