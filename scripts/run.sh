#!/usr/bin/env bash
# Sets up, builds the three programs with their data files and starts Quillon.
# The environment goes through unchanged: QUILLON_HID=sim bash scripts/run.sh
# starts it against the programmer simulator instead of a USB programmer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh quillon portshift fwpatch
if [ -z "${QUILLON_HID:-}" ]; then
  echo "No programmer at hand? Try Quillon with the built-in simulator: QUILLON_HID=sim bash scripts/run.sh" >&2
fi
exec env ${QUILLON_HID:+QUILLON_HID="$QUILLON_HID"} ./build/bin/quillon "$@"
