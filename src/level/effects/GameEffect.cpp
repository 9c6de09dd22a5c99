/*
 * Scans the starting board once and fills the effect manager's pools with the kinds of effect that
 * board can set off. InitRes runs the scan, then turns its flags and counts into AddBuffer calls,
 * whose last number is how many idle copies the pool should hold. AddBuffer tops a pool up to that
 * number rather than adding to it, so asking twice for the same effect leaves the larger request,
 * not the sum. The plane templates are the exception: this object keeps them itself and loads each
 * on its first request.
 */
#include "level/effects/GameEffect.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "engine/util/Numbers.h"
#include "level/board_play/Match3Game.h"
#include "level/effects/Match3EffectManager.h"
#include "level/flights/FlyEffectManager.h"

namespace level {

using board::EMatch3Effect;
using board::TBlockColor;
using E = EMatch3Effect;

namespace {

// What the starting board holds, as far as its effects go.
struct Survey {
    bool nut = false;
    // Indexed by the cage kind itself, 1 or 2, so slot 0 stays unused.
    std::array<int, 3> cages{};
    std::array<bool, 3> movingCages{};
    // Indexed from 0, so the factory of colour 1 is slot 0.
    std::array<bool, board::PlainColorCount> factories{};
    bool matchBomb = false;
    bool matchBombCollect = false;
    bool chips = false;
    bool step = false;
    bool planeBless = false;
    bool planeAngle = false;
    bool strawberry = false;
    std::array<int, 4> bombs{};
    bool jelly1 = false;
    bool jelly2 = false;
};

// Both grids are read over a fixed 20 by 20 square, so both must accept every x and y from 0 to
// 19. Without runtime data the two jelly flags stay false.
Survey SurveyOf(const board::Grid<board::BlockPtr>& blocks, const board::StageDataRuntime* runtime) {
    Survey survey;
    constexpr int Cells = 20;
    for (int x = 0; x < Cells; ++x) {
        for (int y = 0; y < Cells; ++y) {
            if (runtime) {
                // The ice is read before the check for an empty cell, so ice with no block on it
                // still counts.
                const int ice = runtime->iceMap(x, y);
                survey.jelly1 = survey.jelly1 || ice == 1;
                survey.jelly2 = survey.jelly2 || ice == 2;
            }
            const board::BlockPtr& block = blocks(x, y);
            if (!block)
                continue;
            const TBlockColor color = block->color;
            survey.nut = survey.nut || block->IsNut();
            if (block->cage == board::TCage::Cage1)
                ++survey.cages[1];
            else if (block->cage == board::TCage::Cage2)
                ++survey.cages[2];
            // Other values are passed over, so the index stays within the three slots.
            if (block->cageMove == 1 || block->cageMove == 2)
                survey.movingCages.at(static_cast<size_t>(block->cageMove)) = true;
            // The distance from PlaneFactory1 gives the slot. This relies on the factory colours
            // following each other in the enum in the order of the plain colours; at() throws if
            // one falls outside.
            if (block->IsPlaneFactory())
                survey.factories.at(static_cast<size_t>(color) - static_cast<size_t>(TBlockColor::PlaneFactory1)) =
                    true;
            survey.matchBomb = survey.matchBomb || color == TBlockColor::MatchBomb;
            survey.matchBombCollect = survey.matchBombCollect || color == TBlockColor::MatchBombCollect;
            survey.chips = survey.chips || color == TBlockColor::Chips;
            survey.step = survey.step || color == TBlockColor::Step;
            survey.planeBless = survey.planeBless || color == TBlockColor::PlaneBless;
            survey.planeAngle = survey.planeAngle || color == TBlockColor::PlaneAngle;
            survey.strawberry = survey.strawberry || color == TBlockColor::Strawberry;
            if (block->IsBomb())
                ++survey.bombs.at(static_cast<size_t>(color) - static_cast<size_t>(TBlockColor::Bomb1));
        }
    }
    return survey;
}

// Few of a kind on the board need few blasts at once; many share the smaller blast.
void BufferBombs(Match3EffectManager& effects, const std::array<int, 4>& bombs) {
    // No bomb of the first kind still gives 2 copies, one gives 3, and two or more give 4.
    effects.AddBuffer(E::Bomb, 1, bombs[0] <= 1 ? bombs[0] + 2 : 4);
    if (bombs[1] <= 1)
        effects.AddBuffer(E::Bomb, 2, bombs[1] + 1);
    else
        effects.AddBuffer(E::Bomb, 1, 2);
    if (bombs[2] <= 1)
        effects.AddBuffer(E::Bomb, 3, bombs[2] + 1);
    else
        effects.AddBuffer(E::Bomb, 1, 2);
    // This matters when the third kind has two or more on the board, because that branch asks for
    // no copies with suffix 3. With none or one of them, at least one copy is already there.
    if (bombs[3] >= 1)
        effects.AddBuffer(E::Bomb, 3, 1);
}

} // namespace

void GameEffect::InitRes(Match3EffectManager& effects, const board::Grid<board::BlockPtr>& blocks,
                         const board::StageData& stage) {
    // Colours count from 1, and the colour is the suffix of the effect's name.
    for (int k = 1; k <= stage.ColorCount; ++k)
        effects.AddBuffer(E::EatEffectColor, k, 7);
    effects.AddBuffer(E::AddSpecialEffect, 5);
    if (core::GlobalVars::Instance().CurStageNum > 2)
        effects.AddBuffer(E::ResortIn, 15);
    effects.AddBuffer(E::EatAColorImpactEffect, 2);
    effects.AddBuffer(E::EatAColor, 1);
    effects.AddBuffer(E::EatAColorBlock, 12);

    // The runtime data may be null here; the survey then leaves out the ice.
    const Survey survey = SurveyOf(blocks, m_logic.runtimeStageData.get());
    BufferBombs(effects, survey.bombs);
    if (survey.step)
        effects.AddBuffer(E::StepEffect, 2);
    // More than ten cages get the larger buffer: 11 of a kind ask for 5 copies, 10 ask for 2, and
    // none ask for nothing.
    for (int kind = 1; kind <= 2; ++kind) {
        const int caged = survey.cages.at(static_cast<size_t>(kind));
        if (caged > 10)
            effects.AddBuffer(E::CageEffect, kind, 5);
        else if (caged > 0)
            effects.AddBuffer(E::CageEffect, kind, 2);
        if (survey.movingCages.at(static_cast<size_t>(kind)))
            effects.AddBuffer(E::BeeEffect, kind, 2);
    }
    for (int color = 1; color <= board::PlainColorCount; ++color) {
        // A PlaneBless block makes every plain colour count as needed, even one without a factory
        // on the board.
        if (!survey.planeBless && !survey.factories.at(static_cast<size_t>(color - 1)))
            continue;
        // Called only to fill the colour's slot, so that the first plane to fly finds its template
        // loaded; the result is not needed here.
        GetPlaneFactoryFlyPrefab(color);
        effects.AddBuffer(E::PlaneFactoryHitEffect, color, 2);
        // The name carries no colour, so however many colours pass through, the pool is topped up
        // to a single copy.
        effects.AddBuffer(E::PlaneFactoryChangePlaneEffect, 1);
    }
    if (survey.planeBless) {
        for (int variant = 1; variant <= 3; ++variant)
            effects.AddBuffer(E::PlaneBlessEffect, variant, 2);
        effects.AddBuffer(E::PlaneFactoryTargetEffect, 2);
        effects.AddBuffer(E::PlaneBlessAddPlaneEffect, 2);
    }
    if (survey.strawberry)
        effects.AddBuffer(E::StrawberryEffect, 2);
    if (survey.planeAngle) {
        effects.AddBuffer(E::PlaneAngleEffect, 2, 2);
        effects.AddBuffer(E::PlaneAngleEffect, 3, 2);
        effects.AddBuffer(E::PlaneAngleChangePlaneEffect, 5);
    }
    if (survey.nut) {
        effects.AddBuffer(E::EatNutEffect, 1, 3);
        effects.AddBuffer(E::EatNutEffect, 2, 3);
    }
    if (survey.chips)
        effects.AddBuffer(E::FX_BlockChips_Effect, 3);
    if (survey.matchBomb)
        effects.AddBuffer(E::BlockMatchBombEffect, 3);
    if (survey.matchBombCollect)
        effects.AddBuffer(E::BlockMatchBombCollectEffect, 3);
    if (survey.jelly1)
        effects.AddBuffer(E::JellyEffect, 1, 5);
    if (survey.jelly2)
        effects.AddBuffer(E::JellyEffect, 2, 5);
    // The growing ice is looked up in the global current stage, which may be null, while the
    // checks below read the `stage` argument.
    const std::shared_ptr<board::StageData>& current = core::GlobalVars::Instance().CurStageData;
    if (current && !current->SelfGrowIce.empty()) {
        effects.AddBuffer(E::SelfGrowIceEffect, 5);
        effects.AddBuffer(E::SelfGrowIceGrowEffect, 1);
    }
    effects.AddBuffer(E::BombPlane, 5);
    effects.AddBuffer(E::EatEffect, 5);
    if (!stage.Statue.empty())
        effects.AddBuffer(E::StatueEffect, 5);
    if (!stage.VerticalCover.empty()) {
        effects.AddBuffer(E::VerticalCoverHit, 5);
        effects.AddBuffer(E::VerticalCoverDrop, 1);
        effects.AddBuffer(E::VerticalCoverDropTop, 1);
    }
}

// Colour 1 uses slot 0 and the name ending in 1. The range check comes first because the slot is
// found by subtracting one. A slot that is still null after a load is asked for again on the next
// call.
std::shared_ptr<engine::Template> GameEffect::GetPlaneFactoryFlyPrefab(int color) {
    if (color < 1 || color > board::PlainColorCount) {
        core::Debug::LogError("Can not get PlaneFactoryFlyPrefab ,because color is out of range.");
        return nullptr;
    }
    std::shared_ptr<engine::Template>& slot = planeFactoryFlyPrefab.at(static_cast<size_t>(color - 1));
    if (!slot)
        slot = content::GameBundleManager::GetGameObject("Match3Effect_PlaneFactoryFlyEffect" + engine::ToText(color));
    return slot;
}

// Ends the flights only if their manager exists. The plane templates stay loaded.
void GameEffect::Clear() {
    if (FlyEffectManager* flights = FlyEffectManager::Find())
        flights->ClearData();
}

} // namespace level
