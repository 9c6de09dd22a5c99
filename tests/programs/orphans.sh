#!/usr/bin/env bash
# A game that the harness started ends with the harness, however that is stopped, and frees its profile.
# usage: orphans.sh BIN_FOLDER
set -uo pipefail
bin=$1
scratch=$(mktemp -d)
status=0
started=()
cleanup() {
    for pid in "${started[@]}"; do kill -9 "$pid" 2>/dev/null; done
    rm -rf "$scratch"
}
trap cleanup EXIT

children() { ps -o pid= --ppid "$1" | tr -d ' '; }

# Starts the harness with these arguments, kills it once its game runs and then looks for what it left.
check() {
    local name=$1 harness game="" waited
    shift
    "$bin/quessel-dev" "$@" >"$scratch/$name.log" 2>&1 &
    harness=$!
    started+=("$harness")
    for ((waited = 0; waited < 300; ++waited)); do
        sleep 0.1
        game=$(children "$harness" | head -n 1)
        [[ -n $game ]] && break
    done
    if [[ -z $game ]]; then
        printf '%s: the harness started no game\n' "$name"
        cat "$scratch/$name.log"
        status=1
        return
    fi
    started+=("$game")
    sleep 1
    kill -9 "$harness"
    wait "$harness" 2>/dev/null
    for ((waited = 0; waited < 100; ++waited)); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game" 2>/dev/null; then
        printf '%s: the game went on after its harness was killed\n' "$name"
        status=1
    fi
}

# Long enough that only a kill ends it.
printf 'run 30000000\n' >"$scratch/long.journey"
check drive --profile "$scratch/drive" drive "$scratch/long.journey"
if ! flock -n "$scratch/drive/lock" true; then
    echo "drive: the profile stayed locked"
    status=1
fi
exit $status
