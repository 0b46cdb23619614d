#!/usr/bin/env bash
# Fuzzes the readers of the game's data files with libFuzzer under AddressSanitizer and UBSan.
#
#   tools/fuzz/run.sh [SECONDS] [TARGET...]
#
# SECONDS (default 600) is the time for each target; TARGETs are fuzzLevelFile,
# fuzzGeometrySetFile and fuzzMeshFile (default: all three, one after the other). Builds with
# clang into build-fuzz/ (installing Debian's clang-14 when it is missing), seeds each corpus
# from tests/fuzz/seeds/ and the shipped data, and prints the executions of each run. An input
# that crashes, trips a sanitizer or runs too long is kept under build-fuzz/findings/TARGET/;
# the script then exits 1.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzzLevelFile fuzzGeometrySetFile fuzzMeshFile)
build="$here/build-fuzz"

if ! command -v clang++-14 > /dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "ok installed"; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq clang-14 libclang-rt-14-dev
fi

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DVELLMORA_FUZZ=ON > /dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

# The seeds of one target: the committed ones and the matching shipped files.
seed() {
  local corpus="$1"; shift
  mkdir -p "$corpus"
  for file in "$@"; do [ -f "$file" ] && cp "$file" "$corpus/"; done
  return 0
}

found=0
summary=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$findings"
  options=()
  case "$target" in
    fuzzLevelFile) seed "$corpus" "$here"/tests/fuzz/seeds/level/* "$here"/data/levels/*.vml ;;
    fuzzGeometrySetFile) seed "$corpus" "$here"/tests/fuzz/seeds/geometry/* "$here"/data/geometry/*.vmg ;;
    fuzzMeshFile) seed "$corpus" "$here"/tests/fuzz/seeds/mesh/* "$here"/data/geometry/*.vbo ;;
    *) echo "unknown target $target"; exit 2 ;;
  esac
  [ "$target" = fuzzMeshFile ] || options+=(-dict="$here/tests/fuzz/dataFile.dict")
  log="$build/$target.log"
  echo "== $target for $seconds s (log: $log)"
  status=0
  # The mesh reader reads each input back from a file: in memory when the machine allows.
  scratch="${TMPDIR:-/tmp}"
  [ -w /dev/shm ] && scratch=/dev/shm
  (cd "$findings" && TMPDIR="$scratch" "$build/tests/fuzz/$target" "$corpus" "${options[@]}" \
      -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
      -artifact_prefix="$findings/") > "$log" 2>&1 || status=$?
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  corpusSize=$(find "$corpus" -type f | wc -l)
  if [ "$status" -ne 0 ]; then
    found=1
    summary+=("$target: $runs executions, corpus $corpusSize inputs, FOUND: $(grep -m1 -E 'ERROR|Test unit written|promise broken' "$log" || echo "exit status $status")")
  else
    summary+=("$target: $runs executions, corpus $corpusSize inputs, nothing found")
  fi
done
printf '%s\n' "${summary[@]}"
exit $found
