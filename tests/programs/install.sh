#!/usr/bin/env bash
# `cmake --install` gives a game that starts from any folder, with its desktop entry and icon. usage: install.sh BIN_FOLDER
set -uo pipefail
bin=$1
scratch=$(mktemp -d)
trap 'if [ -n "${game:-}" ]; then kill "$game" 2>/dev/null; fi; rm -rf "$scratch"' EXIT

if ! cmake --install "$bin/.." --prefix "$scratch/prefix" >"$scratch/install.log" 2>&1; then
    echo "the install failed:"
    cat "$scratch/install.log"
    exit 1
fi
for file in bin/quessel share/quessel/resources.bundle share/quessel/settings.conf share/applications/quessel.desktop \
    share/icons/hicolor/scalable/apps/quessel.svg; do
    [[ -e $scratch/prefix/$file ]] || { echo "the install lacks $file"; exit 1; }
done

# Started from a folder of its own, it must still be running after a few seconds.
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$scratch/prefix/bin/quessel" --profile "$scratch/profile" \
    --offline >"$scratch/game.log" 2>&1 &
game=$!
sleep 5
if ! kill -0 "$game" 2>/dev/null; then
    echo "the installed game stopped at once:"
    cat "$scratch/game.log"
    exit 1
fi
