#!/usr/bin/env bash
# Shows the offers in the running game, headless, against the loopback services with the offers
# switched on (services_server --offers), in 540x960, 960x540 and 1280x720:
#   1. a game start offers the exclusive offer popup; its video is watched and the offer granted;
#   2. the offer wall opens with the settings, and the short offer rotates on its clock;
#   3. two won games fill the win offer: the progress screen, then the prize screen with the
#      double-up video.
# Screenshots and scene dumps go to OUT.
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

# A player who has seen the customization, missions and daily-challenge notices and the offer wall's
# tutorial, so the offers may show at game start and the wall shows plain; with a saved game one card
# from the end when asked ("nearly-won"). The stored CCPA status goes, so that its return tells the
# script that this run's experiments have answered.
prefs() {  # data [nearly-won]
  python3 - "$1" "${2:-}" <<'PY'
import json, os, sys
path = os.path.join(sys.argv[1], "prefs.json")
prefs = json.load(open(path)) if os.path.exists(path) else {"int": {}, "float": {}, "string": {}}
prefs["int"].update({"CustomizationFirstTimePopUpShowed": 1, "DailyMissionFirstTimePopUpShowed": 1,
                     "DailyChallengeDidShowFirstTimePopup": 1, "ExclusiveOfferDidTutorialShown": 1})
prefs["int"].pop("ccpaOptedOutKey", None)
if sys.argv[2] == "nearly-won":
    foundations = [{"foundation": [s * 13 + r for r in range(1, 14) if s * 13 + r != 52]} for s in range(4)]
    tableaus = [{"closeCards": [], "openCards": [52] if t == 0 else []} for t in range(7)]
    prefs["string"]["ShadowBoardString"] = json.dumps(
        {"stock": [], "talon": [], "foundations": foundations, "tableaus": tableaus})
    prefs["string"]["GameActionsString"] = '{"gameActions":[]}'
    prefs["int"].update({"SeedNumber": 77, "BackupSeedNumber": -1})
json.dump(prefs, open(path, "w"))
PY
}

run() {  # size data script
  "$build/ruzaruvi" --headless --screen "$1" --data-dir "$2" --set "services.base=$base" \
    --set "game.webAddress=$base" --script "$3"
}

popup=ExclusiveOfferCanvas/ExclusiveOfferPopup/PanelParent/Panel
win=WinOfferCanvas
for size in 540x960 960x540 1280x720; do
  data="$out/data-$size"
  mkdir -p "$data"
  prefs "$data"
  cat >"$out/exclusive.txt" <<SCRIPT
# The experiments (with the offers) have answered, and every other reply of the start is in; the
# ads then take their start-up seconds of game time to load the interstitial.
wait 1.5
until pref ccpaOptedOutKey
until idle
wait 6
key n
# The game start's interstitial plays first; the popup waits below it, then grows in.
until active $popup/WatchButton/Watch
wait 1
screenshot $out/popup-$size.png
dump $out/popup-$size.json
tap $popup/WatchButton/Watch
wait 8
# The granted deck comes from the content server.
until idle
screenshot $out/popup-granted-$size.png
dump $out/popup-granted-$size.json
tap #Settings
wait 2
screenshot $out/wall-$size.png
dump $out/wall-$size.json
wait 40
dump $out/wall-rotated-$size.json
screenshot $out/wall-rotated-$size.png
quit
SCRIPT
  sed -i "s|tap #Settings|tap ScreenCanvas/$([ "$size" = 540x960 ] && echo Toolbar/Buttons || echo SplitToolbar/Left)/Settings|" \
    "$out/exclusive.txt"
  run "$size" "$data" "$out/exclusive.txt"

  for game in 1 2; do
    prefs "$data" nearly-won
    cat >"$out/win.txt" <<SCRIPT
wait 1.5
until pref ccpaOptedOutKey
until idle
wait 4
drag Board/Tableaus/Tableau0/52 Board/Foundations/Foundation3/51 0.3
until active $win/WinOfferProgress/Column/Continue
wait 1
screenshot $out/win$game-$size.png
dump $out/win$game-$size.json
wait 3
screenshot $out/win$game-later-$size.png
tap $win/WinOfferPrize/Panel/WatchButton/Watch
wait 8
until idle
screenshot $out/win$game-doubled-$size.png
dump $out/win$game-doubled-$size.json
quit
SCRIPT
    if [ "$game" = 1 ]; then sed -i "s|^tap $win.*|tap @10,10|" "$out/win.txt"; fi
    run "$size" "$data" "$out/win.txt"
  done
done
echo "screenshots in $out"
