#!/usr/bin/env bash
# Builds the fuzz targets of the file readers, the INI layer and the settings,
# the start-up lists (device.name, About.txt), the password record, the firmware
# catalogue and both firmware file readers with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded number of inputs and a
# bounded time, whichever ends first.
# FUZZ_RUNS sets the number of inputs per target (default 20000), FUZZ_SECONDS
# the time per target (default 15).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1 || ! command -v clang >/dev/null 2>&1; then
  echo "fuzz: clang not found, fuzzing skipped"
  exit 0
fi
probe_dir=$(mktemp -d)
trap 'rm -rf "$probe_dir"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe_dir/p.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe_dir/p.cpp" -o "$probe_dir/p" >/dev/null 2>&1; then
  echo "fuzz: clang cannot build libFuzzer targets here, fuzzing skipped"
  exit 0
fi

RUNS="${FUZZ_RUNS:-20000}"
SECONDS_EACH="${FUZZ_SECONDS:-15}"
JOBS="${JOBS:-$(nproc)}"
if ! cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >"$probe_dir/build.log" 2>&1 ||
   ! cmake --build build-fuzz -j "$JOBS" >>"$probe_dir/build.log" 2>&1; then
  echo "fuzz: the targets do not build"
  grep -E "error|undefined" "$probe_dir/build.log" | head -n 30
  exit 1
fi

# Target and the longest input it is given (an SN8 file is read up to 4352 bytes,
# a project runs to several kilobytes).
targets="s19:4096 hex:4096 bin:4096 hextext:4096 wrt:8192 enwrt:8192 sn8:4400 ini:4096 firmware:4096 srec:4096
devicename:4096 about:4096 settings:8192 password:4096 fwfile:4096"

# Seeds made here from the data files, so that they follow the model list: the
# shipped chip list and the same list with its second name a copy of the first.
made_seeds() {
  local dir="build-fuzz/seeds/$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  if [ "$1" = devicename ]; then
    cp data/device.name "$dir/shipped"
    awk 'NR == 1 { first = $0 } NR == 2 { print first; next } { print }' data/device.name >"$dir/duplicate"
  fi
  echo "$dir"
}

status=0
mkdir -p build-fuzz/artifacts
for entry in $targets; do
  target=${entry%%:*}
  max_len=${entry##*:}
  work="build-fuzz/corpus/$target"
  mkdir -p "$work"
  made=$(made_seeds "$target")
  echo "fuzz: $target, up to $RUNS inputs or ${SECONDS_EACH} s"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "build-fuzz/fuzz_$target" -runs="$RUNS" -max_total_time="$SECONDS_EACH" -max_len="$max_len" -timeout=10 -seed=1 \
      -artifact_prefix="build-fuzz/artifacts/$target-" "$work" "tests/fuzz_seeds/$target" "$made" \
      >"build-fuzz/$target.log" 2>&1; then
    echo "fuzz: $target FAILED (see build-fuzz/$target.log and build-fuzz/artifacts)"
    tail -n 30 "build-fuzz/$target.log"
    status=1
  fi
done
[ $status -eq 0 ] && echo "fuzz: all targets passed"
exit $status
