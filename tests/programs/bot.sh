#!/usr/bin/env bash
# The bot plays every shipped level once, with no stall and no error, and says so a line a level. usage: bot.sh BIN_FOLDER
set -uo pipefail
bin=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
count=$(ls "$root"/assets/levels/Level*.txt | wc -l)
output=$(cd "$root" && "$bin/quessel-dev" bot --levels "1-$count" --seeds 1)
status=$?
lines=$(grep -c '^{"level":' <<<"$output")
if [[ $status != 0 || $lines != "$count" ]]; then
    printf 'expected %s clean levels from the bot, got %s lines (exit %s):\n%s\n' "$count" "$lines" "$status" "$output"
    exit 1
fi
if "$bin/quessel-dev" bot --levels 0 >/dev/null 2>&1; then
    echo "the bot took level 0"
    exit 1
fi
# Every family that the bot can compose has a level of its own in the list that the long runs play.
families=$("$bin/quessel-dev" bot --compose 1 --family nonesuch 2>&1 | sed -n 's/.*there are //p' | tr -d ',')
if [[ -z $families ]]; then
    echo "the bot named no families"
    exit 1
fi
for family in $families; do
    if ! grep -q "^$family " "$root/tests/family-levels.txt"; then
        echo "tests/family-levels.txt names no level for the family $family"
        exit 1
    fi
done
