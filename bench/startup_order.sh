#!/bin/bash
# The start-up order list, app/startup_order.txt: the functions of Quillon's own
# code that run from its start until the main window is up and idle. The
# program's link (ld.lld, CMakeLists.txt) lays them out first and side by side.
#
#   bash bench/startup_order.sh [build folder]           rewrites the list
#   bash bench/startup_order.sh --check [build folder]   names each function in the
#                                                        list that the built program
#                                                        no longer has, and fails
# (build folder: build by default). Rewriting needs valgrind and an X server
# (DISPLAY, or an Xvfb started here); Quillon runs against the simulated
# programmer under callgrind. Only functions that the program itself defines are
# kept, sorted by name (byte order), so that two runs give the same file and a
# change shows the names that came or went. Rebuild afterwards to relink the
# program. Make the list from a RelWithDebInfo build without sanitizers: its
# names include the compiler's copies of functions (.constprop.0, .cold), and the
# test startup_order.names_exist runs the check in that kind of build only.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
build=${1:-$here/build}
program=$build/bin/quillon
list=$here/app/startup_order.txt
nm_tool=${NM:-nm}

# The functions the program defines, one name a line, sorted.
defined_functions() {
  "$nm_tool" --defined-only "$program" | awk '$2 ~ /^[TtWi]$/ { print $3 }' | LC_ALL=C sort -u
}

if [ ! -x "$program" ]; then
  echo "startup_order.sh: no program $program (build the target quillon first)" >&2
  exit 2
fi

if [ "$check" = 1 ]; then
  stale=$(LC_ALL=C comm -23 <(grep -v '^#' "$list" | grep -v '^[[:space:]]*$' | LC_ALL=C sort -u) \
                            <(defined_functions))
  if [ -n "$stale" ]; then
    echo "app/startup_order.txt names functions that $program does not have" >&2
    echo "(rewrite the list: bash bench/startup_order.sh, then rebuild):" >&2
    echo "$stale" >&2
    exit 1
  fi
  echo "every function in app/startup_order.txt is in $program"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null || true' EXIT

if [ -z "${DISPLAY:-}" ]; then
  # A free display number, which the server writes once it listens.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  export DISPLAY=:$(head -n 1 "$work/display")
fi

# Under callgrind start-up takes a few seconds; the program is ended once idle.
QT_QPA_PLATFORM=xcb QUILLON_HID=sim timeout -s TERM 25 \
  valgrind --tool=callgrind --demangle=no --compress-strings=no --compress-pos=no \
  --callgrind-out-file="$work/cg.out" "$program" >/dev/null 2>&1 || true

# Every function callgrind met in the program's own object ("name'2" is
# callgrind's second context of a name; addresses and PLT entries have no name).
python3 - "$work/cg.out" "$(basename "$program")" > "$work/met" <<'PY'
import re, sys
profile, program = sys.argv[1:]
ob = None
for line in open(profile, errors="replace"):
    if line.startswith("ob="):
        ob = line[3:].strip()
    elif line.startswith("fn=") and ob and ob.endswith("/" + program):
        name = re.sub(r"'\d+$", "", line[3:].strip())
        if not (name.startswith("(") or name.startswith("0x")):
            print(name)
PY
defined_functions > "$work/defined"
LC_ALL=C sort -u "$work/met" > "$work/met_sorted"
if [ ! -s "$work/met_sorted" ]; then
  echo "startup_order.sh: callgrind met no function of $program" >&2
  exit 1
fi
{
  cat <<'HEADER'
# The functions of Quillon's own code that run from its start until the main
# window is up and idle, laid out first and side by side by the program's link
# (ld.lld --symbol-ordering-file, CMakeLists.txt). Sorted by name: rewrite it
# with `bash bench/startup_order.sh` (never by hand); the test
# startup_order.names_exist fails naming a function the program no longer has.
HEADER
  LC_ALL=C comm -12 "$work/met_sorted" "$work/defined"
} > "$list"
echo "$(grep -vc '^#' "$list") functions -> $list"
