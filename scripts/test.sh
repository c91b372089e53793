#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
JOBS="${JOBS:-$(nproc)}"
status=0
ctest --test-dir build --output-on-failure -j "$JOBS" --timeout 300 || status=$?
if [ -x scripts/fuzz.sh ]; then
  bash scripts/fuzz.sh || status=$?
fi
exit $status
