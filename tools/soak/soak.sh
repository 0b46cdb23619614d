#!/usr/bin/env bash
# Soaks the real game: random play for a while (default 10 minutes) on the shipped level, with
# the resident memory, the shot lists and the particles watched by the soak program, and nothing
# on the console but the function keys' messages.
#
#   tools/soak/soak.sh [SECONDS] [SETTLE_SECONDS]
#
# Builds the soak program into build/ when it is missing (SOAK=path picks another one) and starts
# Xvfb when there is no display. The figures go to standard error; exit status 1 on any fault.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
seconds="${1:-600}"
settle="${2:-60}"
soak="${SOAK:-$here/build/tools/soak}"
if [ ! -x "$soak" ]; then
  cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
  cmake --build "$here/build" -j "$(nproc)" --target soak
fi
display=()
[ -n "${DISPLAY:-}" ] || display=(xvfb-run -a -s "-screen 0 1600x900x24")
exec bash "$here/tests/e2e/soak.sh" "" "$here/data" "" "$soak" "$seconds" "$settle" "${display[@]}"
