#!/usr/bin/env bash
# The game in a real window: it draws the login screen, a click on Play is heard, and the screen changes.
# usage: window.sh BIN_FOLDER
set -euo pipefail
bin=$1
scratch=$(mktemp -d)
cleanup() {
    [[ -n ${game:-} ]] && kill "$game" 2>/dev/null
    [[ -n ${server:-} ]] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# A display of our own, so that the test never touches the user's. The server picks a free number and says which;
# on a busy machine it can take several seconds to come up. Without -noreset the server starts over each time its
# last client leaves, and a connection made during that turns away: the probe below was such a client.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 300); do
    [[ -s $scratch/display ]] && break
    sleep 0.1
done
[[ -s $scratch/display ]] || { echo "the virtual display did not start"; cat "$scratch/xvfb.log"; exit 1; }
# The number ends with a newline, which may come in a write of its own.
for _ in $(seq 50); do
    [[ $(tail -c 1 "$scratch/display" | od -An -c) == *'\n'* ]] && break
    sleep 0.1
done
export DISPLAY=:$(head -1 "$scratch/display")
reached=0
for _ in $(seq 300); do
    xdpyinfo >/dev/null 2>&1 && reached=1 && break
    sleep 0.1
done
((reached)) || { echo "the virtual display $DISPLAY cannot be reached"; cat "$scratch/xvfb.log"; exit 1; }

SDL_AUDIODRIVER=dummy "$bin/quessel" --profile "$scratch/profile" --size 1280x720 >"$scratch/game.log" 2>&1 &
game=$!

window=
for _ in $(seq 100); do
    window=$(xdotool search --pid "$game" 2>/dev/null | head -1) && [[ -n $window ]] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
done
[[ -n $window ]] || { echo "the game opened no window"; cat "$scratch/game.log" "$scratch/xvfb.log"; exit 1; }

# The colour of one pixel of the screen, as R G B.
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 2p | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}

# The green Play button stands in the lower middle of the login screen.
green=0
for _ in $(seq 60); do
    read -r r g b < <(pixel 560 548)
    if ((g > 150 && g > r + 40 && g > b + 40)); then
        green=1
        break
    fi
    sleep 0.5
done
((green)) || { echo "the login screen was not drawn: the pixel under Play is $r $g $b"; exit 1; }
import -window root "$scratch/before.png"

xdotool mousemove --window "$window" 640 548 click 1
changed=0
for _ in $(seq 60); do
    sleep 0.5
    import -window root "$scratch/after.png"
    difference=$(compare -metric AE "$scratch/before.png" "$scratch/after.png" null: 2>&1 || true)
    if ((${difference%%.*} > 20000)); then
        changed=1
        break
    fi
done
((changed)) || { echo "the screen did not change after a click on Play"; exit 1; }
kill -0 "$game" || { echo "the game ended after the click"; cat "$scratch/game.log"; exit 1; }
echo "the window drew the login screen and took the click"

# A second launch on the same profile says why it cannot start in a box on the desktop as well as on the terminal,
# and ends once the box is dismissed.
SDL_AUDIODRIVER=dummy "$bin/quessel" --profile "$scratch/profile" >"$scratch/second.log" 2>&1 &
second=$!
box=
for _ in $(seq 100); do
    # The box names itself in UTF-8 only, which xdotool's search does not read.
    for id in $(xwininfo -root -tree | awk '$2 == "\"Quessel\":" { print $1 }'); do
        (($(printf '%d' "$id") != window)) && box=$id
    done
    [[ -n $box ]] && break
    sleep 0.2
done
[[ -n $box ]] || { echo "a second launch showed no message box"; cat "$scratch/second.log"; kill "$second"; exit 1; }
xdotool key --window "$box" Return 2>/dev/null
for _ in $(seq 50); do
    kill -0 "$second" 2>/dev/null || break
    sleep 0.2
done
if kill -0 "$second" 2>/dev/null; then
    echo "the second launch did not end when its box was dismissed"
    kill "$second"
    exit 1
fi
wait "$second" && { echo "the second launch reported success"; exit 1; }
grep -q "in use by another instance" "$scratch/second.log" || { echo "no reason on the terminal:"; cat "$scratch/second.log"; exit 1; }
echo "a second launch told why in a box"
