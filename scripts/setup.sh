#!/usr/bin/env bash
# Installs what building, running and testing the game needs, from Debian's packages only.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libglfw3-dev libglew-dev libfreetype-dev libsoil-dev nlohmann-json3-dev libglm-dev
  libsdl2-mixer-dev libgtest-dev libstb-dev
  libx11-dev xvfb xauth xdotool x11-utils imagemagick lame
  fonts-open-sans valgrind
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# The heads-up font: a free sans font from Debian stands in under the name the game opens.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
font="$here/data/fonts/Gidole-Regular.ttf"
if [ ! -f "$font" ]; then
  mkdir -p "$(dirname "$font")"
  cp /usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf "$font"
fi
