// Counts heap allocations made by the whole benchmark binary, so a benchmark can report how many a
// measured call made. The global operator new of the binary is replaced in AllocationCounter.cpp.
#pragma once

#include <cstdint>

namespace cd::bench {

/// Allocations since the program started; read it before and after the measured work.
uint64_t AllocationCount();

}  // namespace cd::bench
