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
trap 'rm -rf "$work"' EXIT
profile=$work/profile
# Content that is not shipped yet, as for the monkey; and the complaints of timers that find the clock turned back,
# since the monkey moves it on by days and each launch can only guess where it stood.
allowed=("地图场景不存在:Map2" "地图场景不存在:Map3" "该物件不存在: 83" "剩余时间出现问题" "时间错误")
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

# The monkey moves the wall clock on; each launch starts well after the last, as a player's clock would.
clock() { date -u -d "2026-03-02T09:00:00Z + $1 days" +%Y-%m-%dT%H:%M:%SZ; }

for ((kill = 1; kill <= kills; ++kill)); do
    before=()
    [[ $kill == 1 ]] && before=(--before "$root/tests/monkey/middle.steps")
    # KILLED_KEEP=DIR keeps the profile as each play found it, to replay a failure with the same options.
    [[ -n ${KILLED_KEEP:-} ]] && rm -rf "$KILLED_KEEP" && mkdir -p "$KILLED_KEEP" && cp -r "$profile" "$KILLED_KEEP/" 2>/dev/null
    (cd "$root" && exec "$bin/quessel-dev" --profile "$profile" --clock "$(clock $((kill * 60)))" --seed "$((seed * 1000 + kill))" monkey \
        --frames 100000000 "${before[@]}" \
        "${allowed[@]/#/--allow=}") >"$work/play.log" 2>&1 &
    player=$!
    # From the first frames, through the login, to the middle of play.
    sleep "$((RANDOM % 12 + 1)).$((RANDOM % 10))"
    if ! kill -0 "$player" 2>/dev/null; then
        fail "$kill" "the game ended before it was killed (--clock $(clock $((kill * 60))) --seed $((seed * 1000 + kill))): $(tail -20 "$work/play.log")"
        break
    fi
    kill -KILL "$player"
    wait "$player" 2>/dev/null

    at_kill=$(committed)
    [[ -n ${KILLED_VERBOSE:-} ]] && printf "kill %d: level %s, mission %s, coins received %s\n" "$kill" "$(value "$at_kill" StageAvailableCount)" "$(value "$at_kill" MissionProgress)" "$(value "$at_kill" Coins_Get)"
    if ! output=$(cd "$root" && "$bin/quessel-dev" --profile "$profile" --clock "$(clock $((kill * 60 + 30)))" \
        drive "$work/check.journey" 2>&1); then
        fail "$kill" "the profile did not reach the town: $output"
        break
    fi
    after=$(committed)

    [[ -n $(ls "$profile" | grep -i damaged) ]] && fail "$kill" "the store was set aside as damaged"
    for key in "${progress_keys[@]}"; do
        (($(value "$after" "$key") < $(value "$at_kill" "$key"))) &&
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
