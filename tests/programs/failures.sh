#!/usr/bin/env bash
# What cannot work ends in one clear line and a failing exit code. usage: failures.sh BIN_FOLDER
set -uo pipefail
bin=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

fails_with() {
    local expected=$1 output
    shift
    if output=$(timeout 60 "$@" 2>&1) || [[ $output != *"$expected"* || $output == *$'\n'* ]]; then
        printf 'expected a failure and one line with "%s" from: %s\n%s\n' "$expected" "$*" "$output"
        status=1
    fi
}

export SDL_AUDIODRIVER=dummy
game=(env SDL_VIDEODRIVER=offscreen "$bin/quessel")
profile=(--profile "$scratch/profile")

fails_with --frobnicate "${game[@]}" --frobnicate
fails_with 1280x720 "${game[@]}" --size huge
fails_with "10x5 is too small: the least size is 480x270" "${game[@]}" --size 10x5
fails_with "400x300 is too small: the least size is 480x270" "${game[@]}" --size 400x300
fails_with "expected a landscape size" "${game[@]}" --size 720x1280
fails_with NoSuchKey "${game[@]}" "${profile[@]}" --set NoSuchKey=1
fails_with display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/quessel" "${profile[@]}"
fails_with "cannot write to the profile" "${game[@]}" --profile /proc/quessel
fails_with "in use by another instance" flock "$scratch/profile/lock" "${game[@]}" "${profile[@]}"

# A saved game that may be read but not changed is named as one that cannot be written.
shared=$scratch/shared
printf 'store Coins 1\nrun 1\n' | "$bin/quessel-dev" --profile "$shared" drive - >/dev/null 2>&1
if [[ $(id -u) == 0 ]]; then
    # Root may change anything, so another user meets the profile, with its folder and lock open to all.
    chmod 755 "$scratch" && chmod 777 "$shared" && chmod 666 "$shared/lock" && chmod a+r "$shared"/*
    fails_with "cannot write the saved game" runuser -u nobody -- "${game[@]}" --profile "$shared"
else
    chmod a-w "$shared/preferences.db"
    fails_with "cannot write the saved game" "${game[@]}" --profile "$shared"
fi

# An installation without its content, and then with that content damaged.
mkdir -p "$scratch/copy/bin" "$scratch/copy/share/quessel"
cp "$bin/quessel" "$scratch/copy/bin/"
cp "$bin/../share/quessel/settings.conf" "$scratch/copy/share/quessel/"
copy=(env SDL_VIDEODRIVER=offscreen "$scratch/copy/bin/quessel" "${profile[@]}")
fails_with "start scene" "${copy[@]}"
head -c 1000 "$bin/../share/quessel/resources.bundle" >"$scratch/copy/share/quessel/resources.bundle"
fails_with "start scene" "${copy[@]}"
# A damaged line of the shipped settings is named by its file and its number.
{
    head -n 5 "$bin/../share/quessel/settings.conf"
    echo "a line without its value"
    tail -n +6 "$bin/../share/quessel/settings.conf"
} >"$scratch/copy/share/quessel/settings.conf"
fails_with "share/quessel/settings.conf:6: a setting must have the form KEY=VALUE" "${copy[@]}"

fails_with "-:2: wait Nothing 1: not active" bash -c "printf 'run 1\nwait Nothing 1' | '$bin/quessel-dev' drive -"
fails_with "no such command" bash -c "echo juggle | '$bin/quessel-dev' drive -"
fails_with "cannot be run" bash -c "echo 'run 50000000' | '$bin/quessel-dev' drive -"
fails_with "-:2: moves 99: 15 moves are left" bash -c "printf 'level 1\nmoves 99' | '$bin/quessel-dev' drive -"
fails_with "-:2: piece 0,0 Nothing: it holds Block" bash -c "printf 'level 1\npiece 0,0 Nothing' | '$bin/quessel-dev' drive -"
fails_with "the board has no cell 25,3" bash -c "printf 'level 1\npiece 25,3 None' | '$bin/quessel-dev' drive -"
# A level entered straight from the login cuts off a new player's first story; the town then says so, not waits.
fails_with '-:3: map: the story start was cut off' bash -c "printf 'level 1\nsolve\nmap' | '$bin/quessel-dev' drive -"
exit $status
