// The layers that draw one thing for each cell, or a few fixed things: ice, the items under it, portals, the exits
// of fruit and ropes.
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/underice/Match3UnderIceLayerLogic.h"
#include "content/GameBundleManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/board_play/Match3Game.h"
#include "level/layers/Match3FruitExistLayer.h"
#include "level/layers/Match3IceLayer.h"
#include "level/layers/Match3PortalLayer.h"
#include "level/layers/Match3RopeLayer.h"
#include "level/layers/Match3UnderIceLayer.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Atlas.h"
#include "level/scene/Match3LayerDepth.h"

namespace level {

REGISTER_COMPONENT(Match3IceLayer);
REGISTER_COMPONENT(Match3UnderIceLayer);
REGISTER_COMPONENT(Match3PortalLayer);
REGISTER_COMPONENT(Match3FruitExistLayer);
REGISTER_COMPONENT(Match3RopeLayer);

using namespace engine;
using board::TDirection;

namespace {

// The object takes its parent's layer, so that it is drawn together with the rest of the board
// layer.
NodeHandle NewSpriteObject(Node& parent, const std::string& name) {
    const NodeHandle object = Node::Create(name, NodeHandle(&parent));
    object->SetLayer(parent.Layer());
    object->Add<SpriteRenderer>();
    return object;
}

NodeHandle Copy(const Template& prefab, Node& parent, Vec3 position, Vec3 scale) {
    const NodeHandle copy = prefab.Instantiate(NodeHandle(&parent));
    copy->SetLayerRecursively(parent.Layer());
    copy->SetActive(true);
    copy->SetLocalPosition(position);
    copy->SetLocalScale(scale);
    // Drops any rotation that the template brings along. Callers that need a turned copy, such as
    // the ropes, set the angle afterwards.
    copy->SetLocalAngles(Vec3(0));
    return copy;
}

// The item drawn under the ice, stored at its top-left cell.
class UnderIceLayerElem : public LayerElem {
public:
    // Answers for each cell the item covers, although the element is stored only at the top-left
    // one.
    bool Contains(int x, int y) const override { return m_underIceItem.Contains(x, y); }

    // A copy taken when the view was built. Later changes in the logic show up only after another
    // RefreshAll.
    board::UnderIceItemRuntime m_underIceItem;
};

// Both markers of a portal belong to the element at its entry.
class PortalLayerElem : public LayerElem {
public:
    // The element at an exit leaves both handles null, so destroying it removes no marker, and a
    // marker is not destroyed twice.
    void Destory() override {
        for (const NodeHandle& marker : {m_start, m_end}) {
            if (marker)
                marker->Destroy();
        }
        m_start = m_end = nullptr;
    }

    NodeHandle m_start;
    NodeHandle m_end;
};

class FruitExistLayerElem : public LayerElem {
public:
    void Destory() override {
        if (m_fruitExist)
            m_fruitExist->Destroy();
        m_fruitExist = nullptr;
    }

    NodeHandle m_fruitExist;
};

// Up to one rope on each side of its cell.
class RopeLayerElem : public LayerElem {
public:
    void Destory() override {
        for (Handle<Animator>& rope : ropes) {
            if (rope)
                rope->Owner().Destroy();
            rope = nullptr;
        }
    }

    // Ropes join the tutorial's raised band only once, and keep their own orders at rest.
    void SetHighLightState(bool bHighLight) override {
        // Works only while the ropes' resting orders stay below this number. An order of 200 goes
        // to 15200 and back to 200, and the comparisons stop it from being shifted twice.
        constexpr int Raised = 15000;
        for (const Handle<Animator>& rope : ropes) {
            if (!rope)
                continue;
            for (const Handle<SpriteRenderer>& sprite : rope->Owner().GetAllInChildren<SpriteRenderer>()) {
                const int order = sprite->SortingOrder();
                if (bHighLight && order < Raised)
                    sprite->SetSortingOrder(order + Raised);
                else if (!bHighLight && order >= Raised)
                    sprite->SetSortingOrder(order - Raised);
            }
        }
    }

    // Indexed by the direction's numeric value. A null entry means that this cell draws no rope on
    // that side.
    std::array<Handle<Animator>, 4> ropes;
};

// Both pointers refer to string literals, so nothing has to be freed.
struct IceLook {
    const char* atlas;
    const char* sprite;
};

// The first kind of ice that the cell has, or none.
std::optional<IceLook> IceOf(const board::StageDataRuntime& maps, int x, int y) {
    // The order of the tests decides which ice shows when a cell has several kinds. With iceMap 1
    // and GroupIceMap 9 the cell shows Ice1, because the group is asked last.
    if (maps.iceMap(x, y) == 2)
        return IceLook{"Match3Atlas_Ice", "Ice2"};
    if (maps.iceMap(x, y) == 1)
        return IceLook{"Match3Atlas_Ice", "Ice1"};
    if (maps.SelfGrowIceMap(x, y))
        return IceLook{"Match3Atlas_SelfGrowIce", "SelfGrowIce"};
    // Only the value 2 has a picture here. Other values fall through to the group ice.
    if (maps.StrengthIceMap(x, y) == 2)
        return IceLook{"Match3Atlas_StrengthIce", "StrengthIce2"};
    switch (maps.GroupIceMap(x, y)) {
    case 1:
        return IceLook{"Match3Atlas_GroupIce", "GroupIce_Up"};
    case 2:
        return IceLook{"Match3Atlas_GroupIce", "GroupIce_Right"};
    case 3:
        return IceLook{"Match3Atlas_GroupIce", "GroupIce_Down"};
    case 4:
        return IceLook{"Match3Atlas_GroupIce", "GroupIce_Left"};
    case 9:
        return IceLook{"Match3Atlas_GroupIce", "GroupIce_Center"};
    default:
        return std::nullopt;
    }
}

} // namespace

void Match3IceLayer::Init(Match3Game& game, const std::string& atlasName) {
    SetHighLightOrder(17010, -9690);
    Match3Layer::Init(game, atlasName);
}

// The cell gets an element and a sprite object even when it has no ice; the renderer then simply
// gets no picture.
void Match3IceLayer::RefreshElem(int x, int y) {
    DestoryElem(x, y);
    LayerElem& elem = CreateLayerElem(x, y);
    elem.InitSpriteRenderer(CreateIce(x, y));
    // Puts the new renderer into its resting state at once, before it gets a picture.
    elem.SetHighLightState(false);
    if (const std::optional<IceLook> look = IceOf(Maps(), x, y))
        elem.ChangeSprite(look->atlas, look->sprite);
}

Handle<SpriteRenderer> Match3IceLayer::CreateIce(int x, int y) {
    const BlockAreaGame& geometry = Geometry();
    const NodeHandle ice = NewSpriteObject(Owner(), "Ice");
    ice->SetLocalPosition(geometry.GetPos(x, y));
    ice->SetLocalScale({geometry.BlockScaleX, geometry.BlockScaleY, 0});
    return ice->Get<SpriteRenderer>();
}

// True if at least one of four kinds of cover lies over the cell: a table cloth, a puzzle, a
// vertical cover or a bubble.
bool Match3IceLayer::IsUnderCover(int x, int y) const {
    const board::StageDataRuntime& maps = Maps();
    return maps.TableClothMap(x, y) || maps.PuzzleMap(x, y) || maps.verticleCoverMap(x, y) ||
           maps.bubbleCoverMap(x, y) >= 1;
}

// Ice under a cover is not raised, since it would then be drawn over the cover that should hide
// it. HideHighLight uses the same test.
void Match3IceLayer::SetHighLight(int x, int y) {
    if (!IsUnderCover(x, y))
        Match3Layer::SetHighLight(x, y);
}

void Match3IceLayer::HideHighLight(int x, int y) {
    if (!IsUnderCover(x, y))
        Match3Layer::HideHighLight(x, y);
}

void Match3UnderIceLayer::Init(Match3Game& game, const std::string& atlasName) {
    Match3Layer::Init(game, atlasName);
    SetHighLightOrder(16000, static_cast<int>(Match3LayerDepth::Fish));
}

void Match3UnderIceLayer::RefreshAll() {
    // Runs before the logic is checked, so a stage without items under the ice also loses the old
    // pictures.
    DestoryAll();
    const board::Match3UnderIceLayerLogic* logic = Game().m_underIcelogic.get();
    if (!logic)
        return;
    // Breads use the "Fish" picture, and that name also picks the atlas.
    for (const board::UnderIceItemRuntime& bread : logic->breads)
        RefreshUnderIceItemImg("Fish", bread);
    for (const board::UnderIceItemRuntime& salmon : logic->salmons)
        RefreshUnderIceItemImg("Salmon", salmon);
}

// One name serves as object name, sprite name and atlas suffix: "Salmon" is looked up in
// Match3Atlas_Salmon.
void Match3UnderIceLayer::RefreshUnderIceItemImg(const std::string& objName, const board::UnderIceItemRuntime& item) {
    const BlockAreaGame& geometry = Geometry();
    const NodeHandle object = NewSpriteObject(Owner(), objName);
    const Handle<SpriteRenderer> sprite = object->Get<SpriteRenderer>();
    sprite->SetSortingOrder(static_cast<int>(Match3LayerDepth::Fish));
    sprite->SetSprite(Match3Atlas::Instance().GetSprite("Match3Atlas_" + objName, objName));

    const auto columns = static_cast<float>(item.size.x);
    const auto rows = static_cast<float>(item.size.y);
    // The art stands upright, 50 by 25 units a cell; a lying item is turned.
    if (item.size.x > item.size.y) {
        // Rows set the width and columns the length, because the art is turned afterwards. At
        // block scale 1, an item of 4 columns and 2 rows gets 2 * 50 = 100 by 4 * 25 = 100. Square
        // items take the other branch and stay upright.
        object->SetLocalScale({geometry.BlockScaleX * rows * 50, geometry.BlockScaleY * columns * 25, 0});
        object->SetLocalAngles({0, 0, 90});
    } else {
        object->SetLocalScale({geometry.BlockScaleX * columns * 50, geometry.BlockScaleY * rows * 25, 0});
    }
    const Vec3 corner = geometry.GetPos(item.pos);
    const float w = geometry.CurBlockWidth;
    const float h = geometry.CurBlockHeight;
    // Goes from the centre of the top-left cell to that cell's outer corner, then half the item's
    // size back in. With cells of 100 and the first centre at (0, 0), 2 columns and 4 rows give x
    // = -50 + 100 = 50 and y = 50 - 200 = -150.
    object->SetLocalPosition({corner.x - w / 2 + columns * w / 2, corner.y + h / 2 - rows * h / 2, 0});

    auto& elem = CreateLayerElem<UnderIceLayerElem>(item.pos.x, item.pos.y);
    elem.m_underIceItem = item;
    elem.InitSpriteRenderer(sprite);
    // A hidden item keeps its element and object and is only switched off, so it can be shown
    // later without being rebuilt.
    elem.SetActive(item.visible);
}

NodeHandle Match3UnderIceLayer::GetSpriteTransform(int x, int y) const {
    const LayerElem* elem = ElemAt(x, y);
    return elem ? elem->GetTransfrom() : nullptr;
}

// Turns the sprite's scale back into cells and then into board units. At block scale 1, a scale of
// (100, 100) is 2 cell widths by 4 cell heights. The size follows the art's own upright axes, so a
// lying item's rotation is not included. Without a sprite the size is zero.
Vec2 Match3UnderIceLayer::GetSize(int x, int y) const {
    const NodeHandle sprite = GetSpriteTransform(x, y);
    if (!sprite)
        return Vec2(0);
    const Vec3 scale = sprite->LocalScale();
    return {scale.x / 50 * Geometry().CurBlockWidth, scale.y / 25 * Geometry().CurBlockHeight};
}

void Match3PortalLayer::RefreshAll() {
    DestoryAll();
    const board::StageData& stage = Require(Game().PlayingStageData.get());
    if (stage.PortalToMap.empty())
        return;
    const std::shared_ptr<Template> start = content::GameBundleManager::GetGameObject("Match3Layer_PortalStart");
    const std::shared_ptr<Template> end = content::GameBundleManager::GetGameObject("Match3Layer_PortalEnd");
    // Both templates are needed, so a portal is never drawn with just one of its ends.
    if (!start || !end)
        return;
    const BlockAreaGame& geometry = Geometry();
    for (const auto& entry : stage.PortalToMap) {
        const board::Portal& portal = entry.second;
        if (portal.flag != board::PortalFlag::Normal)
            continue;
        const NodeHandle startMarker = Copy(*start, Owner(), geometry.GetPos(portal.from), geometry.CellScale());
        const NodeHandle endMarker = Copy(*end, Owner(), geometry.GetPos(portal.to), geometry.CellScale());
        // If an earlier portal ends in this cell, its exit element may already be here. Replacing
        // that loses no marker, since the exit's marker belongs to the element at its own entry.
        auto& entryElem = CreateLayerElem<PortalLayerElem>(portal.from.x, portal.from.y);
        entryElem.InitSpriteRenderer(startMarker->GetInChildren<SpriteRenderer>());
        entryElem.m_start = startMarker;
        entryElem.m_end = endMarker;
        // A cell that is also the entry of another portal keeps that entry, and with it the other markers.
        if (!ElemAt(portal.to.x, portal.to.y)) {
            // Gives the exit cell a renderer to work with, but no ownership: m_start and m_end
            // stay null.
            auto& exitElem = CreateLayerElem<PortalLayerElem>(portal.to.x, portal.to.y);
            exitElem.InitSpriteRenderer(endMarker->GetInChildren<SpriteRenderer>());
        }
    }
}

void Match3FruitExistLayer::Init(Match3Game& game, const std::string& atlasName) {
    Match3Layer::Init(game, atlasName);
    DestoryAll();
    const std::shared_ptr<Template> exit = content::GameBundleManager::GetGameObject("Match3Effect_FruitExit");
    const board::StageData& stage = Require(Game().PlayingStageData.get());
    for (int x = 0; x < board::BoardSize; ++x) {
        for (int y = 0; y < board::BoardSize; ++y) {
            // The cell has to be part of the board as well as carry the exit flag.
            if (exit && stage.GridData(x, y) != 0 && stage.CheckGridFlag(x, y, ToInt(board::GridFlag::GiftExit)))
                CreateFruitExit(*exit, x, y);
        }
    }
}

// Stored as it is, without the binding to the layer and the cell that the other layers' elements get.
void Match3FruitExistLayer::CreateFruitExit(const Template& prefab, int x, int y) {
    const BlockAreaGame& geometry = Geometry();
    auto elem = std::make_unique<FruitExistLayerElem>();
    elem->m_fruitExist = Copy(prefab, Owner(), geometry.GetPos(x, y), geometry.CellScale());
    m_elems(x, y) = std::move(elem);
}

// Stops two ropes from being drawn on top of each other. With (3, 4) and (4, 4) both playable, the
// right side of (3, 4) is refused and the rope appears as the left side of (4, 4). At the edge of
// the playable area no neighbour can draw it, so the cell keeps its own right or lower rope.
bool Match3RopeLayer::DrawsSide(Position cell, TDirection side) const {
    const board::StageData& stage = Require(Game().PlayingStageData.get());
    // Between two playable cells the rope is drawn once, by the cell to its right or below it.
    if (side == TDirection::EDir_Right && cell.x + 1 <= 19 && stage.GridData(cell.x + 1, cell.y) != 0)
        return false;
    if (side == TDirection::EDir_Down && cell.y + 1 <= 19 && stage.GridData(cell.x, cell.y + 1) != 0)
        return false;
    return Maps().HasRope(cell, side);
}

// Redraws only the ropes that this cell is in charge of. When a rope between two playable cells
// changes, the cell to its right or below it is the one to refresh.
void Match3RopeLayer::RefreshElem(int x, int y) {
    DestoryElem(x, y);
    const BlockAreaGame& geometry = Geometry();
    const float w = geometry.CurBlockWidth;
    const float h = geometry.CurBlockHeight;
    // Gathered here first, because the element is created only after the loop. It is created even
    // if no rope was drawn.
    std::array<Handle<Animator>, 4> drawn;
    for (const TDirection side : board::StraightDirections) {
        if (!DrawsSide(Position(x, y), side))
            continue;
        const Template* rope = RopeTemplate();
        if (!rope)
            continue;
        // Starts at the cell's centre and moves half a cell towards the side. The art lies flat,
        // so only left and right ropes are turned. With cells of 100 centred on (0, 0), the upper
        // rope sits at (0, 50) and the left one at (-50, 0), turned by 90 degrees.
        Vec3 at = geometry.GetPos(x, y);
        const NodeHandle copy = Copy(*rope, Owner(), at, geometry.CellScale());
        copy->SetName(fmt::format("Rope({},{}){}", x, y, EnumName(side)));
        if (side == TDirection::EDir_Up)
            at.y += h / 2;
        else if (side == TDirection::EDir_Down)
            at.y -= h / 2;
        else
            copy->SetLocalAngles({0, 0, 90});
        if (side == TDirection::EDir_Right)
            at.x += w / 2;
        else if (side == TDirection::EDir_Left)
            at.x -= w / 2;
        copy->SetLocalPosition(at);
        drawn.at(static_cast<size_t>(ToInt(side))) = copy->GetInChildren<Animator>(Inactive::Include);
    }
    CreateLayerElem<RopeLayerElem>(x, y).ropes = drawn;
}

// Loads on first use. After a failed load the next call tries again, and the caller just skips
// that rope.
const Template* Match3RopeLayer::RopeTemplate() {
    if (!m_rope)
        m_rope = content::GameBundleManager::GetGameObject("Match3Layer_Rope");
    return m_rope.get();
}

void Match3RopeLayer::Release() {
    Match3Layer::Release();
    // Drops the layer's hold on the template. The next RopeTemplate call loads it again.
    m_rope = nullptr;
}

// Finds the element that holds the rope on the given side, following the rule in DrawsSide. For
// (3, 4) and right, that is the left slot of (4, 4) with the trigger "right". Up and left stay in
// the cell itself and use "left". Other directions do nothing.
void Match3RopeLayer::MoveRope(Position p, TDirection dir) {
    struct Pluck {
        Position cell;
        TDirection slot;
        const char* trigger;
    };
    std::optional<Pluck> pluck;
    if (dir == TDirection::EDir_Up)
        pluck = Pluck{p, TDirection::EDir_Up, "left"};
    else if (dir == TDirection::EDir_Right)
        pluck = Pluck{{p.x + 1, p.y}, TDirection::EDir_Left, "right"};
    else if (dir == TDirection::EDir_Down)
        pluck = Pluck{{p.x, p.y + 1}, TDirection::EDir_Up, "right"};
    else if (dir == TDirection::EDir_Left)
        pluck = Pluck{p, TDirection::EDir_Left, "left"};
    if (!pluck)
        return;
    const auto* elem = ElemAt<RopeLayerElem>(pluck->cell.x, pluck->cell.y);
    if (!elem)
        return;
    // The slot is null when that side has no rope, and nothing is triggered then.
    if (const Handle<Animator>& rope = elem->ropes.at(static_cast<size_t>(ToInt(pluck->slot))))
        rope->SetTrigger(pluck->trigger);
}

// RefreshUnderIceItemImg stores the item in the element, so the layer needs this type and not the
// plain one.
std::unique_ptr<LayerElem> Match3UnderIceLayer::DoCreateLayerElem() {
    return std::make_unique<UnderIceLayerElem>();
}

std::unique_ptr<LayerElem> Match3PortalLayer::DoCreateLayerElem() {
    return std::make_unique<PortalLayerElem>();
}

std::unique_ptr<LayerElem> Match3RopeLayer::DoCreateLayerElem() {
    return std::make_unique<RopeLayerElem>();
}

} // namespace level
