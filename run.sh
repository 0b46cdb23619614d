#!/usr/bin/env bash
# Installs what is missing, builds, and starts Vellmora from its data folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
cd "$here/data"
exec "$here/build/vellmora"
