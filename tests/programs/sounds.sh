#!/usr/bin/env bash
# Tunes that their assets mark to play once begin once: the level's start tune and the win tune, with the win window
# left open long enough for either to have come round several times. usage: sounds.sh BIN_FOLDER
set -uo pipefail
bin=$1
here=$(dirname "$0")
status=0

if ! heard=$("$bin/quessel-dev" drive "$here/sounds.journey" 2>&1); then
    printf 'the journey failed:\n%s\n' "$heard"
    exit 1
fi

# Each line is the game time, the name, and loop or once.
count() { grep -cE "^[0-9]+\.[0-9]{2} $1 $2\$" <<<"$heard"; }
for tune in LevelStart LevelCelebrate LevelWin; do
    if [[ $(count "$tune" once) != 1 || $(count "$tune" loop) != 0 ]]; then
        printf '%s should begin once and play once; it was heard as:\n' "$tune"
        grep -E " $tune (loop|once)\$" <<<"$heard"
        status=1
    fi
done
for tune in MapMusic match; do
    if [[ $(count "$tune" loop) == 0 ]]; then
        printf '%s should loop, and was not heard so\n' "$tune"
        status=1
    fi
done
if [[ $(count LevelRestart '(loop|once)') != 0 ]]; then
    echo "LevelRestart was heard on a first play"
    status=1
fi
exit $status
