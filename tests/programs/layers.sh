#!/usr/bin/env bash
# The layering check passes this checkout, and fails small trees that break the order of the features.
# usage: layers.sh BIN_FOLDER
set -uo pipefail
check=$(cd "$(dirname "$0")/../../scripts" && pwd)/check-layers
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

if ! "$check" >"$scratch/tree.log" 2>&1; then
    cat "$scratch/tree.log"
    echo "the checkout breaks its own layers"
    status=1
fi

# Makes a tree in which each "FILE=>HEADER" argument is a file that includes that header. A HEADER that starts with a
# space or "#" is the include line itself, as written.
tree() {
    local root=$scratch/$1 pair line
    shift
    rm -rf "$root"
    for pair in "$@"; do
        mkdir -p "$root/$(dirname "${pair%%=>*}")"
        line=${pair##*=>}
        [[ $line == [\ \#]* ]] || line="#include \"$line\""
        echo "$line" >>"$root/${pair%%=>*}"
    done
    echo "$root"
}

# expect NAME pass|fail FILE=>HEADER...
expect() {
    local name=$1 want=$2 root got=pass
    shift 2
    root=$(tree "$name" "$@")
    "$check" "$root" >"$scratch/$name.log" 2>&1 || got=fail
    if [[ $got != "$want" ]]; then
        cat "$scratch/$name.log"
        echo "$name: the check should $want, and did $got"
        status=1
    fi
}

expect downward pass 'live/Offer.cpp=>cloud/CloudStore.h' 'app/Wiring.cpp=>live/Offer.h' 'level/Board.cpp=>ui/UI.h'
expect upward fail 'cloud/CloudStore.cpp=>live/Offer.h'
expect upward-in-brackets fail 'cloud/CloudStore.cpp=>#include <live/Offer.h>'
expect upward-indented fail 'cloud/CloudStore.cpp=>#if 1' 'cloud/CloudStore.cpp=>  #  include  "live/Offer.h"'
expect system-headers pass 'cloud/CloudStore.cpp=>#include <map>' 'cloud/CloudStore.cpp=>#include <fmt/format.h>'
expect into-app fail 'level/Board.cpp=>app/HudManager.h'
expect both-ways fail 'story/Story.cpp=>missions/Mission.h' 'missions/Mission.cpp=>story/Story.h'
expect named-pair pass 'levelui/Win.cpp=>level/Board.h' 'level/Board.cpp=>levelui/Win.h'
expect named-pair-only fail 'levelui/Win.cpp=>devtools/Panel.h'
expect edit-mode-drives-the-editor pass 'level/editing/Edit.cpp=>devtools/Panel.h' 'level/GameLogic.cpp=>devtools/Panel.h' 'devtools/Panel.cpp=>level/Board.h'
expect editor-only-from-the-edit-mode fail 'level/Board.cpp=>devtools/Panel.h'
expect lower-layer-up fail 'ui/Window.cpp=>live/Offer.h'
expect lower-layer-up-in-brackets fail 'core/Store.h=>#include <ui/UI.h>'
expect service-from-a-feature fail 'live/Offer.cpp=>services/ads/Ads.h'
expect service-from-the-wiring pass 'app/Wiring.cpp=>services/ads/Ads.h'
expect unknown-folder fail 'extras/Thing.cpp=>core/Util.h'
exit $status
