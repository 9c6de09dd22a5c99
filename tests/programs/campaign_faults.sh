#!/usr/bin/env bash
# A campaign that cannot be played stops the asset build, which names the file and says what is wrong, before any table
# or script is written from it. usage: campaign_faults.sh BIN_FOLDER
set -uo pipefail
bin=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# The build's own results, so that only what a fault touches is made again.
cp -r "$bin/../pack-cache" "$work/cache" 2>/dev/null || mkdir -p "$work/cache"

# Breaks one file of a fresh copy of the sources with a sed expression and expects the build to fail with a line that
# names that file and holds the reason.
fails_with() {
    local file=$1 edit=$2 reason=$3 output
    rm -rf "$work/assets"
    cp -r "$root/assets" "$work/assets"
    sed -i "$edit" "$work/assets/$file"
    if cmp -s "$root/assets/$file" "$work/assets/$file"; then
        printf '%s: the edit "%s" changed nothing\n' "$file" "$edit"
        status=1
        return
    fi
    if output=$("$bin/quessel-pack" --assets "$work/assets" --cache "$work/cache" -j 2 build -o "$work/out" 2>&1); then
        printf '%s: "%s" was packed without a fault\n' "$file" "$edit"
        status=1
    elif ! grep -q "assets/[^: ]*: .*$reason" <<<"$output"; then
        printf '%s: expected a line with its file and "%s" from:\n%s\n' "$file" "$reason" "$(head -3 <<<"$output")"
        status=1
    fi
}

campaign=campaign/campaign.libsonnet
fails_with $campaign "s/{ id: 1, name: 'Bench'/{ id: 700, name: 'Bench'/" "group 700 is outside 1-599"
fails_with $campaign "s/{ id: 1, name: 'Bench', \(.*\) styles: 3 }/{ id: 1, name: 'Bench', \1 styles: 12 }/" \
    "group Bench has 12 styles"
fails_with $campaign "s/s.clear('Rubbish1')/s.clear('Rubbish9')/" "names Rubbish9, which is not in the list of clutter"
fails_with $campaign "s/after: \[\[1, 1\]\]/after: [[9, 9]]/" "waits for a mission that its chapter does not have"
fails_with $campaign "s/id: 4001, name: 'Rubbish1'/id: 4001, name: 'Bench'/" "the mark Bench is there twice"
# A script with an action that the game does not have.
fails_with campaign/build.libsonnet "s/\[{ type: 'FsmStoryFinish' }\]/[{ type: 'FsmStoryFinsh' }]/" "FsmStoryFinsh"
exit $status
