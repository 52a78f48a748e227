#!/usr/bin/env bash
# Long random play of every scene over many seeds, best under the sanitizer
# build: no crash, no logged error, no negative gold and no screen left with
# nothing to press (quarnball-drive fails on each). Then the wild store, and
# two runs of one seed, which must end with the same store.
#
#   scripts/soak.sh [BUILD_DIR] [SECONDS_PER_RUN] [SEEDS] [FIRST_SEED]
#
# The defaults are a short run for the tests; an hour of play is, say,
#   scripts/soak.sh build/asan 120 3
# and runs side by side share the hour out by their first seeds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/asan}
seconds=${2:-20}
seeds=${3:-1}
first=${4:-1}
drive="$build/bin/quarnball-drive"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scenes=("Menu Scene" Soccer Sumos Tanks Combat Reflex PushCars Run Racing Kicker Boxer CarChase TopDownCar)

played=0
for seed in $(seq "$first" $((first + seeds - 1))); do
  for scene in "${scenes[@]}"; do
    printf 'scene "%s"\nmonkey %s\n' "$scene" "$seconds" > "$work/run.txt"
    if ! "$drive" --seed "$seed" "$work/run.txt" > "$work/out.txt" 2>&1; then
      echo "soak: $scene, seed $seed failed:"; grep -v '^ALSA\|^AL lib' "$work/out.txt" | tail -20
      exit 1
    fi
    played=$((played + seconds))
  done
done

if ! "$drive" --seed 9 "$root/tests/scripts/wild_store.txt" > "$work/out.txt" 2>&1; then
  echo "soak: the wild store failed:"; grep -v '^ALSA\|^AL lib' "$work/out.txt" | tail -20
  exit 1
fi
played=$((played + 180))

# One seed twice, each on a fresh folder; the stores are compared without
# the claim time, which is the device's clock.
for run in 1 2; do
  mkdir -p "$work/d$run"
  printf 'scene "Menu Scene"\nmonkey %s\n' "$seconds" > "$work/run.txt"
  "$drive" --seed 4 --data-dir "$work/d$run" "$work/run.txt" > "$work/out.txt" 2>&1 ||
    { echo "soak: the repeat run $run failed"; tail -20 "$work/out.txt"; exit 1; }
  sqlite3 "$work/d$run/settings.db" "select key, value from settings where key <> 'LastRewardTime' order by key" \
    > "$work/store$run.txt"
done
if ! diff -u "$work/store1.txt" "$work/store2.txt"; then
  echo "soak: two runs of one seed ended with different stores"
  exit 1
fi
echo "soak: ${played} s of play, every scene over $seeds seed(s), the wild store, and one seed twice alike"
