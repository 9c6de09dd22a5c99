#!/usr/bin/env bash
# A short random play over a new, a half-played and a finished profile, which must end with no error and no dead end.
# usage: monkey.sh BIN_FOLDER [FRAMES]
set -uo pipefail
bin=$1
frames=${2:-100000}
root=$(cd "$(dirname "$0")/../.." && pwd)
status=0
play() {
    local start=$1 seed=$2 length=$3 output before=()
    [[ $start != new ]] && before=(--before "$root/tests/monkey/$start.steps")
    if ! output=$(cd "$root" && "$bin/quessel-dev" --seed "$seed" monkey --frames "$length" "${before[@]}" 2>&1); then
        printf 'the monkey failed on the %s profile with seed %s:\n%s\n' "$start" "$seed" "$output"
        status=1
    fi
}
for start in new middle finished; do
    for seed in 1 2; do
        play "$start" "$seed" "$frames"
    done
done
# Seeds that once found a fault, each played past the frame where it showed: 7301 met the streak tutorial with its
# button hidden under the lucky wheel, and the tutorial's backdrop took every tap from then on.
play finished 7301 $((frames > 12000 ? frames : 12000))
exit $status
