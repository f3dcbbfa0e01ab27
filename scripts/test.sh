#!/usr/bin/env bash
# test.sh [release|sanitize]: installs the dependencies, builds and runs every test suite. The
# window tests (ctest label "window") run under a virtual X server with Mesa's software
# renderer; every other test runs without a display, as a headless machine would.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
bash scripts/install-deps.sh
bash scripts/build.sh "$kind"
dir=build
[ "$kind" = sanitize ] && dir=build-sanitize
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
jobs=${JOBS:-$(nproc)}
env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir "$dir" --output-on-failure -j "$jobs" -LE window
# Mesa's software renderer; no sound card: SDL's dummy driver (the sound test picks its own).
# The GL driver is unloaded before the leak check runs, so its own leaks show up as an unknown
# module that no suppression can name: the window tests keep the address and undefined checks
# but not the leak check, which every other test (the game's own code) still runs.
LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
  ASAN_OPTIONS=${WINDOW_ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1} \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir "$dir" --output-on-failure -j "$(( jobs < 4 ? jobs : 4 ))" -L window
