#!/usr/bin/env bash
# Sets the machine up, builds the debug tests and lets the play bot play the whole game from a
# first start: every house of the map, drawn on the GL offscreen renderer, once with racing off
# and once with racing on (regular and seasonal races). The test suite plays only the first
# houses of each. Extra arguments go to the test program (e.g. --gtest_filter).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug --target game_compose_whole_game_tests
WY_WHOLE_GAME_HOUSES=all WY_WHOLE_GAME_GL=1 \
  exec build/debug/tests/game/compose/game_compose_whole_game_tests "$@"
