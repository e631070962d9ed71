#pragma once

#include <cstdint>

/// How many times this thread has called operator new. The benchmarks replace it to count.
int64_t AllocationCount();
