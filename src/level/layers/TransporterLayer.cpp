// The conveyors: their belts and plates, and the one-cell shift that carries pieces, boxes and cream along.
#include "board/data/StageDataRuntime.h"
#include "board/model/GameUtil.h"
#include "board/model/LogicBlock.h"
#include "board/model/TBlockColor.h"
#include "content/GameBundleManager.h"
#include "core/base/Debug.h"
#include "core/config/CustomConfig.h"
#include "engine/platform/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "level/board_play/Match3Game.h"
#include "level/effects/BoardEffectParts.h"
#include "level/layers/Match3TransporterLayer.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3LayerDepth.h"

#include <cmath>

namespace level {

// Draws the conveyor belts of a level and runs the shift that carries their loads one cell on.
// RefreshAll turns every belt of two or more cells into plates, belt pieces and one
// Match3TransporterMove per cell. During a shift OnUpdate advances those moves and hands the
// resulting position and scale to the registered followers, then to the plate. MoveEnd then has
// the followers move their own contents, shifts the plates to their new cells and sets the moves
// back to zero. Match3TransporterMoveBlock is the follower for the pieces: it offsets their views
// during the shift and rotates the rules' grid at its end.
REGISTER_COMPONENT(Match3TransporterLayer);

using namespace engine;
using board::Position;
using board::TDirection;

namespace {

// The plate of a cell, and the belt piece of the cell after it.
class TransporterLayerElem : public LayerElem {
public:
    // The belt piece keeps its cell's depth as an offset in both states, so raised pieces stay
    // ordered among themselves. The plate uses one fixed order for the whole layer.
    void SetHighLightState(bool bHighLight) override {
        const int i = Match3LayerDepth::OfCell(m_x, m_y);
        if (m_frameSprite)
            m_frameSprite->SetDepth(bHighLight ? i + 15000 : i + Match3LayerDepth::Transporter);
        SetSortingOrder(bHighLight ? 16000 : Match3LayerDepth::TransporterGrid);
    }

    // The belt piece is a sibling node of the plate, not a child, so removing the plate would
    // leave it on the board. Clearing the handle keeps a second call from destroying it again.
    void Destory() override {
        LayerElem::Destory();
        if (m_frameSprite)
            m_frameSprite->Owner().Destroy();
        m_frameSprite = nullptr;
    }

    Handle<FramedSprite> m_frameSprite;
};

// Straight pieces are drawn running to the right, which is also what None falls back to. Up is
// -270, the same turn as 90.
float AngleOf(TDirection dir) {
    switch (dir) {
    case TDirection::EDir_Up:
        return -270;
    case TDirection::EDir_Down:
        return -90;
    case TDirection::EDir_Left:
        return -180;
    default:
        return 0;
    }
}

// Both directions are directions of travel: a load moving `from` enters by the opposite edge and
// leaves by the `to` edge. For Up then Right it enters at the bottom and leaves at the right;
// turning the art by 90 takes its left edge to the bottom and its bottom edge to the right.
// Mirrored art runs from the right edge to the bottom one before it is turned.
struct Turn {
    TDirection from;
    TDirection to;
    float angle;
    bool mirrored;
};

// The corner art turns from the left edge to the bottom one.
constexpr std::array<Turn, 8> Turns{{
    {TDirection::EDir_Up, TDirection::EDir_Right, 90, false},
    {TDirection::EDir_Up, TDirection::EDir_Left, -90, true},
    {TDirection::EDir_Right, TDirection::EDir_Down, 0, false},
    {TDirection::EDir_Right, TDirection::EDir_Up, 180, true},
    {TDirection::EDir_Down, TDirection::EDir_Left, -90, false},
    {TDirection::EDir_Down, TDirection::EDir_Right, 90, true},
    {TDirection::EDir_Left, TDirection::EDir_Up, 180, false},
    {TDirection::EDir_Left, TDirection::EDir_Down, 0, true},
}};

} // namespace

// Cells count as joined when their x and y distances add up to 1 at most. From (2,3) to (3,3) is a
// plain step; from (2,3) to (2,7) gives 4, a gap. The geometry is kept by pointer, so it has to
// outlive the move.
Match3TransporterMove::Match3TransporterMove(const BlockAreaGame& blockArea, Position start, Position end)
    : from(start), to(end), bGap(std::abs(start.x - end.x) + std::abs(start.y - end.y) > 1), m_blockArea(&blockArea) {}

// The offsets must go back to zero along with the time: the first half of a gap move writes only
// the scale, so leftovers would show the load on the far side at once.
void Match3TransporterMove::Reset() {
    xMove = yMove = 0;
    m_time = 0;
    scale = 1;
}

// The time stops at the duration, so the factor ends at exactly 1 and further frames hold the load
// at its goal until Reset.
void Match3TransporterMove::Update() {
    constexpr float duration = core::CustomConfig::AutoMoveDuration;
    m_time = std::min(m_time + Time::Delta(), duration);
    Update(m_time / duration);
}

void Match3TransporterMove::Update(float lerp) {
    // The jump happens at 0.5, when the scale is 0 and the load can't be seen. At 0.25 it has half
    // its size in the start cell, at 0.75 half its size in the end cell.
    if (bGap) {
        // Shrinks away in place, then grows on the far side.
        if (lerp < 0.5f) {
            scale = 1 - 2 * lerp;
        } else {
            scale = 2 * (lerp - 0.5f);
            const float w = m_blockArea->CurBlockWidth;
            xMove = static_cast<float>(to.x - from.x) * w;
            // Rows count downward while yMove points up, hence the swapped order. From row 3 to
            // row 7 gives -4 cell widths.
            yMove = static_cast<float>(from.y - to.y) * w;
        }
        return;
    }
    // Only the axis that changes is written, so the other offset keeps the zero that Reset gave
    // it.
    const float l = std::clamp(lerp, 0.0f, 1.0f);
    if (from.x != to.x)
        xMove = l * (m_blockArea->GetXPosF(to.x) - m_blockArea->GetXPosF(from.x));
    if (from.y != to.y)
        yMove = -(l * (m_blockArea->GetYPosF(to.y) - m_blockArea->GetYPosF(from.y)));
}

// Turns the absolute position into the piece's whole-unit offset from its cell. Fractions are cut
// toward zero, and y_move counts downward: a point 12.7 above the cell gives -12. The offsets have
// to be set before the refresh that places the view.
void Match3TransporterMoveBlock::UpdatePositionTransporter(int x, int y, Vec3 pos) {
    const std::shared_ptr<GameBlock> block = m_game.GetBlock(x, y);
    if (!block)
        return;
    const Vec3 c = m_game.Geometry().GetPos(x, y);
    block->x_move = static_cast<int>(std::trunc(pos.x - c.x));
    block->y_move = -static_cast<int>(std::trunc(pos.y - c.y));
    m_game.RefreshBlockAreaPos(x, y);
}

void Match3TransporterMoveBlock::UpdateScaleTransporter(int x, int y, Vec3 scale) {
    // The shift hands out a bare factor; a shrunk board's pieces keep their cell size while they ride.
    const BlockAreaGame& geometry = m_game.Geometry();
    if (const std::shared_ptr<GameBlock> block = m_game.GetBlock(x, y))
        block->SetScale({scale.x * geometry.BlockScaleX, scale.y * geometry.BlockScaleY, scale.z});
}

// Rotates each belt by one cell, the last cell's block going to the first. Blocks 1, 2, 3 become
// 3, 1, 2.
void Match3TransporterMoveBlock::MoveBlock(const std::vector<std::vector<Position>>& transporter) {
    board::Match3Logic& logic = m_game;
    for (const std::vector<Position>& belt : transporter) {
        if (belt.size() <= 1)
            continue;
        // The last cell is the first to be overwritten, so its block is held until the front is
        // free. Going from back to front lets each block be read before its cell is filled.
        board::BlockPtr kept = logic.GetBlock(belt.back());
        for (size_t i = belt.size() - 1; i >= 1; --i) {
            logic.SetBlock(belt[i].x, belt[i].y, logic.GetBlock(belt[i - 1]));
            Reset(belt[i]);
        }
        logic.SetBlock(belt.front().x, belt.front().y, kept);
        Reset(belt.front());
    }
}

// Settles the block that has just arrived in the cell, so it must run after SetBlock; before it,
// the departing block would be reset instead.
void Match3TransporterMoveBlock::Reset(Position cell) {
    const std::shared_ptr<GameBlock> block = m_game.GetBlock(cell);
    if (!block)
        return;
    block->ResetTransfrom();
    block->SetDepthByPosition(cell.x, cell.y);
    block->x_move = block->y_move = 0;
    // A dropping or already locked block keeps its state. Others are judged by their own cage and
    // by the cover of the cell they have reached, so a piece carried under a cover becomes locked.
    if (!block->IsDroping() && block->CurState() != board::BlockState::Locked) {
        const bool covered = block->cage != board::TCage::None || m_game.runtimeStageData->IsMidCover(cell);
        block->SetCurState(covered ? board::BlockState::Locked : board::BlockState::MovingEnd);
    }
    block->IsAutoMoveEnd = true;
}

// The raw pointer is taken first, since the move leaves `follower` null. The owning list keeps the
// object alive for as long as m_moveLayer refers to it.
void Match3TransporterLayer::AddMoveLayer(std::unique_ptr<IMatch3TransporterMoveLayer> follower) {
    m_moveLayer.push_back(follower.get());
    m_ownedFollowers.push_back(std::move(follower));
}

// The plain pointers are dropped before the owned followers are freed, so the list never refers to
// a dead one. Followers must be added again before a later shift can carry them.
void Match3TransporterLayer::DestoryAll() {
    Match3Layer::DestoryAll();
    m_moveLayer.clear();
    m_ownedFollowers.clear();
}

void Match3TransporterLayer::RefreshAll() {
    // The followers stay: they are registered once, and an edit of the belts draws them again.
    Match3Layer::DestoryAll();
    // Refresh and RefreshWhenLengthTwo append to this list, so old moves would otherwise run
    // beside the new ones.
    moveList.clear();
    // Every level sets the layer up, and its pictures are read ahead for the board's first frame: a level without
    // belts gives them back, and an edit that adds one has them decoded when drawn.
    if (Maps().transporter.empty() && m_atlas) {
        for (const auto& [name, sprite] : m_atlas->Sprites()) {
            if (sprite && sprite->GetTexture())
                engine::Graphics::GiveBackUndrawn(*sprite->GetTexture());
        }
    }
    for (const std::vector<Position>& belt : Maps().transporter) {
        const size_t n = belt.size();
        if (n < 2) {
            core::Debug::LogError("传送带长度<2");
            continue;
        }
        // With two cells, the one before and the one after are the same cell, so the general path
        // would see opposite directions, for which there is no corner.
        if (n == 2) {
            RefreshWhenLengthTwo(belt[0], belt[1]);
            continue;
        }
        for (size_t k = 0; k < n; ++k)
            Refresh(belt[(k + n - 1) % n], belt[k], belt[(k + 1) % n]);
    }
}

// Hangs the belt piece of `current` on the element of `from`. The element has to be made first,
// because RefreshElem replaces whatever stood there. Over a full loop each position on the belt is
// `from` once and so gets its plate.
void Match3TransporterLayer::Refresh(Position from, Position current, Position to) {
    RefreshElem(from.x, from.y);
    moveList.emplace_back(Geometry(), current, to);
    if (auto* elem = ElemAt<TransporterLayerElem>(from.x, from.y))
        elem->m_frameSprite = CreateBelt(from, current, to);
}

// None stands for a gap on that side, which closes that end of the piece. For cells (0,0), (1,0),
// (5,0) the middle piece is entered going right and has a gap after it, so it is "RightClose_".
engine::Handle<FramedSprite> Match3TransporterLayer::CreateBelt(Position from, Position current, Position to) {
    const TDirection d1 = board::GameUtil::GetDirection(from, current);
    const TDirection d2 = board::GameUtil::GetDirection(current, to);
    if (d1 == TDirection::None && d2 == TDirection::None)
        return CreatePortal(current, "AllClose_", GetAllCloseDirection(from, to));
    if (d1 == TDirection::None)
        return CreatePortal(current, "LeftClose_", d2);
    if (d2 == TDirection::None)
        return CreatePortal(current, "RightClose_", d1);
    if (d1 == d2)
        return CreatePortal(current, "Line_", d1);
    return CreatePortalCorner(current, "Corner_", d1, d2);
}

// Both pieces take the direction from a to b, so b becomes the closed far end of the same strip.
// Here each element holds its own cell's piece, and two moves swap the loads.
void Match3TransporterLayer::RefreshWhenLengthTwo(Position a, Position b) {
    RefreshElem(a.x, a.y);
    RefreshElem(b.x, b.y);
    TDirection d = board::GameUtil::GetDirection(a, b);
    Handle<FramedSprite> pieceA;
    Handle<FramedSprite> pieceB;
    if (d == TDirection::None) {
        d = GetAllCloseDirection(a, b);
        pieceA = CreatePortal(a, "AllClose_", d);
        pieceB = CreatePortal(b, "AllClose_", d);
    } else {
        pieceA = CreatePortal(a, "LeftClose_", d);
        pieceB = CreatePortal(b, "RightClose_", d);
    }
    moveList.emplace_back(Geometry(), a, b);
    moveList.emplace_back(Geometry(), b, a);
    if (auto* elem = ElemAt<TransporterLayerElem>(a.x, a.y))
        elem->m_frameSprite = pieceA;
    if (auto* elem = ElemAt<TransporterLayerElem>(b.x, b.y))
        elem->m_frameSprite = pieceB;
}

// Column first: with equal x the rows decide, otherwise only x counts. From (5,5) to (2,1) is
// therefore Left.
TDirection Match3TransporterLayer::GetAllCloseDirection(Position start, Position end) {
    if (start.x == end.x)
        return end.y < start.y ? TDirection::EDir_Up : TDirection::EDir_Down;
    return end.x < start.x ? TDirection::EDir_Left : TDirection::EDir_Right;
}

Handle<FramedSprite> Match3TransporterLayer::CreatePortal(Position pos, const std::string& portalName, TDirection dir) {
    return CreateTransporterFramedSprite(pos, portalName, AngleOf(dir), false);
}

// A pair not in the table, such as a reversal, gets the corner unturned.
Handle<FramedSprite> Match3TransporterLayer::CreatePortalCorner(Position pos, const std::string& portalName,
                                                                TDirection fromDir, TDirection toDir) {
    for (const Turn& turn : Turns) {
        if (turn.from == fromDir && turn.to == toDir)
            return CreateTransporterFramedSprite(pos, portalName, turn.angle, turn.mirrored);
    }
    return CreateTransporterFramedSprite(pos, portalName, 0, false);
}

Handle<FramedSprite> Match3TransporterLayer::CreateTransporterFramedSprite(Position pos, const std::string& portalName,
                                                                           float angle, bool mirrored) {
    const BlockAreaGame& geometry = Geometry();
    const NodeHandle object = Node::Create("Transporter", NodeHandle(&Owner()));
    object->SetLayer(Owner().Layer());
    object->SetLocalPosition(geometry.GetPos(pos));
    object->SetLocalScale({geometry.BlockScaleX * 90, geometry.BlockScaleY * 90, 0});
    const Handle<FramedSprite> belt = object->Add<FramedSprite>();
    if (const std::shared_ptr<SpriteAtlas> atlas = content::GameBundleManager::LoadAtlas(m_atlasName))
        belt->Init(*atlas, portalName, Match3LayerDepth::OfCell(pos.x, pos.y) + Match3LayerDepth::Transporter,
                   mirrored);
    // The frames are made as plain children; the board's camera has to draw them too.
    object->SetLayerRecursively(Owner().Layer());
    // The turn is on the parent object, so the frames made by Init turn with it.
    object->SetLocalAngles({0, 0, angle});
    return belt;
}

// Rebuilds the plate of one cell. It also stores the plate's size at rest in m_scale, which
// OnUpdate and MoveEnd multiply or restore. A cell without a block gets the ordinary plate.
void Match3TransporterLayer::RefreshElem(int x, int y) {
    DestoryElem(x, y);
    const BlockAreaGame& geometry = Geometry();
    m_scale = geometry.BlockScaleX * 90;
    const NodeHandle tile = Node::Create("TransporterGrid", NodeHandle(&Owner()));
    tile->SetLayer(Owner().Layer());
    tile->SetLocalPosition(geometry.GetPos(x, y));
    tile->SetLocalScale({m_scale, m_scale, 0});
    const Handle<SpriteRenderer> sprite = tile->Add<SpriteRenderer>();
    sprite->SetSortingOrder(Match3LayerDepth::TransporterGrid);
    const std::shared_ptr<GameBlock> block = Game().GetBlock(x, y);
    const bool empty = block && block->color == board::TBlockColor::TransportationEmpty;
    TransporterLayerElem& elem = CreateLayerElem<TransporterLayerElem>(x, y);
    elem.InitSpriteRenderer(sprite);
    elem.ChangeSprite(m_atlasName, empty ? "TransportationEmpty" : "TransportationBG");
}

// Moves are looked up by their start cell, which works throughout the shift because elements
// change cells only in MoveEnd. Followers get the bare factor and apply their own size; the plate
// is multiplied by m_scale, so a factor of 0.5 on 90 gives 45.
void Match3TransporterLayer::OnUpdate() {
    for (int x = 0; x < board::BoardSize; ++x) {
        for (int y = 0; y < board::BoardSize; ++y) {
            const auto* elem = ElemAt<TransporterLayerElem>(x, y);
            if (elem && elem->m_frameSprite)
                elem->m_frameSprite->OnUpdate();
        }
    }
    const BlockAreaGame& geometry = Geometry();
    for (Match3TransporterMove& move : moveList) {
        move.Update();
        const Vec3 c = geometry.GetPos(move.from);
        const Vec3 point{c.x + move.xMove, c.y + move.yMove, 0};
        const Vec3 scale{move.scale, move.scale, 0};
        for (IMatch3TransporterMoveLayer* follower : m_moveLayer) {
            follower->UpdatePositionTransporter(move.from.x, move.from.y, point);
            follower->UpdateScaleTransporter(move.from.x, move.from.y, scale);
        }
        PlaceTile(move.from, point, move.scale * m_scale);
    }
}

void Match3TransporterLayer::PlaceTile(Position cell, Vec3 position, float scale) {
    const LayerElem* elem = ElemAt(cell.x, cell.y);
    const NodeHandle tile = elem ? elem->GetTransfrom() : nullptr;
    if (!tile)
        return;
    tile->SetLocalPosition(position);
    tile->SetLocalScale({scale, scale, 0});
}

// Ends the shift: contents and plates take their new cells, and the moves return to zero for the
// next one. The moves belong to cells, not to loads, so moveList itself isn't reordered.
void Match3TransporterLayer::MoveEnd() {
    const Conveyors& transporter = Maps().transporter;
    for (IMatch3TransporterMoveLayer* follower : m_moveLayer)
        follower->MoveBlock(transporter);
    // The belt pieces stay where they are; only the plates move on.
    ShiftElems(transporter, [this](Position cell) { PlaceTile(cell, Geometry().GetPos(cell), m_scale); });
    for (Match3TransporterMove& move : moveList)
        move.Reset();
}

std::unique_ptr<LayerElem> Match3TransporterLayer::DoCreateLayerElem() {
    return std::make_unique<TransporterLayerElem>();
}

} // namespace level
