#!/usr/bin/env bash
# The real game as a player meets it: its window, the function keys and their console lines,
# keys that do nothing, a first picture with sky above the horizon, and closing the window.
set -u
game="$1"; data="$2"; closeWindow="$3"
work=$(mktemp -d); trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; echo "--- console:"; cat "$work/console"; exit 1; }

cd "$data"
SDL_AUDIODRIVER=dummy "$game" > "$work/console" 2>/dev/null &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vellmora$' | head -1)
[ -n "$window" ] || fail "no window titled Vellmora"
[ "$(xdotool getwindowname "$window")" = "Vellmora" ] || fail "title"
xdotool getwindowgeometry "$window" | grep -q "Geometry: 1280x720" || fail "size: $(xdotool getwindowgeometry "$window")"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints" | grep -q "minimum size: 1280 by 720" || fail "resizable: $hints"
echo "$hints" | grep -q "maximum size: 1280 by 720" || fail "resizable: $hints"
xdotool windowfocus --sync "$window"

# A screenshot after start-up: not black, not uniform, sky (blue) above the horizon. The view
# starts level, looking over the stepping stones: sky and cloud sea fill the band above the
# middle (a view thrown off by the cursor's first reading would show the start terrace there).
# A slow build (sanitizers, a busy machine) may take a while to draw its first frame, so the
# picture is taken again until it passes or a minute has gone.
pictureOk() {
  import -window root -crop 1280x720+0+0 "$work/start.png"
  mean=$(convert "$work/start.png" -colorspace gray -format "%[fx:mean]" info:)
  spread=$(convert "$work/start.png" -colorspace gray -format "%[fx:standard_deviation]" info:)
  topBlue=$(convert "$work/start.png" -crop 1280x200+0+0 -format "%[fx:mean.b - mean.r]" info:)
  bandBlue=$(convert "$work/start.png" -crop 1280x60+0+240 -format "%[fx:mean.b - mean.r]" info:)
  awk -v m="$mean" -v s="$spread" -v b="$topBlue" -v band="$bandBlue" \
    'BEGIN { exit !(m > 0.15 && s > 0.05 && b > 0.05 && band > 0.05) }'
}
sleep 3
deadline=$((SECONDS + 60))
until pictureOk; do
  [ "$SECONDS" -lt "$deadline" ] \
    || fail "picture: mean $mean, spread $spread, blue over red at the top $topBlue, above the middle $bandBlue"
  sleep 2
done

# The game draws a few frames a second on a software renderer: hold a key until the game has
# answered it (or, for a key that prints nothing, for a second), then let it go for a while.
press() {
  local before; before=$(wc -c < "$work/console")
  xdotool keydown --window "$window" "$1"
  for tick in $(seq 1 50); do
    sleep 0.2
    [ "$2" = quiet ] && [ "$tick" -ge 5 ] && break
    [ "$2" = prints ] && [ "$(wc -c < "$work/console")" -gt "$before" ] && break
  done
  xdotool keyup --window "$window" "$1"
  sleep 0.8
}
for key in F1 F2 F3 F4 F5 F6 F7 F8 F9; do press "$key" prints; done
for key in Escape k; do press "$key" quiet; done
for key in F9 F3 F2; do press "$key" prints; done

expected=$'Controls: \nW, A, S, D ... move\nSpace ... jump/revive\nLeft click ... shoot projectile\nRight click ... shoot teleportation projectile (if available)\nPerformance stats toggled on\nWireframe toggled on\nTexture sampling quality set to  nearest neighbor\nMip mapping disabled\nBloom toggled off\nShadows toggled off\nView frustum culling toggled off\nBlending toggled off\nBlending toggled on\nWireframe toggled off\nPerformance stats toggled off'
[ "$(cat "$work/console")" = "$expected" ] || { diff <(echo "$expected") "$work/console"; fail "console lines"; }

"$closeWindow" "$window"
for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
kill -0 $pid 2>/dev/null && fail "still running after the window was closed"
wait $pid; status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q "ERROR::" "$work/console" && fail "error lines"
echo "ok"
