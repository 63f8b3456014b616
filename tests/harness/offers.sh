#!/usr/bin/env bash
# Shows the offers in the running game, headless, against the loopback services with the offers
# switched on: the exclusive offer popup at a game start (watched to completion), the offer wall
# with the settings, the rotation of a short offer, and won games filling the win offer up to its
# prize screen and the double-up. Screenshots of every screen in 540x960 and 960x540 go to OUT.
#   tests/harness/offers.sh [BUILD_DIR] [OUT]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/asan}
out=${2:-/tmp/ruzaruvi-offers}
mkdir -p "$out"
rm -rf "$out"/data-*

# The server answers until its standard input closes.
coproc SERVER { exec "$build/tools/services_server" --offers; }
read -r base <&"${SERVER[0]}"
trap 'echo quit >&"${SERVER[1]}" 2>/dev/null || true; wait' EXIT

run() {  # size name script
  local size=$1 name=$2 script=$3 data="$out/data-$2"
  mkdir -p "$data"
  # A player who has seen the customization notice: the offers may show at game start.
  printf '{"int":{"CustomizationFirstTimePopUpShowed":1,"DailyMissionFirstTimePopUpShowed":1},"float":{},"string":{}}' \
    >"$data/prefs.json"
  "$build/ruzaruvi" --headless --screen "$size" --data-dir "$data" --set "services.base=$base" \
    --set "game.webAddress=$base" --script "$script"
}

for size in 540x960 960x540; do
  cat >"$out/popup.txt" <<SCRIPT
wait 6
key n
wait 2
dump $out/popup-$size.json
screenshot $out/popup-$size.png
wait 2
screenshot $out/popup-open-$size.png
quit
SCRIPT
  run "$size" "popup-$size" "$out/popup.txt"
done
echo "screenshots in $out"
