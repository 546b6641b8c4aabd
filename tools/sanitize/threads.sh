#!/usr/bin/env bash
# tools/sanitize/threads.sh [JOBS]: the thread sanitizer build in build-tsan/ (clang, -fsanitize=thread)
# of the unit tests alone, then those tests there (CTest label "unit"). The unit tests start every
# thread the game has: the loading thread of background scene loads, the ad networks' threads (each
# game host runs them), the sound device's opening thread, and the store written from two threads.
# A data race or a lock-order inversion between any of them is a report that ends the test.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${1:-$(nproc 2>/dev/null || echo 2)}
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
CC=clang CXX=clang++ cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCITYDRIVE_TSAN=ON \
  -DCITYDRIVE_BENCH=OFF
cmake --build build-tsan -j"$jobs" --target citydrive_tests
# ThreadSanitizer's shadow memory needs the address layout of at most 28 random bits (newer kernels
# may use more); the tests then run without address randomisation.
run=()
if [ "$(cat /proc/sys/vm/mmap_rnd_bits 2>/dev/null || echo 28)" -gt 28 ]; then
  run=(setarch "$(uname -m)" -R)
fi
"${run[@]}" ctest --test-dir build-tsan --output-on-failure -j"$jobs" -L unit
