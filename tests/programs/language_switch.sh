#!/usr/bin/env bash
# A language chosen in Settings reaches every text on screen at once: the town with its HUD, and the settings window
# opened again, read the same as after a fresh start in that language (running clocks aside).
# usage: language_switch.sh BIN_FOLDER
set -uo pipefail
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# The labels of the active objects, by path, leaving out those that show only a time.
labels() {
    awk '{
        match($0, /^ */); depth = RLENGTH / 2; name = substr($0, RLENGTH + 1); sub(/ ".*$/, "", name)
        path[depth] = name
        if (index($0, "\"")) {
            text = $0; sub(/^[^"]*"/, "", text); sub(/"$/, "", text)
            if (text ~ /^[0-9:dh]*$/) next
            p = path[0]; for (i = 1; i <= depth; i++) p = p "/" path[i]
            print p " = " text
        }
    }'
}

# What is read of the town with its HUD and of the settings window, once after the switch and once after a relaunch.
read_screens='run 2
tree
tap UIHud/SettingBtn
wait UISetting/ChangeLanguageBtn
run 1
tree UISetting'

for language in German Arabic; do
    # A player well into the campaign, so that the HUD shows its side buttons.
    cat >"$work/$language.journey" <<JOURNEY
store StageBackup 100
store NewPlayerFinished 1
store FtueType_1 99999
store FtueType_2 99999
store FtueType_3 99999
allow 还未装载
map 120
tap UIHud/SettingBtn
wait UISetting/ChangeLanguageBtn
tap UISetting/ChangeLanguageBtn
wait UIChangeLanguage/${language}Btn
run 1
tap UIChangeLanguage/${language}Btn
gone UIChangeLanguage
$read_screens
relaunch
map 120
$read_screens
JOURNEY
    if ! "$bin/quessel-dev" drive "$work/$language.journey" >"$work/$language.out" 2>"$work/$language.err"; then
        printf 'the %s journey failed:\n' "$language"
        cat "$work/$language.err"
        status=1
        continue
    fi
    # The trees before the relaunch, then after it: each begins with the same first root.
    first=$(head -1 "$work/$language.out")
    awk -v first="$first" -v dir="$work/$language" \
        '$0 == first { n++ } { print > (dir "." (n <= 1 ? "live" : "fresh")) }' "$work/$language.out"
    labels <"$work/$language.live" >"$work/$language.live.labels"
    labels <"$work/$language.fresh" >"$work/$language.fresh.labels"
    if ! grep -q . "$work/$language.fresh.labels"; then
        printf 'no label was read after a fresh start in %s\n' "$language"
        status=1
    elif ! diff "$work/$language.live.labels" "$work/$language.fresh.labels" >"$work/$language.diff"; then
        printf 'after choosing %s in Settings (<) the screen reads otherwise than after a fresh start (>):\n' \
            "$language"
        cat "$work/$language.diff"
        status=1
    fi
done
exit $status
