#!/usr/bin/env bash
# Shows the statistics of a player of long standing, headless and offline, in 540x960 and 960x540: counts
# of five and six figures, a best time past an hour and total times of 100 and 1000 hours, so the value
# boxes are seen with the widest values a player reaches (the layout audit looks at every window size).
# Screenshots and scene dumps go to OUT.
#   tests/harness/statistics.sh [BUILD_DIR] [OUT]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/asan}
out=${2:-/tmp/ruzaruvi-statistics}
mkdir -p "$out"

for size in 540x960 960x540; do
  data="$out/data-$size"
  rm -rf "$data" && mkdir -p "$data"
  cat >"$data/prefs.json" <<'PREFS'
{"int": {"GamePlayedAmountStat": 12480, "GameWonAmountStat": 6240, "BestScoreStat": 8750,
         "BestMoveCountStat": 76, "BestDurationStat": 4999, "TotalDurationStat": 360000,
         "GamePlayedAmount3Stat": 104857, "GameWonAmount3Stat": 52428, "BestScore3Stat": 12345,
         "BestMoveCount3Stat": 88, "BestDuration3Stat": 359999, "TotalDuration3Stat": 3600000},
 "float": {}, "string": {}}
PREFS
  w=${size%x*}
  h=${size#*x}
  if [ "$w" -lt "$h" ]; then settings=ScreenCanvas/Toolbar/Buttons/Settings; else settings=ScreenCanvas/SplitToolbar/Left/Settings; fi
  # A landscape window shows fewer rows: the list is swiped up to the statistics row first.
  swipe="# the row is in view"
  if [ "$w" -gt "$h" ]; then swipe="drag @$((w / 2)),$((h * 3 / 4)) @$((w / 2)),$((h / 4)) 0.6"; fi
  cat >"$out/statistics.txt" <<SCRIPT
wait 1.5
tap $settings
wait 0.6
$swipe
wait 1
tap SettingsCanvas/Content/Container/Viewport/List/Statistics
wait 0.5
until text SettingsPopups/StatsPopup/Panel/Body/Row5/Draw1 "100:00:00" 5
screenshot $out/statistics-$size.png
dump $out/statistics-$size.json
key back
wait 0.5
quit
SCRIPT
  "$build/ruzaruvi" --headless --screen "$size" --data-dir "$data" --script "$out/statistics.txt"
done
echo "screenshots in $out"
