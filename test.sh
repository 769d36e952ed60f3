#!/usr/bin/env bash
# Builds everything (game folder, Quillbox, tests, benchmarks) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh -DSAGERUN_TESTS=ON -DSAGERUN_BENCH=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
