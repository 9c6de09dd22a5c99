// The rules' hooks for pieces, layers and board effects.

#include "board/data/StageData.h"
#include "board/model/GameUtil.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "level/board_play/Match3Game.h"
#include "level/effects/EatAColorFlyEffect.h"
#include "level/effects/Match3EffectManager.h"
#include "level/flights/Match3CollectEffect.h"
#include "level/layers/Match3BoxLayer.h"
#include "level/layers/Match3BubbleCoverLayer.h"
#include "level/layers/Match3IceLayer.h"
#include "level/layers/Match3PuzzleLayer.h"
#include "level/layers/Match3SelfGrowLayer.h"
#include "level/layers/Match3TableClothLayer.h"
#include "level/layers/Match3UnderIceLayer.h"
#include "level/layers/views/LayerInstanceVerticalCover.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/AutoEdgeAreaBoard.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3GridFlash.h"
#include "level/scene/Match3Root.h"
#include "live/stage/StageEventManager.h"

namespace level {

using board::GameUtil;

// ---- Pieces

void Match3Game::CreateBlock(int x, int y, int inVisibleBeforeY) {
    auto block = std::make_shared<GameBlock>(*this);
    // Set before SetBlock() takes the pointer over; after the move, block is empty and can't be
    // used here.
    block->invisibleBeforeY = inVisibleBeforeY;
    SetBlock(x, y, std::move(block));
}

// The rules create the piece first, and RefreshBlock() then brings its look in line with the
// colour and hp it was given.
void Match3Game::CreateBlock(int x, int y, TBlockColor color, int hp) {
    Match3Logic::CreateBlock(x, y, color, hp);
    if (const std::shared_ptr<GameBlock> block = GetBlock(x, y))
        block->RefreshBlock();
}

void Match3Game::CreateSelfGrowRandbox(Position p) {
    Match3Logic::CreateSelfGrowRandbox(p);
    // The rules' part has already run, so a level without this layer loses only the picture. The
    // other hooks here that call Match3Logic first and then a layer work in the same way.
    if (m_selfGrowLayer) {
        m_selfGrowLayer->PlayAnim(p.x, p.y, "randboxGenerate");
        m_selfGrowLayer->Create(p.x, p.y, true);
    }
}

void Match3Game::CreateBubbleCoverRandbox(Position p, int hp) {
    Match3Logic::CreateBubbleCoverRandbox(p, hp);
    if (m_bubbleCoverLayer)
        m_bubbleCoverLayer->RefreshBubble(p.x, p.y);
}

int Match3Game::CreateIceCover(Position p, int hp) {
    // The hp that the rules return, not the one asked for, goes into the effect's suffix and back
    // to the caller, since the two may differ.
    const int iceHp = Match3Logic::CreateIceCover(p, hp);
    AddParticle(EMatch3Effect::JellyEffect, iceHp, p);
    RefreshIceLayer(p.x, p.y);
    return iceHp;
}

void Match3Game::CreateHoneyCage(Position p) {
    const board::BlockPtr& block = m_blocks[p];
    // A piece with cageMove 0 or 1 can get a cage; from 2 on it can't, and an empty cell is
    // skipped.
    if (block && block->cageMove < 2)
        Match3Logic::CreateHoneyCage(p);
}

void Match3Game::MakeSpriteFree(int x, int y) {
    // The piece is freed before the rules' part runs, while the cell can still be asked for it.
    if (const std::shared_ptr<GameBlock> block = GetBlock(x, y))
        block->Free();
    Match3Logic::MakeSpriteFree(x, y);
}

void Match3Game::RefreshBlockAreaPos(int x, int y) {
    if (!GameUtil::CheckPosAvailable(x, y))
        return;
    const std::shared_ptr<GameBlock> block = GetBlock(x, y);
    if (!block)
        return;
    const BlockAreaGame& area = Geometry();
    // The piece's own offset is added to the place of its cell, and the sum of y is negated. A
    // cell at (100, 200) with x_move 8 and y_move -30 gives (108, -170), so a negative y_move
    // shows the piece above its cell.
    block->SetBlockPos({area.GetXPosF(x) + static_cast<float>(block->x_move),
                        -(area.GetYPosF(y) + static_cast<float>(block->y_move)), 0});
    // The depth follows the cell and not the offset, so it stays the same while the piece is
    // shifted within its move.
    block->SetDepthByPosition(x, y);
}

void Match3Game::ClearGrid(Position p) {
    // The rules clear the cell first, so that both layers are refreshed from what is left there.
    Match3Logic::ClearGrid(p);
    if (m_boxLayer)
        m_boxLayer->RefreshElem(p.x, p.y);
    if (m_selfGrowLayer)
        m_selfGrowLayer->RefreshElem(p.x, p.y);
}

void Match3Game::SetBlockBoxOrCreamState(int x, int y, bool isActive) {
    const std::shared_ptr<GameBlock> block = GetBlock(x, y);
    if (!block)
        return;
    block->SetBlockBoxOrCreamState(isActive);
    RefreshBlockLockedState(x, y);
    // The redraw comes last, after both the cover state and the locked state have been brought up
    // to date.
    block->RefreshBlock();
}

void Match3Game::SelfGrowTo(Position p) {
    Match3Logic::SelfGrowTo(p);
    if (m_selfGrowLayer)
        m_selfGrowLayer->Create(p.x, p.y, true);
}

void Match3Game::AddStep(int step) {
    // The steps are added first, so that OnStepChange() below is given the limit that already
    // includes them.
    Match3Logic::AddStep(step);
    live::StageEventManager::GetOrCreate().BuyStep(step);
    OnStepChange(PlayingStageData->StepLimit);
    PlaySound("Game_AddStep");
}

void Match3Game::BlockDropStraight(int x, int y1, int y2) {
    if (!m_bubbleCoverLayer)
        return;
    // Both ends are included and may come in either order: y1 = 5 and y2 = 2 tell the bubbles of
    // rows 2, 3, 4 and 5.
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
        m_bubbleCoverLayer->DropGrid(x, y);
}

void Match3Game::BlockDropIndirect(int x1, int y1, int x2, int y2) {
    if (!m_bubbleCoverLayer)
        return;
    // Unlike a straight drop, this tells just the two end cells, with no walk between them.
    m_bubbleCoverLayer->DropGrid(x1, y1);
    m_bubbleCoverLayer->DropGrid(x2, y2);
}

// ---- Board effects. Each is shown by the board effect manager; a missing one only warns there.

engine::NodeHandle Match3Game::AddParticle(EMatch3Effect effect, Position pos) {
    return Effects().Show(effect, pos);
}

engine::NodeHandle Match3Game::AddParticle(EMatch3Effect effect, int sufix, Position pos) {
    return Effects().Show(effect, sufix, pos);
}

engine::NodeHandle Match3Game::AddParticle(EMatch3Effect effect, const std::string& sufix, Position pos) {
    return Effects().Show(effect, sufix, pos);
}

engine::NodeHandle Match3Game::AddParticle(EMatch3Effect effect, const board::Area& area) {
    const engine::Vec3 first = Geometry().GetPos(area.pos);
    // The far corner is the last cell inside the area, hence the -1. An area at (2, 3) of 2 by 2
    // cells runs to (3, 4), and the effect is shown midway between those two cells; a 1 by 1 area
    // gives the cell itself.
    const engine::Vec3 last = Geometry().GetPos(area.pos.x + area.width - 1, area.pos.y + area.height - 1);
    return Effects().Show(effect, engine::Vec2((first.x + last.x) / 2, (first.y + last.y) / 2));
}

void Match3Game::RemoveParticle(EMatch3Effect effect, float delay) {
    Effects().Free(effect, delay);
}

engine::NodeHandle Match3Game::AddCustomeEffect(const std::string& effectName) {
    return Effects().AddCustomEffect(effectName);
}

engine::NodeHandle Match3Game::AddCustomeEffect(EMatch3Effect e, const board::Area& area) {
    const engine::Vec3 first = Geometry().GetPos(area.pos);
    const engine::Vec3 last = Geometry().GetPos(area.pos.x + area.width - 1, area.pos.y + area.height - 1);
    // The same middle as for an area's particle, but z is averaged too and passed on.
    return Effects().AddCustomEffect(e, (first + last) / 2.0f);
}

void Match3Game::AddCustomeEffect(const std::string& effectName, engine::Vec3 posStart, engine::Vec3 posEnd) {
    // The beam is created at the origin because SetInfo() gives it its two ends further down. If
    // none could be made, nothing is stored.
    const engine::NodeHandle beam = Effects().AddCustomEffectSelfDestroy(effectName, engine::Vec3(0));
    if (!beam)
        return;
    // Those that have gone by themselves are forgotten; the rest go with the level.
    std::erase_if(m_beams, [](const engine::NodeHandle& old) { return !old; });
    m_beams.push_back(beam);
    beam->SetActive(true);
    // An effect without this component is still shown and kept, but the two ends aren't used.
    if (const engine::Handle<EatAColorFlyEffect> fly = beam->Get<EatAColorFlyEffect>())
        fly->SetInfo(posStart, posEnd);
}

void Match3Game::RemoveCustomeEffect(engine::NodeHandle obj) {
    Effects().RemoveCustomEffect(obj);
}

void Match3Game::AddGridFlash(Position pos, float delay) {
    // A cell with grid value 0 doesn't flash, and neither does one outside the board.
    if (!GameUtil::CheckPosAvailable(pos) || PlayingStageData->GridData(pos.x, pos.y) == 0)
        return;
    if (match3Root && match3Root->layerBottom.layerGridFlash)
        match3Root->layerBottom.layerGridFlash->Show(pos.x, pos.y, delay);
}

// The callback can run inside this call, when there is no collect effect, so a caller must have
// its own state ready before calling. Otherwise it is moved into the flight and can't be used here
// afterwards.
void Match3Game::GameAreaToGameArea(TBlockColor color, const board::Area& from, Position to,
                                    std::function<void(int)> flyEndCallback) {
    if (!m_collectEffect) {
        // Without flights the piece lands at once, so that what waits on it goes on.
        if (flyEndCallback)
            flyEndCallback(0);
        return;
    }
    m_collectEffect->ToGameArea(color, Geometry().GetBlockScreenPosition(from), Geometry().GetBlockScreenPosition(to),
                                std::move(flyEndCallback));
}

engine::Vec3 Match3Game::GetBlockTransfromTemp(Position pos) {
    const engine::NodeHandle temp = Geometry().GetBlockTransformTemp(pos);
    // Without a node for the cell the answer is the zero vector, which a caller can't tell from a
    // real place at the origin.
    return temp ? temp->Position() : engine::Vec3(0);
}

engine::Vec3 Match3Game::GetScreenPoint(engine::Vec3 to) {
    // Without a camera the point comes back unconverted, still in world coordinates.
    if (!match3Root || !match3Root->match3Camera)
        return to;
    return match3Root->match3Camera->WorldToScreen(to);
}

// ---- Layers

void Match3Game::ClearUnderIceLayer(int x, int y) {
    if (m_underIceLayer)
        m_underIceLayer->DestoryElem(x, y);
}

void Match3Game::RefreshUnderIceLayer() {
    if (m_underIceLayer)
        m_underIceLayer->RefreshAll();
}

void Match3Game::RefreshIceLayer() {
    if (m_iceLayer)
        m_iceLayer->RefreshAll();
    // This runs before m_strongIceBoard is tested, so the test sees the pointer as the check
    // leaves it. The version for one cell keeps the same order.
    CheckStrongIceBoard();
    if (m_strongIceBoard)
        m_strongIceBoard->Refresh();
}

void Match3Game::RefreshIceLayer(int x, int y) {
    if (m_iceLayer)
        m_iceLayer->RefreshElem(x, y);
    CheckStrongIceBoard();
    if (m_strongIceBoard)
        m_strongIceBoard->Refresh(x, y);
}

void Match3Game::RefreshTableClothLayer() {
    if (m_tableClothLayer)
        m_tableClothLayer->RefreshAll();
}

void Match3Game::RefreshPuzzleLayer() {
    if (m_puzzleLayer)
        m_puzzleLayer->RefreshAll();
}

std::unique_ptr<board::VerticalCoverView> Match3Game::CreateVerticalCoverView(Position top, int length, float scaleX,
                                                                              float scaleY) {
    // Without a root the parent is null and Create() is called all the same. The caller owns the
    // view that comes back.
    const engine::NodeHandle parent = match3Root ? match3Root->layerTop.layerVerticalCover : nullptr;
    return LayerInstanceVerticalCover::Create(Geometry(), parent, top, length, scaleX, scaleY);
}

} // namespace level
