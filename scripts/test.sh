#!/usr/bin/env bash
# test.sh [release|sanitize]: installs the dependencies, builds and runs every test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
bash scripts/install-deps.sh
bash scripts/build.sh "$kind"
dir=build
[ "$kind" = sanitize ] && dir=build-sanitize
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$dir" --output-on-failure -j "${JOBS:-$(nproc)}"
