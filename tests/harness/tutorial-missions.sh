#!/usr/bin/env bash
# Runs the missions tutorial (tutorial_missions.txt) headless against the loopback services with the
# daily missions on (services_server --missions), in 540x960 and 960x540, keeping the screenshots of
# each step and the last scene dump in OUT/SIZE.
#   tests/harness/tutorial-missions.sh [BUILD_DIR] [OUT]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build/asan}")
out=${2:-/tmp/ruzaruvi-tutorial-missions}
script=$(realpath tests/harness/tutorial_missions.txt)
mkdir -p "$out"

# The server answers until its standard input closes; noon UTC of 29 December 2026 on its clock.
coproc SERVER { exec "$build/tools/services_server" --missions --now 1798545600; }
read -r base <&"${SERVER[0]}"
base=${base%/}
trap 'echo quit >&"${SERVER[1]}" 2>/dev/null || true; wait' EXIT

for size in 540x960 960x540; do
  rm -rf "${out:?}/$size" && mkdir -p "$out/$size/data"
  (cd "$out/$size" && "$build/ruzaruvi" --headless --screen "$size" --data-dir data \
    --set "services.base=$base" --set "game.webAddress=$base" --set tutorials.developerTriggers=true \
    --script "$script")
done
echo "screenshots in $out"
