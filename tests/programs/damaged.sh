#!/usr/bin/env bash
# A half-played profile meets a damaged store, a full disk, a damaged bundle and a dead server. The game names each in
# a clear line, still reaches the town, and destroys none of the progress that was saved.
# usage: damaged.sh BIN_FOLDER
set -uo pipefail
bin=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
mounted=
cleanup() {
    [[ -n $mounted ]] && umount "$mounted"
    rm -rf "$work"
}
trap cleanup EXIT
status=0
fail() {
    printf '%s: %s\n' "$1" "$2"
    status=1
}

# NAME LINES...: a journey of those lines that then goes through the login to the town; prints its file.
journey() {
    local file=$work/$1.journey
    shift
    {
        printf '%s\n' "$@"
        printf '%s\n' "allow menu.txt" "wait UILogin/LoginBtn 60" "tap UILogin/LoginBtn" "map 120" "run 2"
    } >"$file"
    echo "$file"
}

# BIN_FOLDER PROFILE JOURNEY [OPTIONS...]: plays it, with what it said in $output.
drive() {
    local folder=$1 profile=$2 file=$3
    shift 3
    output=$(cd "$root" && "$folder/quessel-dev" --profile "$profile" "$@" drive "$file" 2>&1)
}

# BIN_FOLDER PROFILE TEXT: the game itself, for a few seconds, must print a line with the text.
says() {
    local said
    said=$(timeout 8 env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$1/quessel" --profile "$2" 2>&1)
    grep -q -- "$3" <<<"$said"
}

saved=$work/saved
if ! drive "$bin" "$saved" "$(journey setup 'store NewPlayerFinished 1' 'store StageAvailableCount 21' \
    'store MissionProgress 1002' 'store StarAvailableCount 6' 'store ParrotName "Pip"')"; then
    echo "the half-played profile could not be made: $output"
    exit 1
fi
kept=$(journey kept 'expect StageAvailableCount 21' 'expect MissionProgress 1002')

# Pages of the store overwritten: it is set aside whole, and a new game begins.
profile=$work/store
cp -r "$saved" "$profile"
dd if=/dev/urandom of="$profile/preferences.db" bs=1024 seek=1 count=8 conv=notrunc status=none
cp "$profile/preferences.db" "$work/damaged.db"
if ! says "$bin" "$profile" "the saved game is damaged .* it is kept as .*preferences.db.damaged-1 and a new one begins"; then
    fail "a damaged store" "the game did not say so"
elif ! cmp -s "$work/damaged.db" "$profile/preferences.db.damaged-1"; then
    fail "a damaged store" "the damaged store was not kept as it was"
elif ! drive "$bin" "$profile" "$(journey store)"; then
    fail "a damaged store" "the game did not go on to the town: $output"
fi

# No room left on the disk: play goes on, saving is tried again, and once there is room again nothing was lost.
profile=$work/full/profile
mkdir -p "$work/full"
if mount -t tmpfs -o size=8m tmpfs "$work/full" 2>/dev/null; then
    mounted=$work/full
    cp -r "$saved" "$profile"
    dd if=/dev/zero of="$work/full/filler" bs=64k status=none 2>/dev/null
    # The local backend keeps its own data in the profile, and cannot start without room for it.
    full=$(journey full 'allow cannot save the game' 'allow backend.db' 'store Coins 4321')
    if ! says "$bin" "$profile" "cannot save the game .* is the disk full"; then
        fail "a full disk" "the game did not say so"
    elif ! drive "$bin" "$profile" "$full"; then
        fail "a full disk" "the game did not go on to the town: $output"
    fi
    rm "$work/full/filler"
    drive "$bin" "$profile" "$kept" || fail "a full disk" "the progress did not survive it: $output"
else
    echo "a full disk: skipped, as no small disk can be mounted here"
fi

# A bundle of the installation cut short: it is named, fetched afresh from the server, and play goes on.
package=$work/package
mkdir -p "$package/bin"
cp "$bin/quessel" "$bin/quessel-dev" "$package/bin/"
cp -al "$bin/../share" "$package/share"
bundle=$package/share/quessel/loadable_part0/loadable_hud
head -c 20000 "$bundle" >"$work/cut" && rm "$bundle" && mv "$work/cut" "$bundle"
profile=$work/bundle
cp -r "$saved" "$profile"
if ! says "$package/bin" "$profile" "local load error loadable_part0/loadable_hud"; then
    fail "a damaged bundle" "the game did not say so"
elif ! drive "$package/bin" "$profile" "$(journey bundle 'allow local load error' 'expect StageAvailableCount 21')"; then
    fail "a damaged bundle" "the game did not go on to the town: $output"
fi

# Noise inside a bundle of the installation, its size unchanged: found when the bundle is opened, not when a picture
# of it is first drawn, and fetched afresh, so that a level's board shows.
noisy=$work/noisy
mkdir -p "$noisy/bin"
cp "$bin/quessel" "$bin/quessel-dev" "$noisy/bin/"
cp -al "$bin/../share" "$noisy/share"
bundle=$noisy/share/quessel/loadable_part0/loadable_board
cp "$bundle" "$work/board" && rm "$bundle" && mv "$work/board" "$bundle"
dd if=/dev/urandom of="$bundle" bs=1024 seek=1024 count=64 conv=notrunc status=none
profile=$work/noise
cp -r "$saved" "$profile"
if ! says "$noisy/bin" "$profile" "local load error loadable_part0/loadable_board"; then
    fail "noise in a bundle" "the game did not say so"
elif ! drive "$noisy/bin" "$profile" "$(journey noise 'allow local load error' 'expect StageAvailableCount 21')" ||
    ! drive "$noisy/bin" "$profile" <(printf '%s\n' 'allow local load error' 'allow menu.txt' 'level 3' 'solve'); then
    fail "noise in a bundle" "the game did not play on: $output"
fi

# No server at all: the game plays on what it has, and keeps it.
profile=$work/offline
cp -r "$saved" "$profile"
if ! drive "$bin" "$profile" "$kept" --server http://127.0.0.1:9; then
    fail "a dead server" "the game did not go on to the town: $output"
else
    drive "$bin" "$profile" "$kept" || fail "a dead server" "the progress did not survive it: $output"
fi
exit $status
