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
