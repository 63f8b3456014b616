#!/usr/bin/env bash
# Measures the game's window as a new user meets it, side by side with AisleRiot (`sol`, when it is
# installed), under one X server with no GPU and alternating runs, each program on a fresh data folder:
#   exec -> window mapped; exec -> first frame (the window centre no longer black: the game's splash,
#   AisleRiot's dealt board); exec -> dealt board visible (a face-up card on the last column);
#   resident memory and threads 3 s after the exec;
#   a scripted 5 s drag (300 pointer moves 16 ms apart, xdotool): CPU of the program and of the X server
#   (the game sends only changed rectangles, which shows in the server's share) and the frames shown per
#   second (damage reports of the window, counted alike for both programs);
#   then a click on the stock, a move for certain, so that each program's game clock runs from there on
#   (as for a player in the middle of a game), and with --menu a click that opens a menu;
#   the idle window over 5 s (--idle SECONDS), from 1 s after the click (--settle SECONDS): CPU of the
#   program and of the X server, wake-ups per second of the program's main thread and of all its threads
#   together (their context switches: each is a thread going to sleep and being woken again), and the files
#   the program wrote meanwhile (files in its fresh data folders modified during the idle window).
# Prints every run, then the medians of each pair and their ratio.
#
#   bench/window.sh [--runs N] [--size WxH] [--idle SECONDS] [--settle SECONDS] [--services]
#                   [--menu settings|new-game] [--threads] [--binary PATH] [--display :N] [--no-reference]
# --services starts the loopback services (tools/services_server beside the binary) and points the game at
# them, as in play. --menu opens the game's settings sheet or its new-game menu from the toolbar (and
# AisleRiot's Game menu) before the idle window. --threads also prints the wake-ups of each of the game's
# threads in the idle window, by thread name.
# Without --display an Xvfb of its own is started. Needs Xvfb, xdotool and a C compiler with the Xlib
# and Xdamage headers (libx11-dev, libxdamage-dev); use a release build.
set -euo pipefail

runs=5
size=540x960
idle=5
settle=1
services=0
menu=
bythread=0
root=$(cd "$(dirname "$0")/.." && pwd)
binary=$root/build/release/ruzaruvi
reference=1
display=
usage="usage: $0 [--runs N] [--size WxH] [--idle SECONDS] [--settle SECONDS] [--services] [--menu settings|new-game] [--threads] [--binary PATH] [--display :N] [--no-reference]"
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --services) services=1; shift ;;
    --menu) menu=$2; shift 2 ;;
    --threads) bythread=1; shift ;;
    --binary) binary=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    --no-reference) reference=0; shift ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
case $menu in
  '' | settings | new-game) ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
sol=$(command -v sol || true)
[ -z "$sol" ] && [ -x /usr/games/sol ] && sol=/usr/games/sol
[ -z "$sol" ] && reference=0
for tool in xdotool cc; do
  command -v $tool >/dev/null || { echo "window.sh: $tool is missing" >&2; exit 1; }
done
[ -n "$display" ] || command -v Xvfb >/dev/null || { echo "window.sh: Xvfb is missing" >&2; exit 1; }
[ -x "$binary" ] || { echo "window.sh: no game binary at $binary (cmake --preset release; cmake --build --preset release)" >&2; exit 1; }

work=$(mktemp -d)
xserver=
child=
frames=
cleanup() {
  [ -n "${SERVICES_PID:-}" ] && kill "$SERVICES_PID" 2>/dev/null || true
  [ -n "$frames" ] && kill "$frames" 2>/dev/null || true
  [ -n "$child" ] && kill "$child" 2>/dev/null || true
  [ -n "$xserver" ] && [ -z "$display" ] && kill "$xserver" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "$display" ]; then
  export DISPLAY=:$((200 + $$ % 500))
  Xvfb "$DISPLAY" -screen 0 2600x2100x24 -br -nolisten tcp >/dev/null 2>&1 &
  xserver=$!
else
  export DISPLAY=$display
  # The server's process, for its CPU, from its lock file (when it is on this machine).
  number=${display#*:}
  number=${number%%.*}
  xserver=$(tr -d ' ' <"/tmp/.X$number-lock" 2>/dev/null || true)
  [ -n "$xserver" ] && [ -r "/proc/$xserver/stat" ] || xserver=
fi
online=()
if [ $services = 1 ]; then
  server=$(dirname "$binary")/tools/services_server
  [ -x "$server" ] || { echo "window.sh: no services server at $server" >&2; exit 1; }
  coproc SERVICES { exec "$server"; }
  read -r base <&"${SERVICES[0]}"
  base=${base%/}
  online=(--set "services.base=$base" --set "game.webAddress=$base")
fi
cc -O2 -o "$work/probe" "$root/bench/window_probe.c" -lX11
cc -O2 -o "$work/frames" "$root/bench/window_frames.c" -lX11 -lXdamage
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

hz=$(getconf CLK_TCK)
ticks() { if [ -n "$1" ] && [ -r "/proc/$1/stat" ]; then awk '{print $14 + $15}' "/proc/$1/stat"; else echo -; fi; }
# Context switches of the main thread, and of all threads: each is a thread going to sleep and being woken
# again.
wakes() { awk '/ctxt_switches/{n += $2} END {print n}' "/proc/$1/task/$1/status"; }
allwakes() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/{n += $2} END {print n}'; }
now_ms() { date +%s%3N; }
share() { awk -v a="$1" -v b="$2" -v t="$3" -v hz="$hz" 'BEGIN{if (a == "-" || b == "-") print "-"; else printf "%.1f", 100 * (b - a) / hz / (t / 1000)}'; }

# Wake-ups of each thread ("tid name count" lines, the main thread's tid being the process id), for --threads.
perthread() {
  local t
  for t in /proc/"$1"/task/*; do
    awk -v id="${t##*/}" -v n="$(tr ' ' _ <"$t/comm" 2>/dev/null)" '/ctxt_switches/{c += $2} END {print id, n, c}' \
      "$t/status" 2>/dev/null
  done
}

# click X Y: a click at shares X, Y of the window at $x $y $w $h.
click() {
  xdotool mousemove "$(awk "BEGIN{print int($x + $1 * $w)}")" "$(awk "BEGIN{print int($y + $2 * $h)}")" click 1
}

# measure NAME FROM_X FROM_Y BOARD_X BOARD_Y STOCK_X STOCK_Y MENU_X MENU_Y HOME COMMAND...: one run; FROM is
# where a card to drag lies, BOARD where the dealt board shows a face-up card, STOCK the stock and MENU what
# opens the menu (- for none), as shares of the window; HOME holds every folder the program writes to.
measure() {
  local name=$1 fx=$2 fy=$3 bx=$4 by=$5 kx=$6 ky=$7 mx=$8 my=$9 home=${10}
  shift 10
  local start out mapped drawn board wid x y w h pid
  rm -f "$work/shown"
  start=$(now_ms)
  out=$("$work/probe" "$bx" "$by" "$@" 2>/dev/null)
  read -r mapped drawn board wid x y w h pid <<<"$out"
  child=$pid
  if [ "$mapped" = -1 ]; then
    echo "$name: no window" >&2
    kill "$pid" 2>/dev/null || true
    return 1
  fi
  "$work/frames" "$wid" "$work/shown" &
  frames=$!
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
  local t0 c0 x0 t1 c1 x1
  t0=$(now_ms); c0=$(ticks "$pid"); x0=$(ticks "$xserver")
  xdotool "${args[@]}"
  t1=$(now_ms); c1=$(ticks "$pid"); x1=$(ticks "$xserver")
  local drag dragx fps=-
  drag=$(share "$c0" "$c1" $((t1 - t0)))
  dragx=$(share "$x0" "$x1" $((t1 - t0)))
  if [ -s "$work/shown" ]; then
    fps=$(awk -v a="$t0" -v b="$t1" '$1 >= a && $1 <= b {n++} END {printf "%.0f", n / ((b - a) / 1000)}' "$work/shown")
  fi
  sleep 0.5
  click "$kx" "$ky"
  if [ "$mx" != - ]; then
    sleep 0.5
    click "$mx" "$my"
  fi
  sleep "$settle"
  local w0 w1 a0 a1 p0 p1
  touch "$work/idle-start"
  [ $bythread = 1 ] && p0=$(perthread "$pid")
  t0=$(now_ms); c0=$(ticks "$pid"); x0=$(ticks "$xserver"); w0=$(wakes "$pid"); a0=$(allwakes "$pid")
  sleep "$idle"
  t1=$(now_ms); c1=$(ticks "$pid"); x1=$(ticks "$xserver"); w1=$(wakes "$pid"); a1=$(allwakes "$pid")
  if [ $bythread = 1 ]; then
    p1=$(perthread "$pid")
    # Per second of the idle window, each thread that lived through it.
    awk -v t=$((t1 - t0)) -v n="$name" -v main="$pid" 'NR == FNR {a[$1] = $3; next}
      $1 in a {printf "%s thread %s%s (%s): %.1f wake-ups/s\n", n, $1, $1 == main ? " main" : "", $2, ($3 - a[$1]) / (t / 1000)}' \
      <(echo "$p0") <(echo "$p1") >&2
  fi
  local idlecpu idlex idlewakes idleall written
  idlecpu=$(share "$c0" "$c1" $((t1 - t0)))
  idlex=$(share "$x0" "$x1" $((t1 - t0)))
  idlewakes=$(awk -v a="$w0" -v b="$w1" -v t=$((t1 - t0)) 'BEGIN{printf "%.1f", (b - a) / (t / 1000)}')
  idleall=$(awk -v a="$a0" -v b="$a1" -v t=$((t1 - t0)) 'BEGIN{printf "%.1f", (b - a) / (t / 1000)}')
  written=$(find "$home" -type f -newer "$work/idle-start" 2>/dev/null | wc -l)
  kill "$frames" 2>/dev/null || true
  wait "$frames" 2>/dev/null || true
  frames=
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  child=
  sleep 0.3
  echo "$name $mapped $drawn $board $rss $threads $drag $dragx $fps $idlecpu $idlex $idlewakes $idleall $written"
}

# A data folder of its own for every run, so each starts as a new user's first launch.
fresh() {
  local d=$work/home-$1
  rm -rf "$d"
  mkdir -p "$d/config" "$d/data" "$d/cache" "$d/state"
  echo "XDG_CONFIG_HOME=$d/config XDG_DATA_HOME=$d/data XDG_CACHE_HOME=$d/cache XDG_STATE_HOME=$d/state"
}

width=${size%x*}
height=${size#*x}
results=$work/results
: >"$results"
format='%-10s %9s %8s %8s %6s %7s %6s %7s %8s %6s %7s %8s %8s %7s\n'
printf "$format" run mapped_ms first_ms board_ms rss_mb threads drag_% drag_x_% drag_fps idle_% idle_x_% main_w/s all_w/s written
for i in $(seq "$runs"); do
  # The top card of the last column, the stock and the toolbar's buttons: the board lies differently in a
  # landscape window.
  from="0.92 0.31" stock="0.922 0.112" settings="0.097 0.948" newgame="0.258 0.948"
  if [ "$width" -gt "$height" ]; then
    from="0.72 0.47" stock="0.721 0.193" settings="0.091 0.907" newgame="0.254 0.907"
  fi
  opens="- -"
  [ "$menu" = settings ] && opens=$settings
  [ "$menu" = new-game ] && opens=$newgame
  line=$(measure ruzaruvi $from $from $stock $opens "$work/home-r$i" env $(fresh "r$i") "$binary" \
    --screen "$size" --data-dir "$work/home-r$i/game" "${online[@]}") ||
    continue
  echo "$line" >>"$results"
  printf "$format" $line
  if [ $reference = 1 ]; then
    opens="- -"
    [ -n "$menu" ] && opens="0.034 0.02"
    line=$(measure aisleriot 0.925 0.8 0.925 0.8 0.07 0.24 $opens "$work/home-a$i" env $(fresh "a$i") \
      HOME="$work/home-a$i" NO_AT_BRIDGE=1 GDK_BACKEND=x11 "$sol" klondike) ||
      continue
    echo "$line" >>"$results"
    printf "$format" $line
  fi
done

median() { awk -v n="$1" -v c="$2" '$1 == n && $c != "-" {print $c}' "$results" | sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
echo
echo "medians of $runs runs, ruzaruvi at ${width}x${height}$([ $services = 1 ] && echo ' with the loopback services')$([ $reference = 1 ] && echo ' against AisleRiot'), idle window ${idle} s from ${settle} s after the drag and the stock click$([ -n "$menu" ] && echo ", the $menu menu open")"
printf '%-36s %10s %10s %8s\n' measure ruzaruvi aisleriot ratio
col=2
for m in "exec -> window mapped (ms)" "exec -> first frame (ms)" "exec -> dealt board visible (ms)" \
  "resident memory (MB)" "threads" "drag (% of a core)" "drag, X server (% of a core)" \
  "drag (frames shown per s)" "idle (% of a core)" "idle, X server (% of a core)" "idle (main-thread wake-ups per s)" \
  "idle (wake-ups per s, all threads)" "idle (files written)"; do
  a=$(median ruzaruvi $col)
  b=$([ $reference = 1 ] && median aisleriot $col || echo -)
  ratio=$(awk -v a="$a" -v b="$b" 'BEGIN{if (a == "-" || b == "-" || b + 0 == 0) print "-"; else printf "%.2f", a / b}')
  printf '%-36s %10s %10s %8s\n' "$m" "$a" "$b" "$ratio"
  col=$((col + 1))
done
