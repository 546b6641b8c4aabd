#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// Per thread, so allocations by other threads (the test runner's, a writer thread) do not count.
thread_local std::size_t allocations = 0;

}  // namespace

namespace cd::test {

std::size_t AllocationsOnThisThread() {
    return allocations;
}

}  // namespace cd::test

void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
