/*
 * Converts level records into objects of an editor scene and, for some kinds, back into records.
 * Loading goes from a record through Init or SetStageData into plain fields, and Refresh then
 * places the node or rebuilds its children from those fields. GetStageData packs the fields again
 * and does not look at the node. Movable markers work the other way round and derive their cell
 * from where the node stands. The tutorial markers read the steps of a stage from FtueManager, and
 * the grid marker writes its flags to the overlay each frame.
 */
#include "devtools/editor/LevelEditMarkers.h"

#include "board/model/Position.h"
#include "devtools/DeveloperTools.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Enum.h"
#include "engine/widgets/OverlayText.h"
#include "level/scene/Match3Atlas.h"
#include "levelui/tutorial/FtueManager.h"
#include "levelui/tutorial/FtueProgress.h"

#include <cmath>

namespace devtools {

using board::Position;
using board::TBlockColor;

REGISTER_COMPONENT(Match3LevelEditBigBlock);
REGISTER_COMPONENT(Match3LevelEditBigEatAColor2);
REGISTER_COMPONENT(Match3LevelEditRotateColors);
REGISTER_COMPONENT(Match3LevelEditVerticalCover);
REGISTER_COMPONENT(Match3LevelEditPuzzle);
REGISTER_COMPONENT(Match3LevelEditTableCloth);
REGISTER_COMPONENT(Match3LevelEditBlock);
REGISTER_COMPONENT(Match3LevelEditMovableObject);
REGISTER_COMPONENT(Match3LevelEditFishData);
REGISTER_COMPONENT(Match3LevelEditLayer);
REGISTER_COMPONENT(Match3LevelEditFTUEItem);
REGISTER_COMPONENT(Match3LevelEditFTUE);
REGISTER_COMPONENT(Match3LevelEditGrid);

namespace {

constexpr float Cell = 120;
// Must stay half of Cell: the centring of rings and cloths and the rounding in UpdatePosition
// depend on it.
constexpr float HalfCell = 60;
constexpr float MarkerScale = 100;

} // namespace

// The position is relative to the parent, so cell (2, 3) lands at (240, -360) from it. Rows grow
// downwards while y grows upwards, hence the minus sign.
engine::Handle<engine::SpriteRenderer> Match3LevelEditElemBase::CreateImage(int i, int j, engine::NodeHandle parent,
                                                                            int sortOrder,
                                                                            const std::string& spriteName,
                                                                            const std::string& name) {
    const engine::NodeHandle image = engine::Node::Create(name, parent);
    image->SetLocalPosition({Cell * static_cast<float>(i), -Cell * static_cast<float>(j), 0});
    return AddImage(image, sortOrder, spriteName);
}

engine::Handle<engine::SpriteRenderer> Match3LevelEditElemBase::AddImage(engine::NodeHandle obj, int sortOrder,
                                                                         const std::string& spriteName) {
    // Reuses a renderer that the object already has, so a second call changes the picture instead
    // of adding another one.
    const engine::Handle<engine::SpriteRenderer> image = obj->GetOrAdd<engine::SpriteRenderer>();
    image->SetSprite(level::Match3Atlas::Instance().GetSpriteGameElement(spriteName));
    image->SetSortingOrder(sortOrder);
    return image;
}

void Match3LevelEditBigBlock::Describe(engine::Fields& fields) {
    fields("x", x);
    fields("y", y);
}

// Without a record the marker only gets its scale and keeps the cell and colours it has.
void Match3LevelEditBigEatAColor2::Init(const board::StageBigEatAColor2* data) {
    Owner().SetLocalScale({MarkerScale, MarkerScale, 1});
    if (!data)
        return;
    colors.insert(colors.end(), data->colors.begin(), data->colors.end());
    const Position cell(data->pos);
    x = cell.x;
    y = cell.y;
}

// Packs the cell the way Init unpacks it, so an unchanged marker gives back the same position.
board::StageBigEatAColor2 Match3LevelEditBigEatAColor2::GetStageData() const {
    return {.pos = Position(x, y).ToInt(), .colors = colors};
}

void Match3LevelEditRotateColors::Describe(engine::Fields& fields) {
    // The base adds the cell, so a field added to the big block shows up here too.
    Match3LevelEditBigBlock::Describe(fields);
    fields("size", size);
    fields("rotate", rotate);
    fields("type", type);
}

void Match3LevelEditVerticalCover::Describe(engine::Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("length", length);
}

void Match3LevelEditMovableObject::Describe(engine::Fields& fields) {
    fields("x", x);
    fields("y", y);
}

void Match3LevelEditRotateColors::SetStageData(const board::StageRotateColors& data) {
    const Position cell(data.pos);
    x = cell.x;
    y = cell.y;
    size = data.size;
    rotate = data.rotate;
    type = data.type;
    // Comes last because it places the node from the fields set above.
    Refresh();
}

// Built from the fields alone: moving the node in the scene does not change the record until x and
// y are changed.
board::StageRotateColors Match3LevelEditRotateColors::GetStageData() const {
    return {.pos = Position(x, y).ToInt(), .size = size, .rotate = rotate, .type = type};
}

void Match3LevelEditRotateColors::Refresh() {
    SetPosition(x, y, size);
    SetRotation();
}

// Places the node without storing the arguments in x, y or size. For a ring of 2 cells at (3, 1)
// the shift is 60, which gives position (420, -180) and scale 200. That is the middle of columns 3
// and 4 and of rows 1 and 2.
void Match3LevelEditRotateColors::SetPosition(int cellX, int cellY, int cells) {
    // A larger ring is centred on its block of cells.
    const float shift = cells < 2 ? 0 : HalfCell * static_cast<float>(cells) - HalfCell;
    Owner().SetLocalPosition({shift + Cell * static_cast<float>(cellX), -shift - Cell * static_cast<float>(cellY), 0});
    const float scale = MarkerScale * static_cast<float>(cells);
    Owner().SetLocalScale({scale, scale, 1});
}

void Match3LevelEditRotateColors::SetRotation() {
    // Sets an absolute angle, so repeated calls do not add up: a rotate of 1 gives -90 degrees and
    // 3 gives -270.
    Owner().SetLocalAngles({0, 0, -90.0f * static_cast<float>(rotate)});
}

void Match3LevelEditPuzzle::SetStageData(const board::StagePuzzleData& data) {
    list = data.position;
    Refresh();
}

// The children are thrown away and built anew from the list, so changes made to them by hand are
// lost. An empty list leaves none.
void Match3LevelEditPuzzle::Refresh() {
    for (const engine::NodeHandle& child : Owner().Children())
        child->Destroy();
    for (const int packed : list) {
        const Position cell(packed);
        // The packed cell number serves as the name, which lets a piece be matched to its entry in
        // the list.
        const engine::NodeHandle piece = engine::Node::Create(std::to_string(packed), GetNode());
        piece->SetLocalPosition({Cell * static_cast<float>(cell.x), -Cell * static_cast<float>(cell.y), 0});
        piece->SetLocalScale({1, 1, 1});
    }
}

// The rectangle comes from the caller; the record supplies just the colour and the count.
void Match3LevelEditTableCloth::SetStageData(const board::StageTableClothData& data, int clothLeft, int clothRight,
                                             int clothTop, int clothBottom) {
    left = clothLeft;
    right = clothRight;
    top = clothTop;
    bottom = clothBottom;
    color = data.collectData.BlockColor;
    collectCount = data.collectData.CollectCount;
    Refresh();
}

void Match3LevelEditTableCloth::Refresh() {
    for (const engine::NodeHandle& child : Owner().Children())
        child->Destroy();
    // Edges are inclusive, so equal ones still cover one cell. A reversed rectangle leaves the
    // node where it was and without children.
    if (right < left || bottom < top)
        return;
    // Moves the node to the middle of the rectangle. Columns 2 to 4 and rows 1 to 2 give x = 120 +
    // 240 = 360 and y = -60 - 120 = -180.
    Owner().SetLocalPosition({static_cast<float>(right - left) * HalfCell + Cell * static_cast<float>(left),
                              -static_cast<float>(bottom - top) * HalfCell - Cell * static_cast<float>(top), 0});
    Owner().SetLocalScale({MarkerScale, MarkerScale, 1});
    CreateNumObject(GetNode(), 0, collectCount);
}

engine::NodeHandle Match3LevelEditTableCloth::CreateNumObject(engine::NodeHandle parent, int /*sortOrder*/, int num) {
    const engine::NodeHandle holder = engine::Node::Create("Num", parent);
    // A negative number would give negative remainders and so names with a minus sign.
    if (num < 0)
        return holder;
    // The body runs before the test, so 0 still gets one child named 0. The number 305 gives 5, 0
    // and 3 in that order.
    do {
        engine::Node::Create(std::to_string(num % 10), holder);
        num /= 10;
    } while (num > 0);
    return holder;
}

void Match3LevelEditBlock::Describe(engine::Fields& fields) {
    fields("color", color);
    fields("hp", hp);
    fields("special", special);
    fields("x", x);
    fields("y", y);
    fields("cage", cage);
    fields("cageMove", cageMove);
}

// Leaves cage and cageMove as they are; a caller that needs them sets them separately.
void Match3LevelEditBlock::Init(int cellX, int cellY, TBlockColor kind, int hitPoints, board::TSpecialBlock marker) {
    x = cellX;
    y = cellY;
    color = kind;
    hp = hitPoints;
    special = marker;
}

std::string Match3LevelEditBlock::GetSpriteName() const {
    // The factory kinds are tested as a range, so PlaneFactory1 to PlaneFactory6 must stay
    // together in the enumeration: a kind placed between them would also get its hit points added.
    const bool showsHp = color == TBlockColor::Nut || color == TBlockColor::RoundStone ||
                         color == TBlockColor::PlaneBless || color == TBlockColor::PlaneAngle ||
                         color == TBlockColor::Strawberry || color == TBlockColor::Link ||
                         (color >= TBlockColor::PlaneFactory1 && color <= TBlockColor::PlaneFactory6);
    // A Nut with 2 hit points gives Nut2, while a kind outside the list gives its bare name
    // whatever its hp.
    return engine::EnumName(color) + (showsHp ? std::to_string(hp) : "");
}

void Match3LevelEditMovableObject::Awake() {
    UpdatePosition();
    // Remembering the version here keeps the first Update from working out the same cell again.
    m_placement = Owner().PlacementVersion();
}

void Match3LevelEditMovableObject::Update() {
    // Comparing versions spares the calculation on frames where the node has not moved.
    if (Owner().PlacementVersion() == m_placement)
        return;
    UpdatePosition();
    // Read after UpdatePosition, which is virtual, so a move made by an override is not taken for
    // a new one on the next frame.
    m_placement = Owner().PlacementVersion();
}

// Adding half a cell before cutting off the fraction picks the nearest cell for positions that are
// not negative. A node at (250, -130) gives 310 / 120 and 190 / 120, so cell (2, 1).
void Match3LevelEditMovableObject::UpdatePosition(engine::Vec3 offset) {
    const engine::Vec3& local = Owner().LocalPosition();
    x = static_cast<int>(std::trunc((offset.x + local.x + HalfCell) / Cell));
    y = static_cast<int>(std::trunc((offset.y - local.y + HalfCell) / Cell));
}

// Snaps the node to the stored cell and leaves x and y alone. With no offset, a node dropped at x
// = 250 in column 2 moves to 240.
void Match3LevelEditMovableObject::AlignPosition(engine::Vec3 offset) {
    Owner().SetLocalPosition({Cell * static_cast<float>(x) - offset.x, -Cell * static_cast<float>(y) - offset.y, 0});
}

void Match3LevelEditFTUEItem::Init(const levelui::FtueItem& item) {
    moveStep = item.moveStep;
    from = {item.from.x, item.from.y};
    to = {item.to.x, item.to.y};
    // Emptied first, so that a second Init replaces the area instead of extending it.
    highlightArea.clear();
    for (const board::Position cell : item.highlightArea)
        highlightArea.push_back({cell.x, cell.y});
    // The cast goes by number, so HighLightType must keep its values in the order that the item's
    // highlightType uses.
    highlightType = static_cast<HighLightType>(item.highlightType);
}

// Gathers the steps of every in-level tutorial triggered by this stage and creates the manager if
// there is none yet. Numbering restarts for each tutorial, so child names can repeat when a stage
// has several.
void Match3LevelEditFTUE::Init(int stage) {
    levelui::FtueManager* tutorials = levelui::FtueManager::Instance();
    if (!tutorials)
        tutorials = &levelui::FtueManager::Create();
    bool found = false;
    for (const auto& [name, progress] : tutorials->FtueMap) {
        if (!progress || progress->triggerStage != stage || progress->ftueType != levelui::FtueType::Game)
            continue;
        // Set for a matching tutorial even if it has no steps, so the component then stays with an
        // empty list.
        found = true;
        for (int i = 0; i < static_cast<int>(progress->ftueItems.size()); ++i)
            Add(progress->ftueItems[static_cast<size_t>(i)], i);
    }
    if (!found)
        Destroy();
}

void Match3LevelEditFTUE::Add(const levelui::FtueItem& item, int index) {
    // Names count from 1, so index 0 becomes Item1.
    const engine::NodeHandle child = engine::Node::Create("Item" + std::to_string(index + 1), GetNode());
    const engine::Handle<Match3LevelEditFTUEItem> marker = child->Add<Match3LevelEditFTUEItem>();
    marker->Init(item);
    items.push_back(marker);
}

void Match3LevelEditGrid::Describe(engine::Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("gridFlag", gridFlag);
}

std::vector<Match3LevelEditGrid::Icon> Match3LevelEditGrid::Icons(int flags) {
    struct Entry {
        board::GridFlag flag;
        Icon icon;
    };
    // Each entry pairs a flag with a picture path and its offset from the middle of the cell. A
    // flag without an entry here, such as GridFlag::Portal, gets no caption.
    static constexpr Entry Table[] = {
        {board::GridFlag::Birth, {"Match3/Birth/Normal", {-45, 50}}},
        {board::GridFlag::HardBlock, {"Match3/Birth/HardBlock", {-15, 50}}},
        {board::GridFlag::CollectBlock, {"Match3/Birth/CollectBlock", {15, 50}}},
        {board::GridFlag::Randbox, {"Match3/Birth/Randbox", {45, 50}}},
        {board::GridFlag::PlaneBless, {"Match3/Birth/PlaneBless", {-45, 20}}},
        {board::GridFlag::HardBlock7, {"Match3/Birth/HardBlock7", {-15, 20}}},
        {board::GridFlag::GiftBirth, {"Match3/Birth/PlaneDesign", {15, 20}}},
        {board::GridFlag::NutBirth, {"Match3/Birth/Nut", {45, 20}}},
        {board::GridFlag::GiftExit, {"Match3/GridFlag/FruitExit", {0, -50}}},
        {board::GridFlag::PortalStart, {"Match3/GridFlag/PortalStart", {0, -50}}},
        {board::GridFlag::PortalEnd, {"Match3/GridFlag/PortalEnd", {0, 50}}},
    };
    std::vector<Icon> icons;
    for (const Entry& entry : Table) {
        // The flags are bits of one number, so a cell can yield several icons, and no flags at all
        // yield an empty list.
        if ((flags & engine::ToInt(entry.flag)) != 0)
            icons.push_back(entry.icon);
    }
    return icons;
}

void Match3LevelEditGrid::Update() {
    // There is no scene view to draw into, so the flags go on the developers' overlay.
    if (!DeveloperTools::IsDeveloperBuild() || gridFlag == 0)
        return;
    // The camera must be the one that draws this node's layer, or the captions would not sit over
    // the cell. Without one nothing is shown.
    const engine::Handle<engine::Camera> camera = engine::Camera::ForLayer(Owner().Layer());
    if (!camera)
        return;
    for (const Icon& icon : Icons(gridFlag)) {
        // The offset is added in world units before the projection, so the captions keep their
        // place in the cell when the camera zooms.
        const engine::Vec3 screen = camera->WorldToScreen(Owner().Position() + engine::Vec3(icon.offset, 0));
        // The caption is the part after the last slash: Match3/Birth/Nut shows as Nut. A name
        // without a slash would be shown whole, because npos + 1 wraps to 0.
        const std::string_view name = icon.name;
        // Screen points count from the bottom, the overlay from the top.
        engine::OverlayText::Add({screen.x, static_cast<float>(engine::Screen::Height()) - screen.y},
                                 std::string(name.substr(name.rfind('/') + 1)), 16);
    }
}

} // namespace devtools
