#!/usr/bin/env bash
# A short random play over a new, a half-played and a finished profile, which must end with no error and no dead end.
# usage: monkey.sh BIN_FOLDER [FRAMES]
set -uo pipefail
bin=$1
frames=${2:-100000}
root=$(cd "$(dirname "$0")/../.." && pwd)
status=0
for start in new middle finished; do
    before=()
    [[ $start != new ]] && before=(--before "$root/tests/monkey/$start.steps")
    for seed in 1 2; do
        if ! output=$(cd "$root" && "$bin/quessel-dev" --seed "$seed" monkey --frames "$frames" "${before[@]}" 2>&1); then
            printf 'the monkey failed on the %s profile with seed %s:\n%s\n' "$start" "$seed" "$output"
            status=1
        fi
    done
done
exit $status
