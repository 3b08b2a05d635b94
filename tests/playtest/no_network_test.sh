#!/usr/bin/env bash
# The game opens no network connection: a dish and the tour, played by the toddler, are watched by strace and every
# socket the game makes or reaches must be a local one.
# Usage: no_network_test.sh PLAYTEST
set -euo pipefail
playtest=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
network='AF_INET|AF_INET6|AF_PACKET|AF_BLUETOOTH'

for run in "dish 10" "tour"; do
    trace=$scratch/trace.txt
    # The leak checker cannot run under a tracer.
    ASAN_OPTIONS=detect_leaks=0 strace -f -qq -e trace=network -e signal=none -o "$trace" \
        "$playtest" --player toddler --seed 7 $run >"$scratch/line.txt"
    calls=$(wc -l <"$trace")
    if grep -E "$network" "$trace"; then echo "playtest $run reached for the network"; exit 1; fi
    echo "playtest $run: $(tail -1 "$scratch/line.txt")"
    echo "playtest $run: $calls network calls, none of them beyond this machine's own sockets"
done
