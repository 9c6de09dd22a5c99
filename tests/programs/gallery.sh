#!/usr/bin/env bash
# The gallery at one size: it must open every window without an error, and every picture must be a real one.
# usage: gallery.sh BIN_FOLDER
set -uo pipefail
bin=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! (cd "$root" && "$bin/quessel-dev" --size 1280x720 gallery "$out" --jobs 3 >"$out/log" 2>&1); then
    printf 'the gallery failed:\n'
    cat "$out/log"
    exit 1
fi
count=0
for picture in "$out"/*.png; do
    [[ -e $picture ]] || break
    count=$((count + 1))
    # A PNG of a single colour packs to a few hundred bytes; a drawn screen to tens of thousands.
    if (($(stat -c %s "$picture") < 8000)); then
        printf '%s looks blank\n' "$(basename "$picture")"
        exit 1
    fi
done
written=$(grep -o '^[0-9]* pictures' "$out/log" | cut -d' ' -f1)
if ((count == 0 || count != written)); then
    printf 'the gallery reported %s pictures, and %s were written\n' "${written:-none}" "$count"
    exit 1
fi
