#!/usr/bin/env bash
# Runs the tutorials that need the loopback services, headless, against services_server with the
# offers and the daily missions on: the exclusive-offer tutorial (tutorial_exclusive_offer.txt, in
# 540x960) and the missions tutorial (tutorial_missions.txt, in 540x960 and 960x540). Each run keeps
# the screenshots of every step and its last scene dump in OUT/NAME-SIZE.
#   tests/harness/tutorials.sh [BUILD_DIR] [OUT]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build/asan}")
out=${2:-/tmp/ruzaruvi-tutorials}
here=$(pwd)/tests/harness
mkdir -p "$out"

# The server answers until its standard input closes; noon UTC of 29 December 2026 on its clock.
# The missions' first-time pop-up comes at the first game start.
coproc SERVER {
  exec "$build/tools/services_server" --offers --missions --variable Ruzaruvi_DailyMission:ftuPopUpShowAfter=1 \
    --variable Ruzaruvi_DailyMission:ftuMaxLaterCount=3 --now 1798545600
}
read -r base <&"${SERVER[0]}"
base=${base%/}
trap 'echo quit >&"${SERVER[1]}" 2>/dev/null || true; wait' EXIT

run() {  # name size
  local dir="$out/$1-$2"
  rm -rf "$dir" && mkdir -p "$dir/data"
  (cd "$dir" && "$build/ruzaruvi" --headless --screen "$2" --data-dir data --set "services.base=$base" \
    --set "game.webAddress=$base" --script "$here/tutorial_$1.txt")
}

run exclusive_offer 540x960
run missions 540x960
run missions 960x540
echo "screenshots in $out"
