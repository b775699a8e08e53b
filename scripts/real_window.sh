#!/usr/bin/env bash
# Plays the game in a real window under Xvfb, driven by X pointer events (xdotool): the language
# screen, the map, the first house's menu and one whole stage. A picture of the screen at each
# room goes to SHOTS_DIR.
#   scripts/real_window.sh SHOTS_DIR [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "usage: scripts/real_window.sh SHOTS_DIR [SEED]" >&2
  exit 2
fi
shots=$(realpath -m "$1")
seed=${2:-7}
case "$seed" in '' | *[!0-9]*) echo "SEED must be a number" >&2; exit 2 ;; esac

bash scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j 4 --target wy_real_window

# The first free display from :90 on.
display=90
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
  display=$((display + 1))
done
save_dir=$(mktemp -d)
Xvfb ":${display}" -screen 0 1024x576x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$save_dir"' EXIT
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X${display}" ] && break
  sleep 0.1
done

mkdir -p "$shots"
DISPLAY=":${display}" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  build/debug/tools/real_window/wy_real_window --shots "$shots" --save-dir "$save_dir" \
  --seed "$seed"
