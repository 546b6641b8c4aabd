#!/usr/bin/env bash
# tools/sanitize/test.sh [JOBS]: the sanitizer build in build-sanitize/ (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer with float-cast-overflow, the libFuzzer targets beside it), then the
# whole CTest suite in it, fuzzers included (label "fuzz", FUZZ_SECONDS each). Any sanitizer report
# ends the program that made it, so the test fails. Left out: the tests that run no code of ours
# under the sanitizers (the static analysis, the screenshots' image comparison, the package build),
# and the window play-through, whose real-time keyboard, mouse and pad input a game running 10 to
# 25 times slower cannot follow (it did not end in its 15 minutes); what it plays is played by the
# headless scripts, and the window's input by window-input.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${1:-$(nproc 2>/dev/null || echo 2)}
here=$PWD
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$here/tools/sanitize/lsan.supp:print_suppressions=0
CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCITYDRIVE_FUZZ=ON \
  -DCITYDRIVE_BENCH=OFF -DFUZZ_SECONDS="${FUZZ_SECONDS:-30}"
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -E '^(static-analysis|screenshots|package|window-playthrough)$'
