#!/usr/bin/env bash
# play.sh [game flags...]: installs the dependencies, builds and runs the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh release >/dev/null
exec build/apps/wheelchair/wheelchair "$@"
