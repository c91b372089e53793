#!/usr/bin/env bash
# Builds the file-reader fuzz targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded number of inputs.
# FUZZ_RUNS sets the number of inputs per target (default 20000).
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
JOBS="${JOBS:-$(nproc)}"
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$JOBS" >/dev/null

status=0
mkdir -p build-fuzz/artifacts
for target in s19 hex bin hextext; do
  work="build-fuzz/corpus/$target"
  mkdir -p "$work"
  echo "fuzz: $target, $RUNS inputs"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "build-fuzz/fuzz_$target" -runs="$RUNS" -max_len=4096 -timeout=10 -seed=1 \
      -artifact_prefix="build-fuzz/artifacts/$target-" "$work" "fuzz/corpus/$target" \
      >"build-fuzz/$target.log" 2>&1; then
    echo "fuzz: $target FAILED (see build-fuzz/$target.log and build-fuzz/artifacts)"
    tail -n 30 "build-fuzz/$target.log"
    status=1
  fi
done
[ $status -eq 0 ] && echo "fuzz: all targets passed"
exit $status
