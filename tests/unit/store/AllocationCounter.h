// Counts heap allocations made by the calling thread, through a replaced global operator new (in
// AllocationCounter.cpp, so the whole test binary has it: no other file may replace it). Read the
// count just before and just after the call under test; anything else the thread allocates in
// between is that call's.
#pragma once

#include <cstddef>

namespace cd::test {

std::size_t AllocationsOnThisThread();

}  // namespace cd::test
