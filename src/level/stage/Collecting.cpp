/*
 * Counts collected pieces against the level's targets and flies them to their widgets. AddCollect
 * offers a piece to the board's elements first; if none takes it, the target's remaining count
 * falls at once and CollectAnim starts the flight. OnCollectFinished runs when the flight lands,
 * refreshes the widget and may check for the end of the stage. m_flyingAnimCount links the two, up
 * by one at the start and down by one at the landing. The growing kinds go the other way and raise
 * their targets.
 */
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/bottle/Match3BottleLogic.h"
#include "board/elements/conveyor/Match3TransporterLogic.h"
#include "board/elements/flowercollector/Match3FlowerCollectorLogic.h"
#include "board/elements/foldingpaper/Match3FoldingPaperLogic.h"
#include "board/elements/treasurebox/Match3TreasureBoxLogic.h"
#include "board/families/Families.h"
#include "board/model/GameSound.h"
#include "board/targeting/GamePlane.h"
#include "core/GlobalVars.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "level/flights/Match3CollectEffect.h"
#include "level/layers/Match3IceLayer.h"
#include "level/layers/Match3PuzzleLayer.h"
#include "level/layers/Match3TableClothLayer.h"
#include "level/layers/Match3UnderIceLayer.h"
#include "level/scene/BlockAreaGame.h"
#include "level/stage/Match3GameMain.h"
#include "levelui/ingame/UIGameHead.h"

namespace level {

using namespace engine;
using board::TBlockColor;
using board::TGameFlow;

namespace {

// Relies on the order of the enum: both ends count, and so does a state later inserted between
// them.
bool InEndFlows(TGameFlow flow) {
    return flow >= TGameFlow::EGameState_SugarCrushAnim && flow <= TGameFlow::EGameState_EndStepBomb;
}

// The sound that a collected piece makes as it flies, by the kind it counts as; null for none.
const char* CollectSound(TBlockColor kind) {
    // The pointer leads to the entry's own characters, not to a copy. An empty name becomes null,
    // so the caller needs one test for both an unknown kind and a silent one.
    const board::ElementKinds* member = board::MemberOf(kind);
    return member && !member->flightSound.empty() ? member->flightSound.data() : nullptr;
}

// The kinds that fly straight to the top bar; the others take the plain flight.
bool FliesToUI(TBlockColor kind) {
    return board::HasTrait(kind, board::Trait::FliesToTopBar);
}

} // namespace

// flyColor is what the elements are offered and what the flight shows; collectColor picks the
// target, the sound and the style of flight. The result is true only if a target was lowered.
bool Match3GameMain::AddCollect(int x, int y, TBlockColor flyColor, TBlockColor collectColor) {
    if (InEndFlows(GetGameFlow()))
        return false;
    // A piece that an element takes is used up there and does not count for a target as well.
    if (OfferToElements(x, y, flyColor))
        return false;
    const int collectIndex = GetCollectIndex(collectColor);
    if (collectIndex < 0)
        return false;
    int& remaining = runtimeStageData->restCollectTarget.at(static_cast<size_t>(collectIndex));
    // The count falls before the flight lands. With 3 left and two pieces collected together it is
    // 1 at once, and both landings then report 1 to the widget.
    --remaining;
    // Tests for exactly zero, so the planes' target is reset on the step from 1 to 0 and not on a
    // further fall.
    if (remaining == 0 && m_gamePlane)
        m_gamePlane->ResetCollectTarget();
    CollectAnim(x, y, collectIndex, flyColor, collectColor);
    return true;
}

// The order of the calls is a priority: the first element to accept ends the search. Without the
// effect object none is asked, as each needs it for its flight.
bool Match3GameMain::OfferToElements(int x, int y, TBlockColor color) {
    if (!m_collectEffect)
        return false;
    if (m_tableClothLayer && m_tableClothLayer->AddCollect(*this, *m_collectEffect, x, y, color))
        return true;
    if (m_puzzleLayer && m_puzzleLayer->AddCollect(*this, *m_collectEffect, x, y, color))
        return true;
    board::CollectFlights& flights = static_cast<board::CollectFlights&>(*m_collectEffect);
    return (m_bottleLogic && m_bottleLogic->AddCollect(flights, x, y, color)) ||
           (m_flowerCollector && m_flowerCollector->AddCollect(flights, x, y, color)) ||
           (m_treasureBox && m_treasureBox->AddCollect(flights, x, y, color)) ||
           (m_foldingPaper && m_foldingPaper->AddCollect(flights, x, y, color));
}

void Match3GameMain::CollectAnim(int x, int y, int collectIndex, TBlockColor flyColor, TBlockColor collectColor) {
    // Both ways out of this method lead to OnCollectFinished, which takes this one off again, so
    // the raise has to come before the branch.
    ++m_flyingAnimCount;
    if (const char* sound = CollectSound(collectColor))
        board::GameSound::PlaySoundNextFrame(sound);

    const engine::NodeHandle anchor = CollectAnchor(collectIndex);
    if (!m_collectEffect || !anchor) {
        // Without its flight the piece arrives in the next frame, so the count still falls once.
        timer3.AddDelayFunc(1e-4f, Bind([this, collectIndex] { OnCollectFinished(collectIndex); }));
        return;
    }
    auto landed = Bind([this](int index) { OnCollectFinished(index); });
    const engine::Vec3 start = Geometry().GetBlockScreenPosition(x, y);
    // A fish without its layer does not stop here but falls through to the tests below, so it
    // still gets a flight and a landing.
    if (collectColor == TBlockColor::Fish && m_underIceLayer) {
        m_collectEffect->PlayFishEffect(m_underIceLayer->GetSize(x, y), start,
                                        m_underIceLayer->GetSpriteTransform(x, y), anchor,
                                        [landed, collectIndex]() mutable { landed(collectIndex); });
    } else if (collectColor == TBlockColor::Statue) {
        m_collectEffect->PlayStaueEffect(Geometry().BlockScaleX, start, anchor,
                                         [landed, collectIndex]() mutable { landed(collectIndex); });
    } else if (FliesToUI(collectColor)) {
        m_collectEffect->ToUI(flyColor, collectIndex, x, y, anchor, landed);
    } else {
        m_collectEffect->CollectAnimToUINormal(flyColor, collectIndex, x, y, anchor, landed);
    }
}

void Match3GameMain::OnCollectFinished(int collectIndex) {
    // The floor at zero keeps a surplus landing from making the counter negative.
    m_flyingAnimCount = std::max(0, m_flyingAnimCount - 1);
    if (m_uiGameHead)
        m_uiGameHead->CollectFlyToDestination(
            collectIndex, runtimeStageData->restCollectTarget.at(static_cast<size_t>(collectIndex)));
    // While the transporter is still moving, this landing leaves the finish check out.
    if (!m_transporterLogic || m_transporterLogic->IsMoveEnd())
        CheckStageFinish();
}

void Match3GameMain::SelfGrowTo(Position p) {
    Match3Game::SelfGrowTo(p);
    RaiseTargets(TBlockColor::SelfGrow);
}

void Match3GameMain::SelfGrowIceTo(Position p) {
    Match3Logic::SelfGrowIceTo(p);
    RaiseTargets(TBlockColor::SelfGrowIce);
    if (const engine::NodeHandle effect = AddParticle(EMatch3Effect::SelfGrowIceGrowEffect, p)) {
        const engine::NodeHandle sprite = effect->FindDeep("Sprite");
        if (const engine::Handle<engine::SpriteRenderer> renderer =
                sprite ? sprite->Get<engine::SpriteRenderer>() : nullptr)
            renderer->SetSortingOrder(p.x + 20 * p.y - 9690);
    }
    // The cell's ice is redrawn half a second after the effect starts. The layer is tested when
    // the delay ends, not when it is set.
    timer3.AddDelayFunc(0.5f, Bind([this, p] {
                            if (m_iceLayer)
                                m_iceLayer->RefreshElem(p.x, p.y);
                        }));
}

// Raises each target entry of this kind, so a kind listed twice is raised twice. The raise goes
// through the head widget; without it nothing changes here.
void Match3GameMain::RaiseTargets(TBlockColor kind) {
    const std::shared_ptr<board::StageData>& stage = core::GlobalVars::Instance().CurStageData;
    if (!stage)
        return;
    for (size_t i = 0; i < stage->CollectTargets.size(); ++i) {
        if (stage->CollectTargets[i].BlockColor == kind && m_uiGameHead)
            m_uiGameHead->AddRestCollectNum(static_cast<int>(i));
    }
}

} // namespace level
