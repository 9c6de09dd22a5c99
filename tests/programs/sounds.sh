#!/usr/bin/env bash
# Tunes that their assets mark to play once begin once, and play once, however long their window stays open: the
# level's start and restart tunes, the celebration, the win and the fail tunes; the town's and the level's music loop.
# A tap is heard once, and not at all while the sound effects are switched off; the lucky wheel's spin is heard as its
# own two sounds, without the click.
# usage: sounds.sh BIN_FOLDER
set -uo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# The journeys name level files from the project's root.
cd "$here/../.."
status=0

# JOURNEY, then NAME=COUNT for tunes that play once, then NAME for music that loops.
heard() {
    local journey=$1 output expected tune count
    shift
    if ! output=$("$bin/quessel-dev" drive "$here/$journey" 2>&1); then
        printf '%s failed:\n%s\n' "$journey" "$output"
        status=1
        return
    fi
    # Each line is the game time, the name, and loop or once.
    for expected in "$@"; do
        tune=${expected%=*}
        if [[ $expected == *=* ]]; then
            count=$(grep -cE "^[0-9]+\.[0-9]{2} $tune once\$" <<<"$output")
            if [[ $count != "${expected#*=}" ]] || grep -qE " $tune loop\$" <<<"$output"; then
                printf '%s: %s should have begun %s times, to play once; it was heard as:\n' "$journey" "$tune" \
                    "${expected#*=}"
                grep -E " $tune (loop|once)\$" <<<"$output"
                status=1
            fi
        elif ! grep -qE "^[0-9]+\.[0-9]{2} $tune loop\$" <<<"$output"; then
            printf '%s: %s should loop, and was not heard so\n' "$journey" "$tune"
            status=1
        fi
    done
}

# Drives JOURNEY, whose parts each end with a line that is only the stored switch, and sets the caller's `parts` to
# the sounds heard in each, joined by ";", a line a part.
parts_of() {
    local output
    if ! output=$("$bin/quessel-dev" drive "$here/$1" 2>&1); then
        printf '%s failed:\n%s\n' "$1" "$output"
        status=1
        return 1
    fi
    parts=$(awk '/^[01]$/ { print part; part = ""; next } { part = part (part == "" ? "" : ";") $2 }' <<<"$output")
}

# The parts of sounds-taps.journey.
taps() {
    local parts
    parts_of sounds-taps.journey || return
    local login opening switch after
    { read -r login; read -r opening; read -r switch; read -r after; } <<<"$parts"
    # The login's music may begin before its Play is tapped.
    if [[ ${login#MapMusic;} != UILoginButton || $opening != *ButtonClick* || $switch != Button || -n $after ]]; then
        printf 'sounds-taps.journey: taps were heard as\n  Play at the login: %s (want UILoginButton alone)\n  with the sound on: %s\n  the switch: %s (want Button alone)\n  with the sound off: %s (want nothing)\n' \
            "$login" "$opening" "$switch" "$after"
        status=1
    fi
}

# The parts of sounds-lottery.journey.
lottery() {
    local parts
    parts_of sounds-lottery.journey || return
    local arrival opening spin prize video
    { read -r arrival; read -r opening; read -r spin; read -r prize; read -r video; } <<<"$parts"
    if [[ $opening != *ButtonClick* ]] ||
        [[ $spin != "UIEnergyLotteryPlay;UIEnergyLotterySpin" && $spin != "UIEnergyLotterySpin;UIEnergyLotteryPlay" ]] ||
        [[ $video != ButtonClick ]]; then
        printf 'sounds-lottery.journey: taps were heard as\n  the wheel opening: %s\n  a spin: %s (want UIEnergyLotteryPlay and UIEnergyLotterySpin alone)\n  the video button: %s (want ButtonClick alone)\n' \
            "$opening" "$spin" "$video"
        status=1
    fi
}

heard sounds.journey LevelStart=1 LevelCelebrate=1 LevelWin=1 LevelRestart=0 LevelFail=0 MapMusic match
heard sounds-lost.journey LevelStart=1 LevelFail=1 LevelRestart=1 LevelWin=0 match
taps
lottery
exit $status
