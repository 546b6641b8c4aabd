#!/usr/bin/env bash
# tools/sanitize/test.sh [JOBS]: the sanitizer build in build-sanitize/ (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer with float-cast-overflow, the libFuzzer targets beside it), then the
# whole CTest suite in it, fuzzers included (label "fuzz", FUZZ_SECONDS each). Any sanitizer report
# ends the program that made it, so the test fails; the window tests run with dlclose kept from
# unloading the drivers, so that lsan.supp can name what those keep (tests/CMakeLists.txt). Left
# out: the static analysis and the package build (no code of ours under the sanitizers); the two
# window tests whose real-time keyboard and mouse input (xdotool) a game running 10 to 25 times
# slower cannot follow (keys were lost, and the play-through did not end in its 15 minutes); and, to
# keep CI within its time on two cores, the screenshots (41 game starts in the window, whose screens
# window-tour plays in one) and the scripts of tests/scripts/levels/, which drive the sixty levels'
# scene data through the code the other scripts run (six of them cost about 1,300 CPU seconds here).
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
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -E '^(static-analysis|screenshots|package|window-input|window-playthrough|script/levels/.*)$'
