#!/usr/bin/env bash
# Two game processes meet through quarnball-server on loopback and play a whole
# online sumo match, each driven by its own script, with a password, the chat,
# a taunt, a declined rematch and a leave: both scripts must pass and only the
# winner is paid.
set -euo pipefail
bin=${1:?usage: online_processes.sh BIN_DIR}
scripts=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
server=""
trap 'kill $server 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
"$bin/quarnball-server" --rooms 0 >"$work/server.log" 2>&1 &
server=$!
port=""
for _ in $(seq 1 50); do
    port=$(sed -n 's/^quarnball-server: rooms on port \([0-9]*\)$/\1/p' "$work/server.log")
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { echo "the server did not start"; cat "$work/server.log"; exit 1; }
# The pictures of both devices stay in online_sumo/ beside the other play-throughs'.
pictures="$PWD/online_sumo"
mkdir -p "$pictures"
run() {  # NAME SEED SCRIPT
    (cd "$pictures" && "$bin/quarnball-drive" --real-time --seed "$2" --data-dir "$work/$1" \
        --room-server 127.0.0.1 --room-port "$port" "$3") >"$work/$1.log" 2>&1
}
run host 1 "$scripts/online_sumo_host.txt" &
host=$!
sleep 2
guest_rc=0
run guest 2 "$scripts/online_sumo_guest.txt" || guest_rc=$?
host_rc=0
wait $host || host_rc=$?
if [ $host_rc -ne 0 ] || [ $guest_rc -ne 0 ]; then
    echo "host $host_rc, guest $guest_rc"
    tail -n 20 "$work/host.log" "$work/guest.log"
    exit 1
fi
# Both started with 150 gold; the winner alone gains 50.
gold() { sed -n 's/^currentGold_=//p' "$work/$1.log" | tail -n 1; }
paid="$(gold host) $(gold guest)"
case "$paid" in
    "200 150" | "150 200") echo "both scripts passed; gold after the match: $paid" ;;
    *) echo "gold after the match: $paid, not 200 for the winner alone"; exit 1 ;;
esac
