// How a benchmark reports the heap allocations of frames that must never allocate.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace cd::bench {

/// Reports `allocations` over `frames` as the counter "allocations_per_frame", and fails the
/// benchmark with `what` when there was any.
inline void ReportAllocations(benchmark::State& state, uint64_t allocations, double frames,
                              const char* what) {
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    if (allocations != 0) state.SkipWithError(what);
}

}  // namespace cd::bench
