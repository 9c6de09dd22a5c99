#!/usr/bin/env bash
# What the player reads: the gallery's texts in every language at one screen size, read from the real layout without
# drawing the pictures. Fails on any text shown as a raw key, too big for its box at a readable size, or lying over
# another text, a button or an icon that its layout does not say it may cover.
# usage: texts.sh BIN_FOLDER WxH
set -uo pipefail
bin=$1
size=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! (cd "$root" && "$bin/quessel-dev" --size "$size" gallery "$out" --no-pictures --language all --jobs 3 \
    >"$out/log" 2>&1); then
    printf 'the gallery failed at %s:\n' "$size"
    cat "$out/log"
    exit 1
fi
findings=$(grep -E '"raw_key":true|"overflow":true|"overlaps":\["' "$out/texts.jsonl")
if [[ -n $findings ]]; then
    printf '%s texts with findings at %s:\n' "$(wc -l <<<"$findings")" "$size"
    printf '%s\n' "$findings"
    exit 1
fi
grep 'texts in texts.jsonl' "$out/log"
