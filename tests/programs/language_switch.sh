#!/usr/bin/env bash
# A language chosen in Settings reaches every text on screen at once: the town with its HUD, and the settings window
# opened again, read the same as after a fresh start in that language (running clocks aside), and stand where they do
# after one, mirrored or not as the language reads.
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

# Where some of them stand, a line each: "PATH X,Y".
places() {
    grep -E '^[^ ]+ -?[0-9]+,-?[0-9]+$'
}

# What is read of the town with its HUD and of the settings window, and where some of it stands, once after the
# switch and once after a relaunch.
read_screens='run 2
tree
where UIHud/SettingBtn
where UIHud/PlayBtn
tap UIHud/SettingBtn
wait UISetting/ChangeLanguageBtn
run 1
tree UISetting
where UISetting/CloseBtn
where UISetting/ChangeLanguageBtn'

# From English to German and to Arabic, and back from Arabic, whose screen reads from the right.
for pair in English:German English:Arabic Arabic:German; do
    from=${pair%%:*}
    language=${pair#*:}
    run=$from-$language
    start=''
    [[ $from == Arabic ]] && start='store CurLanguage 1'
    # A player well into the campaign, so that the HUD shows its side buttons.
    cat >"$work/$run.journey" <<JOURNEY
$start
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
    if ! "$bin/quessel-dev" drive "$work/$run.journey" >"$work/$run.out" 2>"$work/$run.err"; then
        printf 'the %s journey failed:\n' "$run"
        cat "$work/$run.err"
        status=1
        continue
    fi
    # The trees before the relaunch, then after it: each begins with the same first root.
    first=$(head -1 "$work/$run.out")
    awk -v first="$first" -v dir="$work/$run" \
        '$0 == first { n++ } { print > (dir "." (n <= 1 ? "live" : "fresh")) }' "$work/$run.out"
    labels <"$work/$run.live" >"$work/$run.live.labels"
    labels <"$work/$run.fresh" >"$work/$run.fresh.labels"
    places <"$work/$run.live" >>"$work/$run.live.labels"
    places <"$work/$run.fresh" >>"$work/$run.fresh.labels"
    if ! grep -q . "$work/$run.fresh.labels"; then
        printf 'no label was read after a fresh start in %s\n' "$language"
        status=1
    elif ! diff "$work/$run.live.labels" "$work/$run.fresh.labels" >"$work/$run.diff"; then
        printf 'after choosing %s in Settings, in %s, (<) the screen reads otherwise than after a fresh start (>):\n' \
            "$language" "$from"
        cat "$work/$run.diff"
        status=1
    fi
done

# Arabic reads from the right, so its screen is laid out as a mirror: the settings button, at the top right in German,
# stands at the top left.
setting_x() {
    sed -n 's|^UIHud/SettingBtn \(-\?[0-9]*\),.*|\1|p' "$work/$1.fresh" | head -1
}
german=$(setting_x English-German)
arabic=$(setting_x English-Arabic)
if [[ -z $german || -z $arabic ]] || ((arabic >= german)); then
    printf 'the settings button stands at x %s in German and %s in Arabic: it should stand further left in Arabic\n' \
        "${german:-nowhere}" "${arabic:-nowhere}"
    status=1
fi
exit $status
