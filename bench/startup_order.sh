#!/bin/bash
# Writes app/startup_order.txt: the functions of Quillon's own code that run
# from its start until the main window is up and idle, in the order callgrind
# first meets them. The program's link lays them out first and side by side.
#
#   bash bench/startup_order.sh [build folder]     (default: build)
#
# Needs valgrind and an X server (DISPLAY, or Xvfb started here). Quillon runs
# against the simulated programmer. Rebuild afterwards to relink the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
program=$build/bin/quillon
out=$here/app/startup_order.txt
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null || true' EXIT

if [ -z "${DISPLAY:-}" ]; then
  Xvfb :93 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  export DISPLAY=:93
  sleep 1
fi

# Under callgrind start-up takes a few seconds; the program is ended once idle.
QT_QPA_PLATFORM=xcb QUILLON_HID=sim timeout -s TERM 25 \
  valgrind --tool=callgrind --demangle=no --compress-strings=no --compress-pos=no \
  --callgrind-out-file="$work/cg.out" "$program" >/dev/null 2>&1 || true

python3 - "$work/cg.out" "$program" "$out" <<'PY'
import re, sys
profile, program, out = sys.argv[1:]
ob, names, seen = None, [], set()
for line in open(profile, errors="replace"):
    if line.startswith("ob="):
        ob = line[3:].strip()
    elif line.startswith("fn=") and ob and ob.endswith(program.split("/")[-1]):
        name = re.sub(r"'\d+$", "", line[3:].strip())
        if name.startswith("(") or name.startswith("0x") or name in seen:
            continue
        seen.add(name)
        names.append(name)
open(out, "w").write("\n".join(names) + "\n")
print(f"{len(names)} functions -> {out}")
PY
