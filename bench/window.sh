#!/usr/bin/env bash
# Measures the game's window as a new user meets it, side by side with AisleRiot (`sol`, when it is
# installed), under one Xvfb with no GPU and alternating runs:
#   exec -> window mapped, exec -> first drawn frame (the window centre no longer black),
#   resident memory and threads 3 s after the exec, CPU over a scripted 5 s drag (300 pointer moves
#   16 ms apart, xdotool) and the frames per second the game put on screen meanwhile (it logs each
#   shown frame when RUZARUVI_PRESENT_LOG is set), CPU of the idle window over 5 s.
# Prints every run, then the medians of each pair and their ratio.
#
#   bench/window.sh [--runs N] [--size WxH] [--binary PATH] [--no-reference]
# Needs Xvfb, xdotool and a C compiler with the Xlib headers; use a release build.
set -euo pipefail

runs=5
size=540x960
root=$(cd "$(dirname "$0")/.." && pwd)
binary=$root/build/release/ruzaruvi
reference=1
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --binary) binary=$2; shift 2 ;;
    --no-reference) reference=0; shift ;;
    *) echo "usage: $0 [--runs N] [--size WxH] [--binary PATH] [--no-reference]" >&2; exit 2 ;;
  esac
done
sol=$(command -v sol || true)
[ -z "$sol" ] && [ -x /usr/games/sol ] && sol=/usr/games/sol
[ -z "$sol" ] && reference=0
for tool in Xvfb xdotool cc; do
  command -v $tool >/dev/null || { echo "window.sh: $tool is missing" >&2; exit 1; }
done
[ -x "$binary" ] || { echo "window.sh: no game binary at $binary (cmake --preset release; cmake --build --preset release)" >&2; exit 1; }

work=$(mktemp -d)
display=:$((200 + $$ % 500))
Xvfb "$display" -screen 0 2600x2100x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
child=
cleanup() {
  [ -n "$child" ] && kill "$child" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
cc -O2 -o "$work/probe" "$root/bench/window_probe.c" -lX11
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now_ms() { date +%s%3N; }

# measure NAME FROM_X FROM_Y COMMAND...: one run; FROM is where a card lies, as a share of the window.
measure() {
  local name=$1 fx=$2 fy=$3
  shift 3
  local start out mapped drawn wid x y w h pid
  rm -f "$work/presents"
  start=$(now_ms)
  out=$("$work/probe" "$@" 2>/dev/null)
  read -r mapped drawn wid x y w h pid <<<"$out"
  child=$pid
  if [ "$mapped" = -1 ]; then
    echo "$name: no window" >&2
    kill "$pid" 2>/dev/null || true
    return 1
  fi
  local wait=$((3000 - ($(now_ms) - start)))
  [ $wait -gt 0 ] && sleep "$(awk "BEGIN{print $wait/1000}")"
  local rss threads
  rss=$(awk '/VmRSS/{print int($2/1024)}' "/proc/$pid/status")
  threads=$(awk '/Threads/{print $2}' "/proc/$pid/status")
  # The drag: a card picked up and carried round the middle of the table.
  local args sx sy
  sx=$(awk "BEGIN{print int($x + $fx * $w)}")
  sy=$(awk "BEGIN{print int($y + $fy * $h)}")
  args=(mousemove "$sx" "$sy" mousedown 1)
  args+=($(awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" 'BEGIN{
    r = (w < h ? w : h) * 0.2
    for (i = 1; i <= 300; i++) {
      a = i * 6.2831853 / 100
      printf "mousemove %d %d sleep 0.016 ", x + w * 0.5 + r * cos(a), y + h * 0.62 + r * sin(a)
    }}'))
  args+=(mouseup 1)
  local t0 c0 t1 c1
  t0=$(now_ms); c0=$(ticks "$pid")
  xdotool "${args[@]}"
  t1=$(now_ms); c1=$(ticks "$pid")
  local drag fps=-
  drag=$(awk "BEGIN{printf \"%.1f\", 100 * ($c1 - $c0) / $hz / (($t1 - $t0) / 1000)}")
  if [ -s "$work/presents" ]; then
    fps=$(awk -v a="$t0" -v b="$t1" '$1 >= a && $1 <= b {n++} END {printf "%.0f", n / ((b - a) / 1000)}' "$work/presents")
  fi
  sleep 1
  t0=$(now_ms); c0=$(ticks "$pid")
  sleep 5
  t1=$(now_ms); c1=$(ticks "$pid")
  local idle
  idle=$(awk "BEGIN{printf \"%.1f\", 100 * ($c1 - $c0) / $hz / (($t1 - $t0) / 1000)}")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  child=
  sleep 0.3
  echo "$name $mapped $drawn $rss $threads $drag $fps $idle"
}

width=${size%x*}
height=${size#*x}
data=$work/data
results=$work/results
: >"$results"
printf '%-10s %8s %8s %7s %7s %7s %7s %7s\n' run mapped_ms drawn_ms rss_mb threads drag_% drag_fps idle_%
for i in $(seq "$runs"); do
  # The top card of the last column: the board lies differently in a landscape window.
  from="0.92 0.31"
  [ "$width" -gt "$height" ] && from="0.72 0.47"
  line=$(measure ruzaruvi $from env RUZARUVI_PRESENT_LOG="$work/presents" "$binary" --screen "$size" \
    --data-dir "$data") || continue
  echo "$line" >>"$results"
  printf '%-10s %8s %8s %7s %7s %7s %7s %7s\n' $line
  if [ $reference = 1 ]; then
    line=$(measure aisleriot 0.925 0.8 env NO_AT_BRIDGE=1 GDK_BACKEND=x11 "$sol" klondike) || continue
    echo "$line" >>"$results"
    printf '%-10s %8s %8s %7s %7s %7s %7s %7s\n' $line
  fi
done

median() { awk -v n="$1" -v c="$2" '$1 == n {print $c}' "$results" | sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
echo
echo "medians of $runs runs, ruzaruvi at ${width}x${height}$([ $reference = 1 ] && echo ' against AisleRiot')"
printf '%-28s %10s %10s %8s\n' measure ruzaruvi aisleriot ratio
col=2
for m in "exec -> window mapped (ms)" "exec -> first frame (ms)" "resident memory (MB)" "threads" \
  "drag (% of a core)" "drag (frames shown per s)" "idle (% of a core)"; do
  a=$(median ruzaruvi $col)
  b=$([ $reference = 1 ] && median aisleriot $col || echo -)
  ratio=$(awk -v a="$a" -v b="$b" 'BEGIN{if (b == "-" || b + 0 == 0) print "-"; else printf "%.2f", a / b}')
  printf '%-28s %10s %10s %8s\n' "$m" "$a" "$b" "$ratio"
  col=$((col + 1))
done
