#!/usr/bin/env bash
# The win screen of a player who beats records kept from earlier games, headless, in portrait and in
# landscape; each step is dumped (and audited at every window size the harness names):
#   tests/harness/win-records.sh [GAME_BINARY] [OUTPUT_FOLDER]
# A saved game one card from its end is won by a player whose stored best time, score and fewest moves it
# beats, so the rows turn to "Best Time", "Best Score" and "Fewest Moves" one after the other. The steps:
# the record look of the time while the score still counts, the frames of its number's bounce, the moves'
# record as it comes, the screen at rest; then the window is turned to every size of the audit, where the
# screen shows its records again, in their bounce and at rest. A second player beats only the fewest moves,
# with wide values (a game of nearly an hour), at every size too; a third wins without a record.
# Screenshots go beside the dumps.
set -euo pipefail
bin="${1:-build/asan/ruzaruvi}"
out="${2:-$(mktemp -d /tmp/win-records-XXXXXX)}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# prefs DURATION SCORE MOVES BEST_DURATION BEST_SCORE BEST_MOVES: a saved game with every card home but
# the king of spades, played for DURATION seconds and MOVES moves to SCORE, and the records kept so far.
prefs() {
  python3 - "$@" <<'PY'
import json, sys
duration, score, moves, best_duration, best_score, best_moves = map(int, sys.argv[1:])
snapshot = {"stock": [], "talon": [], "tableaus": [{"closeCards": [], "openCards": [52]}],
            "foundations": [{"foundation": [s * 13 + r for r in range(1, 14) if s * 13 + r != 52]}
                            for s in range(4)]}
while len(snapshot["tableaus"]) < 7:
    snapshot["tableaus"].append({"closeCards": [], "openCards": []})
print(json.dumps({"int": {"SeedNumber": 77, "BackupSeedNumber": -1, "GameDuration": duration, "GameScore": score,
                          "GameMoveCount": moves, "HintRemainingAmount": 3, "AcceptedTosPP": 1,
                          "GamePlayedAmountStat": 12, "GameWonAmountStat": 7, "TotalDurationStat": 20000,
                          "BestDurationStat": best_duration, "BestScoreStat": best_score,
                          "BestMoveCountStat": best_moves},
                  "float": {}, "string": {"ShadowBoardString": json.dumps(snapshot),
                                          "GameActionsString": "{\"gameActions\":[]}"}}))
PY
}

run() {  # name screen prefs script
  rm -rf "$work/$1" && mkdir -p "$work/$1"
  echo "$3" >"$work/$1/prefs.json"
  printf '%s\n' "$4" >"$work/$1/script.txt"
  echo "win-records: $1"
  "$bin" --headless --screen "$2" --data-dir "$work/$1" --script "$work/$1/script.txt"
}

win="wait 1.5
drag Board/Tableaus/Tableau0/52 Board/Foundations/Foundation3/51 0.3"

# The window turned to each size of the audit: the screen shows the results again at once and plays the
# record look anew, whose number's bounce is at its height 16 frames on.
sizes=${RUZARUVI_HARNESS_LAYOUT-540x960 960x540 1280x720 1280x960 1920x1080 360x480 800x600}
turns() {  # name
  local size
  for size in $sizes; do
    echo "resize ${size%x*} ${size#*x}
frames 16
screenshot $out/$1-$size-bounce.png
wait 1.5
screenshot $out/$1-$size.png"
  done
}

for screen in 540x960 960x540; do
  if [ "$screen" = 540x960 ]; then panel=Portrait; else panel=Landscape; fi
  s="EndGameCanvas/$panel/SafeArea/Content/Stats"
  # Every record beaten: 12:34 against 15:00, 1480 and more against 1200, 189 moves against 240.
  run "all-$screen" "$screen" "$(prefs 754 1480 188 900 1200 240)" "$win
until active $s/Time/BestBackground
until text $s/Time/Caption \"Best Time\" 5
dump $out/all-$screen-time-record.json
frames 8
dump $out/all-$screen-time-bounce.json
frames 8
dump $out/all-$screen-time-bounce-back.json
until active $s/Moves/BestBackground
frames 10
dump $out/all-$screen-moves-record.json
until text $s/Moves/Caption \"Fewest Moves\" 5
wait 3
until text $s/Score/Caption \"Best Score\" 5
screenshot $out/all-$screen-records.png
$([ "$screen" = 540x960 ] && turns "all-turned")
quit"
done
# Only the fewest moves beaten, in a game of nearly an hour and a high score: the widest values.
s="EndGameCanvas/Portrait/SafeArea/Content/Stats"
run "moves" 540x960 "$(prefs 3540 9620 480 600 20000 600)" "$win
until active $s/Moves/BestBackground
frames 10
dump $out/moves-record.json
wait 3
until text $s/Moves/Caption \"Fewest Moves\" 5
until inactive $s/Time/BestBackground 1
screenshot $out/moves-records.png
$(turns "moves-turned")
quit"
# No record: the captions keep their plain texts.
run "none" 960x540 "$(prefs 754 1480 188 600 20000 100)" "$win
wait 6
until text EndGameCanvas/Landscape/SafeArea/Content/Stats/Moves/Caption \"Moves\" 5
until inactive EndGameCanvas/Landscape/SafeArea/Content/Stats/Moves/BestBackground 1
screenshot $out/none-results.png
quit"
echo "dumps and screenshots in $out"
