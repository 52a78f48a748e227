#!/usr/bin/env bash
# Online soccer on each side: the side of a match is drawn when the opponents
# come in, so the play-through runs on fresh folders until it has ended one
# match as red and one as blue. Every run must pass; each side keeps the
# pictures of its first run in soccer_online_red/ or soccer_online_blue/.
set -euo pipefail
drive=${1:?usage: soccer_online_sides.sh QUARNBALL_DRIVE SCRIPT}
script=${2:?usage: soccer_online_sides.sh QUARNBALL_DRIVE SCRIPT}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
declare -A seen=()
for seed in $(seq 2 17); do
    run="$work/$seed"
    mkdir -p "$run"
    if ! (cd "$run" && "$drive" --seed "$seed" --data-dir "$run/data" "$script" >"$run/out.log" 2>&1); then
        echo "seed $seed failed:"
        tail -n 20 "$run/out.log"
        exit 1
    fi
    side=$(sed -n 's/^currentSide=//p' "$run/out.log")
    case "$side" in
        0) name=red ;;
        1) name=blue ;;
        *) echo "seed $seed drew no side"; exit 1 ;;
    esac
    echo "seed $seed: a match as $name to its end screen; $(grep '^myCurrentMultiplayerScore=' "$run/out.log")"
    if [ -z "${seen[$name]:-}" ]; then
        seen[$name]=$seed
        rm -rf "soccer_online_$name"
        mkdir -p "soccer_online_$name"
        mv "$run"/*.png "soccer_online_$name/"
    fi
    [ -n "${seen[red]:-}" ] && [ -n "${seen[blue]:-}" ] && exit 0
done
echo "sixteen draws gave only one side"
exit 1
