#!/bin/sh
# Drives the daily challenge's screens headless against the loopback services and leaves the
# screenshots in OUT (default /tmp/ruzaruvi-daily):
#   tests/harness/daily-challenge.sh [BUILD_DIR [OUT]]
# (SCREENS="540x960 960x540 1280x720" picks the window sizes; the first two by default.)
# Run 1 (no event): opens the calendar, pages the months, plays and wins today's deal, sees the
# trophy pop-up and the progress bar, opens the trophy room. Run 2 (a special event switched on at
# the server): the event banner and glow, then plays and wins a past day. Both runs are repeated in a
# landscape window. Every deal is one that taps alone win (the server's --easy-deals).
set -eu
build=${1:-build/asan}
out=${2:-/tmp/ruzaruvi-daily}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"

# The services read commands on standard input until "quit"; a fifo keeps it open between runs.
serve() {
  rm -f "$out/server.in" "$out/server.out"
  mkfifo "$out/server.in"
  "$build/tools/services_server" "$@" < "$out/server.in" > "$out/server.out" 2>&1 &
  server=$!
  exec 3> "$out/server.in"
  for _ in $(seq 50); do
    grep -q '^http://.*/$' "$out/server.out" 2>/dev/null && break
    sleep 0.2
  done
  url=$(head -n 1 "$out/server.out")
  case $url in
    http://*) url=${url%/} ;;
    *) echo "services_server did not start: $url" >&2; exit 1 ;;
  esac
}

stop() {
  echo quit >&3
  exec 3>&-
  wait "$server" || true
}

# play SCRIPT SCREEN DATA: the game over the services, the script's OUT placeholders filled in.
play() {
  local w=${2%x*} h=${2#*x} orient=Portrait
  # Only a window taller than wide is portrait, as the game has it.
  [ "$w" -ge "$h" ] && orient=Landscape
  sed "s|@OUT@|$out|g; s|@SCREEN@|$2|g; s|@ORIENT@|$orient|g" "$here/$1" > "$out/$1.$2"
  "$build/ruzaruvi" --headless --data-dir "$3" --screen "$2" --set "services.base=$url" \
    --set "game.webAddress=$url" --script "$out/$1.$2"
}

# Noon UTC of Tuesday 29 December 2026: the scripts' cells are that month's.
now=1798545600
tuning="Ruzaruvi_DailyChallenge=Variant1:bronzeCupDays=1,silverCupDays=2,allowedRewardedGameCountPerDay=2,requiredRewardedAdPerGame=1,showPrevious2Month=true"

for screen in ${SCREENS:-540x960 960x540}; do
  data="$out/data-$screen"
  rm -rf "$data"
  serve --easy-deals --now "$now" --experiment "$tuning"
  play daily-challenge-today.txt "$screen" "$data"
  # The same server keeps the player's account; only the event is switched on.
  echo "special-event 7:30" >&3
  # The CCPA status is stored again by every experiments answer: its return marks this run's.
  python3 - "$data/prefs.json" <<'PY'
import json, sys
prefs = json.load(open(sys.argv[1]))
prefs["int"].pop("ccpaOptedOutKey", None)
json.dump(prefs, open(sys.argv[1], "w"))
PY
  play daily-challenge-event.txt "$screen" "$data"
  stop
done
echo "screenshots in $out"
