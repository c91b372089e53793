#!/usr/bin/env bash
# Installs what the build needs (Debian packages), configures build/ and builds.
# With target names as arguments it builds only those (and what they need);
# without, everything: programs, tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake ninja-build pkg-config ccache
          qt6-base-dev qt6-serialport-dev libhidapi-dev libudev-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev lld
          qt6-qpa-plugins qt6-translations-l10n python3 fonts-noto-cjk xvfb xauth)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

JOBS="${JOBS:-$(nproc)}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if (($#)); then
  cmake --build build -j "$JOBS" --target "$@"
else
  cmake --build build -j "$JOBS"
fi
