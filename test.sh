#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; starts Xvfb when there is no display.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x900x24" ctest --test-dir "$here/build" --output-on-failure "$@"
fi
exec ctest --test-dir "$here/build" --output-on-failure "$@"
