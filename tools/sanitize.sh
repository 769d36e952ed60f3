#!/usr/bin/env bash
# Builds the game and every test with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ and runs the tests there, so that a memory fault, a leak or
# undefined behaviour anywhere fails the run. Quillbox and the benchmarks are
# left out. Extra arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh --packages-only

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Sanitizer settings for everything that runs: the tests, the game they
# start, and the test programs listed while building.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizer-leaks.supp:print_suppressions=0"

# -O1 keeps the build quick and the reports exact.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_CXX_FLAGS="-O1 -g1 $sanitize" -DCMAKE_C_FLAGS="-O1 -g1 $sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
  -DSAGERUN_TESTS=ON -DSAGERUN_BENCH=OFF -DSAGERUN_QUILLBOX=OFF "$@"
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
