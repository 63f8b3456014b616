#!/usr/bin/env bash
# Resident memory of the game's window 3 s after the exec, at one size, on a fresh data folder each
# run: offline (no services configured) and against the loopback services (tools/services_server), as
# the game runs in play. Prints each run (VmRSS, its anonymous and file-backed parts, threads) and the
# medians. Under an Xvfb of its own unless --display names one; use a release build.
#
#   bench/memory.sh [--runs N] [--size WxH] [--build DIR] [--display :N]
set -euo pipefail

runs=3
size=540x960
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
display=
usage="usage: $0 [--runs N] [--size WxH] [--build DIR] [--display :N]"
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
for file in "$build/ruzaruvi" "$build/tools/services_server"; do
  [ -x "$file" ] || { echo "memory.sh: no $file (cmake --preset release; cmake --build --preset release)" >&2; exit 1; }
done

work=$(mktemp -d)
xserver=
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  [ -n "$xserver" ] && kill "$xserver" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "$display" ]; then
  command -v Xvfb >/dev/null || { echo "memory.sh: Xvfb is missing" >&2; exit 1; }
  export DISPLAY=:$((200 + ($$ + 250) % 500))
  Xvfb "$DISPLAY" -screen 0 2600x2100x24 -br -nolisten tcp >/dev/null 2>&1 &
  xserver=$!
  sleep 1
else
  export DISPLAY=$display
fi

# The loopback services print their address on their first line.
mkfifo "$work/server"
"$build/tools/services_server" >"$work/server" &
server=$!
read -r base <"$work/server"
base=${base%/}

# measure NAME ARGS...: one run on a fresh data folder.
measure() {
  local name=$1 d pid
  shift
  d=$work/home-$RANDOM
  mkdir -p "$d"
  XDG_CONFIG_HOME=$d/config XDG_DATA_HOME=$d/data XDG_CACHE_HOME=$d/cache XDG_STATE_HOME=$d/state \
    "$build/ruzaruvi" --screen "$size" --data-dir "$d/game" "$@" >/dev/null 2>&1 &
  pid=$!
  sleep 3
  awk -v n="$name" '/^VmRSS/{r=$2} /^RssAnon/{a=$2} /^RssFile/{f=$2} /^Threads/{t=$2}
    END {printf "%-9s %7.1f %7.1f %7.1f %7d\n", n, r / 1024, a / 1024, f / 1024, t}' "/proc/$pid/status"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

printf '%-9s %7s %7s %7s %7s\n' run rss_mb anon_mb file_mb threads
: >"$work/results"
for _ in $(seq "$runs"); do
  measure offline | tee -a "$work/results"
  measure services --set "services.base=$base" --set "game.webAddress=$base" | tee -a "$work/results"
done
median() { awk -v n="$1" -v c="$2" '$1 == n {print $c}' "$work/results" | sort -g | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
echo
echo "medians of $runs runs at $size: resident MB (anonymous, file-backed)"
for name in offline services; do
  printf '%-9s %7s (%s, %s)\n' "$name" "$(median $name 2)" "$(median $name 3)" "$(median $name 4)"
done
