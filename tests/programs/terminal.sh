#!/usr/bin/env bash
# What the game writes to its terminal: warnings and errors always, plain lines only while the store holds
# "GameDebugLog"; and an offline game asks no address, so it has none to complain of. usage: terminal.sh BIN_FOLDER
set -uo pipefail
bin=$1
scratch=$(mktemp -d)
cleanup() {
    [[ -n ${game:-} ]] && kill "$game" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
status=0
export SDL_VIDEODRIVER=offscreen

# Runs the game until the line appears in what it writes (or for so many seconds when none is given), and a little
# longer, then quits it as the desktop would.
play() {
    local log=$1 line=$2 seconds=$3
    shift 3
    "$bin/quessel" "$@" >"$log" 2>&1 &
    game=$!
    for _ in $(seq $((seconds * 10))); do
        [[ -n $line ]] && grep -qF -- "$line" "$log" && break
        sleep 0.1
    done
    sleep 3
    kill -INT "$game"
    wait "$game"
    game=
}

# No sound device: the warning shows though nothing else does.
SDL_AUDIODRIVER=none play "$scratch/quiet.log" "" 8 --profile "$scratch/quiet" --offline
if ! grep -q "^warning: running without sound" "$scratch/quiet.log" || grep -qvE '^(warning|error): ' "$scratch/quiet.log"
then
    echo "without GameDebugLog the terminal should show warnings and errors only; it showed:"
    cat "$scratch/quiet.log"
    status=1
fi

printf 'store GameDebugLog 1\nrun 1\n' | "$bin/quessel-dev" drive --profile "$scratch/verbose" - || exit 1
SDL_AUDIODRIVER=dummy play "$scratch/verbose.log" "<Agile>" 60 --profile "$scratch/verbose" --offline
if ! grep -q "^Bugly Init" "$scratch/verbose.log" || ! grep -q "^<Agile>" "$scratch/verbose.log"; then
    echo "with GameDebugLog the terminal should show plain and tagged lines; it showed:"
    cat "$scratch/verbose.log"
    status=1
fi
if grep -E "DetectVersion|Malformed address" "$scratch/verbose.log"; then
    echo "an offline game asked for an address"
    status=1
fi
exit $status
