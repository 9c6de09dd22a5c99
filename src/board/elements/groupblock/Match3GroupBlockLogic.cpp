/*
 * Switches group blocks off and, once none is left on, removes them all together. A hit goes from
 * SpecialHit through CheckClear to ReleaseAll, which runs two timed steps: a pause and the
 * vanishing show, then the release and one drop.
 */
#include "board/elements/groupblock/Match3GroupBlockLogic.h"

#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"

#include <algorithm>

namespace board {

namespace {

constexpr float PauseBeforeDisappearing = 0.5f;
constexpr float DisappearDuration = 1.2f;

} // namespace

void Match3BaseGroupBlockLogic::OnInit() {
    for (const BaseExtBlock& data : datas) {
        // A block that starts with no hit points is off already, and its view has to be told.
        if (const BlockPtr block = BlockOf(data); block && block->Hp == 0)
            block->BlockEvent("initChange");
    }
}

void Match3BaseGroupBlockLogic::SpecialHit(Position pos) {
    const int id = GetDataId(pos);
    const BlockPtr block = id < 0 ? nullptr : BlockOf(id);
    if (!block)
        return;

    if (block->Hp != 0)
        GameSound::PlaySoundNextFrame("Game_GroupBlockHit");
    block->ChangeHP(0);
    block->BlockEvent("hit");
    Runtime().ReducePlaneExtraScore(pos);
    if (CheckClear())
        ReleaseAll();
}

bool Match3BaseGroupBlockLogic::CheckClear() const {
    // A record without a block counts as off, so it cannot hold the others back.
    return std::ranges::none_of(datas, [this](const BaseExtBlock& data) {
        const BlockPtr block = BlockOf(data);
        return block && block->Hp > 0;
    });
}

void Match3BaseGroupBlockLogic::ReleaseAll() {
    // The blocks are released 0.5 + 1.2 = 1.7 seconds after the clearing hit.
    After(PauseBeforeDisappearing, [this] {
        ShowDisappearing();
        After(DisappearDuration, [this] { ReleaseGroup(); });
    });
}

void Match3BaseGroupBlockLogic::ShowDisappearing() {
    GameSound::PlaySoundNextFrame("Game_GroupBlockClear");
    for (int id = DataCount() - 1; id >= 0; --id) {
        if (const BlockPtr block = BlockOf(id))
            block->BlockEvent("disappear");
    }
}

void Match3BaseGroupBlockLogic::ReleaseGroup() {
    for (int id = DataCount() - 1; id >= 0; --id)
        Release(id);
    // One drop after the last release serves all the cells that the group leaves.
    m_logic.DropDown();
}

} // namespace board
