#!/usr/bin/env bash
# Builds the game folder (build/game) and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh -DSAGERUN_TESTS=OFF -DSAGERUN_BENCH=OFF
cmake --build build -j"$(nproc)"
exec build/game/sagerun
