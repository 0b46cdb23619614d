#!/usr/bin/env bash
# Runs the benchmarks from the data folder, under Xvfb when there is no display.
#   bench/run.sh [frame|startup|simulation|all] [build folder, default build]
# frame:      framebench, the camera route through the game's frame (several minutes on llvmpipe)
# startup:    startupbench, five start-ups with Mesa's shader cache as it is, five without it
# simulation: simulationbench, CPU time per player update, then its instruction count under callgrind
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
what="${1:-all}"
build="$(cd "${2:-$here/build}" && pwd)"
cd "$here/data"

display=()
if [ -z "${DISPLAY:-}" ]; then
  display=(xvfb-run -a -s "-screen 0 1600x900x24")
fi

if [ "$what" = frame ] || [ "$what" = all ]; then
  "${display[@]}" "$build/bench/framebench"
fi
if [ "$what" = startup ] || [ "$what" = all ]; then
  "${display[@]}" "$build/bench/startupbench" 5
  MESA_SHADER_CACHE_DISABLE=true "${display[@]}" "$build/bench/startupbench" 5
fi
if [ "$what" = simulation ] || [ "$what" = all ]; then
  "${display[@]}" "$build/bench/simulationbench"
  updates=300
  out="$(mktemp)"
  "${display[@]}" valgrind --tool=callgrind --collect-atstart=no --instr-atstart=no --callgrind-out-file="$out" \
    "$build/bench/simulationbench" "$updates" > /dev/null 2>&1
  total="$(sed -n 's/^totals: //p' "$out")"
  rm -f "$out"
  echo "instructions per player update (callgrind, $updates updates): $((total / updates))"
fi
