#!/usr/bin/env bash
# A quick player during a replay's deal, headless in 540x960: seed 344586, whose first draw shows a king on
# the waste. A first run draws it and notes where the king lies; then, for taps 2, 8, 20 and 45 frames after
# the stock, each run replays the deal (R), taps the stock and taps that spot before the deal has ended. The
# deal takes none of it: the board is saved as dealt, and the next start restores that deal instead of
# refusing the saved board and dealing a new game.
#   tests/harness/deal-under-taps.sh [BUILD_DIR] [OUT]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/asan}
out=${2:-/tmp/ruzaruvi-deal-under-taps}
mkdir -p "$out"
rm -rf "$out"/data-*

seeded() {  # data
  mkdir -p "$1"
  echo '{"int":{"BackupSeedNumber":344586},"float":{},"string":{}}' >"$1/prefs.json"
}

run() {  # data script
  "$build/ruzaruvi" --headless --screen 540x960 --data-dir "$1" --script "$2" 2>>"$1/stderr.txt"
}

# Where the first draw's card lies on the screen, from a scene dump.
seeded "$out/data-look"
printf 'wait 2\ntap #Stock\nwait 0.5\ndump %s\nquit\n' "$out/waste.json" >"$out/look.txt"
run "$out/data-look" "$out/look.txt"
spot=$(python3 - "$out/waste.json" <<'PY'
import json, sys
objects = json.load(open(sys.argv[1]))["objects"]
card = next(o for o in objects if o["path"].startswith("Board/Talon/") and o.get("rect"))
x, y, w, h = card["rect"]
print(f"@{int(x + w / 2)},{int(y + h / 2)}")
PY
)
echo "deal-under-taps: the drawn card lies at $spot"

for frames in 2 8 20 45; do
  data=$out/data-$frames
  seeded "$data"
  printf 'wait 2\nkey r\ntap #Stock\nframes %s\ntap %s\nwait 3\nquit\n' "$frames" "$spot" >"$out/taps-$frames.txt"
  run "$data" "$out/taps-$frames.txt"
  printf 'wait 1.5\nquit\n' >"$out/restart.txt"
  run "$data" "$out/restart.txt"
  python3 - "$data" "$frames" <<'PY'
import json, os, sys
data, frames = sys.argv[1], sys.argv[2]
prefs = json.load(open(os.path.join(data, "prefs.json")))
board = json.loads(prefs["string"]["ShadowBoardString"])
errors = open(os.path.join(data, "stderr.txt")).read()
problems = []
if "cannot be restored" in errors:
    problems.append("the next start refused the saved game")
if prefs["int"].get("SeedNumber") != 344586:
    problems.append(f"the game of seed {prefs['int'].get('SeedNumber')} was dealt instead")
if len(board["stock"]) != 24 or board["talon"]:
    problems.append("the stock or the waste is not as dealt")
for t, pile in enumerate(board["tableaus"]):
    if len(pile["closeCards"]) != t or len(pile["openCards"]) != 1:
        problems.append(f"tableau {t} holds {pile['closeCards']} face down and {pile['openCards']} face up")
if problems:
    sys.exit(f"deal-under-taps: taps {frames} frames after the stock: " + "; ".join(problems))
print(f"deal-under-taps: taps {frames} frames after the stock: the deal was kept as dealt")
PY
done
