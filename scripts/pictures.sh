#!/usr/bin/env bash
# Takes the pictures in docs/pictures/ from the real game, each on a fresh
# folder and a fixed seed, so that they can be made again after a change.
#
#   scripts/pictures.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
drive="${1:-$root/build/release}/bin/quarnball-drive"
out="$root/docs/pictures"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
mkdir -p "$out"

# name, then the script's steps, one per line; a picture is taken at the end.
picture() {
  local name=$1
  shift
  { printf '%s\n' "$@"; printf 'shot %s/%s.png\n' "$out" "$name"; } |
    "$drive" --seed 3 --size 960x540 > /dev/null 2>&1 || { echo "pictures: $name failed"; exit 1; }
  echo "$out/$name.png"
}

picture daily_reward 'set readyToPlayFull 1' 'scene "Menu Scene"' 'wait 1'
picture menu 'set readyToPlayFull 1' 'scene "Menu Scene"' 'wait 1' 'tap claimButton' 'wait 4'
picture sumo 'set playerCount 1' 'scene Sumos' 'wait 8'
picture tanks 'set playerCount 1' 'scene Tanks' 'wait 12'
picture combat 'set playerCount 1' 'scene Combat' 'wait 12'
picture run 'set playerCount 1' 'scene Run' 'wait 6.5'
picture reflex 'set playerCount 1' 'scene Reflex' 'wait 10'
picture push_cars 'set playerCount 1' 'scene PushCars' 'wait 8'
picture soccer_menu 'scene Soccer' 'wait 2'
picture soccer_match 'scene Soccer' 'wait 1' 'tap onePlayerButton' 'wait 0.5' 'tap readyButton' 'wait 0.5' \
  'tap powerUpsOffButton' 'tap startMatchButton' 'wait 8'

# The play-throughs in tests/scripts that take pictures of the screens they pass.
for script in soccer_tournament_won soccer_missions soccer_cups kicker boxer car_chase top_down_car; do
  (cd "$out" && "$drive" --seed 3 --size 960x540 --debug-keys "$root/tests/scripts/$script.txt" > /dev/null 2>&1) ||
    { echo "pictures: $script failed"; exit 1; }
  echo "$out: the pictures of $script"
done
