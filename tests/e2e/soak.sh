#!/usr/bin/env bash
# Half a minute of random play on the real game (tools/soak/soak.sh plays ten minutes), after a
# tour of the function keys and a walk onto the teleport plate: walking, jumping, four shots a
# second, teleports, warps, deaths and every function key. The soak program fails on growing
# memory, overlong shot lists or a broken player; here the console must show nothing but the
# function keys' messages.
# Arguments: game, data folder, closeWindow (unused), soak program, then optionally the seconds,
# the settling seconds and a command to run it under (xvfb-run ...).
set -u
data="$2"; soak="$4"; seconds="${5:-30}"; settle="${6:-5}"
shift $(( $# < 6 ? $# : 6 ))
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

cd "$data"
SDL_AUDIODRIVER=dummy timeout $((seconds + 420)) "$@" "$soak" "$seconds" "$settle" > "$work/console"
status=$?
[ "$status" -eq 124 ] && { echo "FAIL: the soak did not end"; exit 1; }
[ "$status" -eq 0 ] || { echo "FAIL: the soak program exited with status $status"; exit 1; }

toggles='^(Controls: |W, A, S, D \.\.\. move|Space \.\.\. jump/revive|Left click \.\.\. shoot projectile|Right click \.\.\. shoot teleportation projectile \(if available\)|(Performance stats|Wireframe|Bloom|Shadows|View frustum culling|Blending) toggled (on|off)|Texture sampling quality set to  (nearest neighbor|bilinear)|Mip mapping quality set to (nearest neighbor|linear)|Mip mapping disabled)$'
if grep -Evq "$toggles" "$work/console"; then
  echo "FAIL: the console shows more than the keys' messages:"
  grep -Ev "$toggles" "$work/console" | head -20
  exit 1
fi
echo "ok: $(wc -l < "$work/console") console lines, all from the function keys"
