#!/usr/bin/env bash
# The real game in a real X window, driven from outside: a click on a button and
# several seat keys held at once must reach the game.
set -euo pipefail
bin=${1:?usage: real_window.sh BIN_DIR}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing: skipped"; exit 0; }
work=$(mktemp -d)
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
# Four people on one keyboard.
printf 'set playerCount 4\nscene Sumos\nwait 0.1\n' | SDL_VIDEODRIVER=offscreen "$bin/quarnball-drive" --data-dir "$work/data" >/dev/null 2>&1
DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin/quarnball" --data-dir "$work/data" --scene Sumos --verbose \
    --size 1280x720 2>"$work/log" &
game=$!
export DISPLAY=$display
window=""
for _ in $(seq 1 50); do
    window=$(xdotool search --name Quarnball 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "no game window"; cat "$work/log"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 4  # the countdown
xdotool keydown q keydown p keydown z
sleep 0.5
xdotool keyup q keyup p keyup z
# The pause button sits at the top middle of the window.
xdotool mousemove --window "$window" 640 60 click 1
sleep 1
kill $game
wait $game 2>/dev/null || true
status=0
for line in "press SeatButton3" "press SeatButton4" "press SeatButton2" "release SeatButton3" "click pauseButton"; do
    grep -q "$line" "$work/log" || { echo "missing: $line"; status=1; }
done
[ $status -eq 0 ] && echo "the window took the keys and the click"
exit $status
