#!/usr/bin/env bash
# Shows the screens between games and over the toolbar in a headless run, as screenshots:
#   tests/harness/between-games.sh [GAME_BINARY] [OUTPUT_FOLDER]
# A game one card from its end is won (the win screen counts up, marks its records, shows its menu
# and deals the next game), in portrait and in landscape; a stuck board shows the hint refusal
# bubble, the daily challenge's fetching notice the information bubble, and a board with no hints
# left the hint video offer; developer triggers show the easy-to-win popup and a worn-out deck notice.
set -euo pipefail
bin="${1:-build/asan/ruzaruvi}"
out="${2:-$(mktemp -d /tmp/between-games-XXXXXX)}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A saved game: every card home but the given ones; $2 lays out the tableaus as JSON.
saved_game() {
  python3 - "$1" "$2" "$3" <<'PY'
import json, sys
left = json.loads(sys.argv[1])
tableaus = json.loads(sys.argv[2])
hints = int(sys.argv[3])
snapshot = {"stock": [], "talon": [], "tableaus": tableaus,
            "foundations": [{"foundation": [s * 13 + r for r in range(1, 14) if s * 13 + r not in left]}
                            for s in range(4)]}
while len(snapshot["tableaus"]) < 7:
    snapshot["tableaus"].append({"closeCards": [], "openCards": []})
print(json.dumps({"int": {"SeedNumber": 77, "BackupSeedNumber": -1, "GameScore": 500, "GameMoveCount": 90,
                          "HintRemainingAmount": hints},
                  "float": {}, "string": {"ShadowBoardString": json.dumps(snapshot),
                                          "GameActionsString": "{\"gameActions\":[]}"}}))
PY
}

run() {  # name screen prefs script [game options...]
  rm -rf "$work/$1" && mkdir -p "$work/$1"
  echo "$3" >"$work/$1/prefs.json"
  printf '%s\n' "$4" >"$work/$1/script.txt"
  "$bin" --headless --screen "$2" --data-dir "$work/$1" --script "$work/$1/script.txt" "${@:5}"
}

near_won="$(saved_game '[52]' '[{"closeCards":[],"openCards":[52]}]' 3)"
for screen in 540x960 960x540; do
  if [ "$screen" = 540x960 ]; then panel=Portrait; else panel=Landscape; fi
  p="EndGameCanvas/$panel/SafeArea/Content"
  run "win-$screen" "$screen" "$near_won" "wait 1.5
drag Board/Tableaus/Tableau0/52 Board/Foundations/Foundation3/51 0.3
wait 4.5
screenshot $out/win-counting-$screen.png
wait 4
screenshot $out/win-records-$screen.png
tap $p/Stats/Play
wait 1
screenshot $out/win-menu-$screen.png
tap $p/Menu/NewGame
wait 2.5
screenshot $out/win-next-game-$screen.png
quit"
done

stuck="$(saved_game '[11,12,13]' '[{"closeCards":[13,11],"openCards":[12]}]' 3)"
no_hints="$(saved_game '[52]' '[{"closeCards":[],"openCards":[52]}]' 0)"
for screen in 540x960 960x540; do
  run "tooltip-$screen" "$screen" "$stuck" "wait 1.5
tap ScreenCanvas/Toolbar/Buttons/Hint
wait 0.6
screenshot $out/tooltip-refusal-$screen.png
quit"
  run "news-$screen" "$screen" '{"int":{},"float":{},"string":{}}' "wait 1.5
tap ScreenCanvas/Toolbar/Buttons/Daily
wait 0.6
screenshot $out/tooltip-information-$screen.png
quit"
  run "offer-$screen" "$screen" "$no_hints" "wait 1.5
tap ScreenCanvas/Toolbar/Buttons/Hint
wait 1.5
screenshot $out/hint-offer-$screen.png
quit"
done
# The easy-to-win popup and a worn-out deck notice, through the developer triggers.
for screen in 540x960 960x540; do
  run "popups-$screen" "$screen" '{"int":{},"float":{},"string":{}}' "wait 1.5
tap #ShowEasyToWinPopup
wait 0.6
screenshot $out/easy-to-win-popup-$screen.png
key back
wait 0.5
tap #ShowDeckDrainedNotice
wait 0.6
screenshot $out/deck-drained-notice-$screen.png
quit" --set betweenGames.developerTriggers=true
done
echo "screenshots in $out"
