#!/usr/bin/env bash
# Sets the machine up, builds everything and runs every test. Pass a preset to choose the build
# (debug by default; asan for the sanitizer build).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
