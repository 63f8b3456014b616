#!/usr/bin/env bash
# Shows the customization screen, the background preview and the daily missions in the running
# game, headless, against the loopback services with the offers and the missions on, in 540x960,
# 960x540 and 1280x720. The player has seen the first-time pop-ups and has one drained deck
# (Ocean), so its card shows the rewarded-ad button.
#   1. settings, the offer wall minimised, then the deck tab and the background tab;
#   2. the preview of a background, closed by a touch beside its buttons;
#   3. the missions screen from the round button.
# Screenshots and scene dumps go to OUT.
#   tests/harness/customization.sh [BUILD_DIR] [OUT]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/asan}
out=${2:-/tmp/ruzaruvi-customization}
mkdir -p "$out"
rm -rf "$out"/data-*

# The server answers until its standard input closes.
coproc SERVER { exec "$build/tools/services_server" --offers --missions; }
read -r base <&"${SERVER[0]}"
trap 'echo quit >&"${SERVER[1]}" 2>/dev/null || true; wait' EXIT

run() {  # size data script
  "$build/ruzaruvi" --headless --screen "$1" --data-dir "$2" --set "services.base=$base" \
    --set "game.webAddress=$base" --script "$3"
}

# The pop-ups seen and, once a first run has made the states, Ocean drained.
prefs() {  # data
  python3 - "$1" <<'PY'
import json, os, sys
path = os.path.join(sys.argv[1], "prefs.json")
prefs = json.load(open(path)) if os.path.exists(path) else {"int": {}, "float": {}, "string": {}}
prefs["int"].update({"CustomizationFirstTimePopUpShowed": 1, "DailyMissionFirstTimePopUpShowed": 1,
                     "DailyChallengeDidShowFirstTimePopup": 1, "ExclusiveOfferDidTutorialShown": 1})
states = prefs["string"].get("DeckCustomizationProgress")
if states:
    states = json.loads(states)
    for state in states["deckStates"]:
        if state["key"] == "Ocean":
            state["usedAmount"] = state["durabilityLimit"]
    prefs["string"]["DeckCustomizationProgress"] = json.dumps(states)
json.dump(prefs, open(path, "w"))
PY
}

settle='wait 1
until idle 30
wait 1
until idle 30
wait 1'
screen=CustomizationCanvas/Panel
wall=SettingsCanvas/Content/Container/OfferPanel/WallHolder/ExclusiveOfferSettingsPanel
for size in 540x960 960x540 1280x720; do
  data="$out/data-$size"
  mkdir -p "$data"
  prefs "$data"
  printf '%s\nquit\n' "$settle" >"$out/first.txt"
  run "$size" "$data" "$out/first.txt"
  prefs "$data"
  w=${size%x*}
  h=${size#*x}
  if [ "$w" -lt "$h" ]; then settings=ScreenCanvas/Toolbar/Buttons/Settings; else settings=ScreenCanvas/SplitToolbar/Left/Settings; fi
  # Landscape rows start lower: the list is swiped up to the customization rows first.
  swipe="# the rows are in view"
  if [ "$w" -gt "$h" ]; then swipe="drag @$((w / 2)),$((h * 3 / 5)) @$((w / 2)),$((h / 3)) 0.6"; fi
  cat >"$out/customization.txt" <<SCRIPT
$settle
tap $settings
wait 1
until active $wall/Header/ResizeButton 30
screenshot $out/wall-$size.png
tap $wall/Header/ResizeButton
wait 1.5
screenshot $out/settings-$size.png
$swipe
wait 1.5
tap SettingsCanvas/Content/Container/Viewport/List/DeckCustomization
wait 1
until idle 30
wait 1
screenshot $out/decks-$size.png
dump $out/decks-$size.json
tap $screen/BackgroundsTab
wait 1
until idle 30
wait 1
screenshot $out/backgrounds-$size.png
dump $out/backgrounds-$size.json
tap $screen/Viewport/List/Item_Meadow/PreviewButton
wait 1
until idle 30
wait 0.5
screenshot $out/preview-$size.png
dump $out/preview-$size.json
tap @$((w / 2)),$((h / 2))
wait 0.5
dump $out/preview-closed-$size.json
key back
wait 0.5
key back
wait 0.5
until active DailyMissionButtonCanvas/SafeArea/MissionsButton/Face 30
screenshot $out/board-$size.png
tap DailyMissionButtonCanvas/SafeArea/MissionsButton/Face
wait 1
screenshot $out/missions-$size.png
dump $out/missions-$size.json
quit
SCRIPT
  run "$size" "$data" "$out/customization.txt"
  # The preview closes on a touch beside its buttons.
  python3 - "$out/preview-$size.json" "$out/preview-closed-$size.json" <<'PY'
import json, sys
def active(path, name):
    return any(o["path"] == name and o["active"] for o in json.load(open(path))["objects"])
assert active(sys.argv[1], "CustomizationCanvas/BackgroundPreview"), "the preview opened"
assert not active(sys.argv[2], "CustomizationCanvas/BackgroundPreview"), "a touch closed the preview"
PY
done
echo "screenshots in $out"
