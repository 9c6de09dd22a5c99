#!/usr/bin/env bash
# Plays at random on one profile and kills the game with SIGKILL at a random moment, again and again. After each kill
# the profile must load and reach the town; no won level, bought mission or story gift that was committed before the
# kill may be gone; and the game may pay nothing on the way back but what a once-only mark, newly stored, accounts for.
# usage: killed.sh BIN_FOLDER [KILLS [SEED]]
set -uo pipefail
bin=$1
kills=${2:-4}
seed=${3:-1}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
# A check that is stopped takes the game that it was playing with it.
trap '[[ -n ${player:-} ]] && kill -KILL "$player" 2>/dev/null; rm -rf "$work"' EXIT
profile=$work/profile
# Content that is not shipped yet, as for the monkey.
allowed=("地图场景不存在:Map2" "地图场景不存在:Map3" "该物件不存在: 83")
RANDOM=$seed

# The committed preferences, as the next launch will find them: a copy of the store, so that opening it recovers its
# journal without touching the profile. One "key|value" line each, sorted.
committed() {
    local copy=$work/copy
    rm -rf "$copy" && mkdir "$copy"
    cp "$profile"/preferences.db* "$copy"/ 2>/dev/null || return 0
    sqlite3 "$copy/preferences.db" "SELECT key || '|' || quote(value) FROM preferences ORDER BY key"
}

value() { # STATE KEY: its value, or 0
    local found
    found=$(grep -m1 "^$2|" <<<"$1" | cut -d'|' -f2- | tr -d "'")
    echo "${found:-0}"
}

# The prologue's missions are numbered from 40001 and come before the first chapter's 1001.
order() { (($1 >= 40000)) && echo $(($1 - 40000)) || echo $(($1 + 100000)); }

# Keys that may only grow: the levels won, the mission reached, and the count of coins ever received.
progress_keys=(StageAvailableCount MissionProgress)
# What a reward that is paid once leaves behind.
mark_pattern='^(FSMAddCoin_|DailyRewardDay|DailyGetRewardToday|NeedNewVersionReward|GameWinMarkCoin|ADSLastLoginDay|MissionFinished)'

{
    printf 'allow %s\n' "${allowed[@]}"
    cat <<'EOF'
# Whatever the kill left, the game starts and the town takes input again.
allow menu.txt
wait UILogin/LoginBtn 60
tap UILogin/LoginBtn
map 120
run 2
EOF
} >"$work/check.journey"

status=0
fail() {
    printf 'after kill %d: %s\n' "$1" "$2"
    status=1
}

# The monkey moves the wall clock on by days. Each launch starts a day after the latest time that the store holds (the
# game keeps its times as seconds since 2000), as a player's clock would, so that no timer finds it turned back.
since2000=946684800
latest=$(($(date -u -d 2026-03-02T09:00:00Z +%s) - since2000 - 86400))
advance() { # sets $now
    local stored
    stored=$(sqlite3 "$work/copy/preferences.db" "SELECT max(CAST(value AS INTEGER)) FROM preferences WHERE
        (typeof(value) = 'integer' OR (typeof(value) = 'text' AND value NOT GLOB '*[^0-9]*' AND value != ''))
        AND CAST(value AS INTEGER) BETWEEN 700000000 AND 2100000000" 2>/dev/null)
    ((${stored:-0} > latest)) && latest=$stored
    latest=$((latest + 86400))
    now=$(date -u -d "@$((since2000 + latest))" +%Y-%m-%dT%H:%M:%SZ)
}

# KILLED_FROM=DIR starts from a copy of that profile in place of a half-played one.
[[ -n ${KILLED_FROM:-} ]] && cp -r "$KILLED_FROM" "$profile"

for ((kill = 1; kill <= kills; ++kill)); do
    before=()
    [[ $kill == 1 && -z ${KILLED_FROM:-} ]] && before=(--before "$root/tests/monkey/middle.steps")
    # KILLED_KEEP=DIR keeps the profile as each play found it, to replay a failure with the same options, and as the
    # kill left it.
    if [[ -n ${KILLED_KEEP:-} ]]; then
        rm -rf "$KILLED_KEEP" && mkdir -p "$KILLED_KEEP" && cp -r "$profile" "$KILLED_KEEP/" 2>/dev/null
    fi
    committed >/dev/null
    advance
    launch=(--profile "$profile" --clock "$now" --seed "$((seed * 1000 + kill))")
    (cd "$root" && exec "$bin/quessel-dev" "${launch[@]}" monkey --frames 100000000 "${before[@]}" \
        "${allowed[@]/#/--allow=}") >"$work/play.log" 2>&1 &
    player=$!
    # From the first frames, through the login, to the middle of play.
    sleep "$((RANDOM % 12 + 1)).$((RANDOM % 10))"
    if ! kill -0 "$player" 2>/dev/null; then
        player=
        fail "$kill" "the game ended before it was killed (${launch[*]:2}): $(grep -m1 'the monkey failed' "$work/play.log"
            grep -v '^  frame' "$work/play.log" | tail -5; tail -20 "$work/play.log")"
        [[ -n ${KILLED_KEEP:-} ]] && cp "$work/play.log" "$KILLED_KEEP/"
        break
    fi
    kill -KILL "$player"
    wait "$player" 2>/dev/null
    player=

    at_kill=$(committed)
    [[ -n ${KILLED_KEEP:-} ]] && cp -r "$profile" "$KILLED_KEEP/at-kill"
    if [[ -n ${KILLED_VERBOSE:-} ]]; then
        printf 'kill %d at %s: level %s, mission %s, coins received %s\n' "$kill" "$now" \
            "$(value "$at_kill" StageAvailableCount)" "$(value "$at_kill" MissionProgress)" "$(value "$at_kill" Coins_Get)"
    fi
    advance
    if ! output=$(cd "$root" && "$bin/quessel-dev" --profile "$profile" --clock "$now" \
        drive "$work/check.journey" 2>&1); then
        fail "$kill" "the profile did not reach the town: $output"
        break
    fi
    after=$(committed)

    [[ -n $(ls "$profile" | grep -i damaged) ]] && fail "$kill" "the store was set aside as damaged"
    for key in "${progress_keys[@]}"; do
        (($(order "$(value "$after" "$key")") < $(order "$(value "$at_kill" "$key")"))) &&
            fail "$kill" "$key fell from $(value "$at_kill" "$key") to $(value "$after" "$key")"
    done
    # A mark once stored stays, and a bought mission stays bought.
    while IFS= read -r line; do
        grep -qxF "$line" <<<"$after" || grep -q "^${line%%|*}|" <<<"$after" ||
            fail "$kill" "the mark ${line%%|*} was lost"
    done < <(grep -E "$mark_pattern" <<<"$at_kill" | grep -v '^GameWinMarkCoin|' | grep -v '^NeedNewVersionReward|')
    paid=$(($(value "$after" Coins_Get) - $(value "$at_kill" Coins_Get)))
    if ((paid > 0)) && [[ $(grep -E "$mark_pattern" <<<"$at_kill") == $(grep -E "$mark_pattern" <<<"$after") ]]; then
        fail "$kill" "$paid coins were paid again on the way back, with no once-only mark to show for it"
    fi
done
exit $status
