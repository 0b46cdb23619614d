#!/usr/bin/env bash
# Without a display the window cannot be made: the game says so and exits with status 1.
set -u
game="$1"; data="$2"
cd "$data"
output=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$game" 2>/dev/null)
status=$?
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1"; exit 1; }
[ "$output" = "Failed to create GLFW window" ] || { echo "printed: '$output'"; exit 1; }
echo "ok"
