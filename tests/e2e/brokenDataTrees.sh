#!/usr/bin/env bash
# The real game on copies of its data folder, each with one fault a player or level designer could
# meet. A fault in the level or the geometry set stops start-up with one line and status 1; any
# other fault is reported (or absorbed silently) and the game plays on until its window is closed.
# No case may crash (status 128 and above) or hang (a timeout fails it).
set -u
game="$1"; data="$2"; closeWindow="$3"
work=$(mktemp -d); pid=""
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
failures=0

# Each fault runs inside the copied tree and changes exactly one thing.
replaceFirst() {  # file, sed pattern, replacement: the first match only, and it must be there
  local before; before=$(cat "$1")
  sed -E -i "0,/$2/s//$3/" "$1"
  [ "$(cat "$1")" != "$before" ] || { echo "fault not applied: no match of $2 in $1"; return 1; }
}
levelMissing() { rm levels/level1.vml; }
levelNotJson() { echo 'platforms: none' > levels/level1.vml; }
platformWithoutPosition() { replaceFirst levels/level1.vml '"position": \[[^]]*\], ?' ''; }
unknownShape() { replaceFirst levels/level1.vml '"type": "[^"]*"' '"type": "Plinth"'; }
noProjectileShape() { replaceFirst geometry/set1.vmg '"name": "Projectile"' '"name": "Shot"'; }
emptyMesh() { : > geometry/PlatformLarge.vbo; }
truncatedMesh() { truncate -s 1000 geometry/End.vbo; }
shortVector() { replaceFirst levels/level1.vml '"start": \[[^]]*\]' '"start": [0, 0]'; }
noTiles() { replaceFirst levels/level1.vml '"lightMapSize": [0-9]+' '"lightMapSize": 0'; }
wrongType() { replaceFirst levels/level1.vml '"name": "[^"]*"' '"name": 5'; }
noEndShape() { replaceFirst geometry/set1.vmg '"name": "End"' '"name": "Goal"'; }
missingTexture() { rm textures/platformLargeColor.png; }
undecodableLightMap() { echo 'not an image' > levels/level1Light.png; }
missingSkyFace() { rm textures/skybox/top.jpg; }
missingFont() { rm fonts/Gidole-Regular.ttf; }
shaderNotCompiling() { echo 'this is not GLSL' > shaders/shader.frag; }
missingSound() { rm audio/wind.mp3 audio/jump.mp3; }

# fault | outcome | the first line printed, exactly or as its first words (ending in ...); none: nothing printed
cases=(
  'levelMissing|stop|ERROR::LEVEL: levels/level1.vml: the file cannot be opened'
  'levelNotJson|stop|ERROR::LEVEL: levels/level1.vml: parse error at line 1, column 1: ...'
  'platformWithoutPosition|stop|ERROR::LEVEL: levels/level1.vml: platforms[0].position: cannot use operator[] ...'
  'unknownShape|stop|ERROR::LEVEL: levels/level1.vml: platforms[0].type: no shape "Plinth" in geometry/set1.vmg'
  'noProjectileShape|stop|ERROR::GEOMETRY: geometry/set1.vmg: no shape "Projectile"'
  'shortVector|stop|ERROR::LEVEL: levels/level1.vml: start[2]: type must be number, but is null'
  'noTiles|stop|ERROR::LEVEL: levels/level1.vml: lightMapSize: must be at least 1, but is 0'
  'wrongType|stop|ERROR::LEVEL: levels/level1.vml: platforms[0].name: type must be string, but is number'
  'noEndShape|stop|ERROR::LEVEL: levels/level1.vml: end: no shape "End" in geometry/set1.vmg'
  'undecodableLightMap|stop|ERROR::LEVEL: levels/level1.vml: lightMapPath: cannot decode the image "levels/level1Light.png"'
  'emptyMesh|carry on|none'
  'truncatedMesh|carry on|none'
  'missingTexture|carry on|none'
  'missingSkyFace|carry on|none'
  'missingFont|carry on|ERROR::FREETYPE: Failed to load font'
  'shaderNotCompiling|carry on|ERROR::Shader::COMPILATION_FAILED'
  'missingSound|carry on|none'
)

firstLineMatches() {  # printed first line, expected
  case "$2" in
    *...) [[ "$1" == "${2%...}"* ]] ;;
    *) [ "$1" = "$2" ] ;;
  esac
}

runCase() {
  local fault="$1" outcome="$2" expected="$3"
  local tree="$work/$fault" console="$work/$fault.console" window status
  mkdir -p "$tree" && cp -r "$data"/. "$tree"
  (cd "$tree" && "$fault") || return 1
  cd "$tree"
  if [ "$outcome" = stop ]; then
    SDL_AUDIODRIVER=dummy timeout 60 "$game" > "$console" 2>/dev/null
    status=$?
    [ "$status" -eq 124 ] && { echo "hung at start-up"; return 1; }
    [ "$status" -eq 1 ] || { echo "exit status $status, expected 1"; return 1; }
    [ "$(wc -l < "$console")" -eq 1 ] || { echo "expected one line, printed:"; cat "$console"; return 1; }
    firstLineMatches "$(head -1 "$console")" "$expected" || { echo "printed: $(cat "$console")"; return 1; }
    return 0
  fi

  SDL_AUDIODRIVER=dummy "$game" > "$console" 2>/dev/null &
  pid=$!
  window=$(timeout 60 xdotool search --sync --all --pid "$pid" --name '^Vellmora$' 2>/dev/null | head -1)
  [ -n "$window" ] || { echo "no window"; cat "$console"; return 1; }
  sleep 3
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo "stopped by itself with status $?"; cat "$console"; return 1; }
  "$closeWindow" "$window"
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$pid" 2>/dev/null && { echo "still running 20 s after its window was closed"; return 1; }
  wait "$pid"; status=$?; pid=""
  [ "$status" -eq 0 ] || { echo "exit status $status, expected 0"; cat "$console"; return 1; }
  if [ "$expected" = none ]; then
    [ ! -s "$console" ] || { echo "expected nothing printed, printed:"; cat "$console"; return 1; }
  else
    firstLineMatches "$(head -1 "$console")" "$expected" || { echo "printed:"; cat "$console"; return 1; }
  fi
}

for entry in "${cases[@]}"; do
  IFS='|' read -r fault outcome expected <<< "$entry"
  if runCase "$fault" "$outcome" "$expected" > "$work/result" 2>&1; then
    echo "ok   $fault ($outcome)"
  else
    echo "FAIL $fault ($outcome): $(cat "$work/result")"
    failures=$((failures + 1))
  fi
  [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=""; }
  cd "$work"
done
[ "$failures" -eq 0 ] || { echo "$failures of ${#cases[@]} broken trees failed"; exit 1; }
echo "all ${#cases[@]} broken trees behave"
