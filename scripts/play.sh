#!/usr/bin/env bash
# Sets the machine up, builds the game and plays it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target workyard
exec build/release/app/workyard "$@"
