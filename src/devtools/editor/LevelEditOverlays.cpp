/*
 * Draws the level editor's marks over the running board: birth flags as sprites, plane scores and
 * extra scores as text. Each overlay is a component on its own object of the root's edit layer,
 * which OverlayParent finds or makes. It keeps handles to the objects that it made, so that it can
 * destroy them before it draws again. A caption is only a text and a size; its update projects its
 * place through the board's camera and hands the text to the overlay anew each frame. The marks do
 * not follow the level's data by themselves: after a change the caller has to show or refresh them
 * again.
 */
#include "devtools/editor/LevelEditOverlays.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "core/config/CustomConfig.h"
#include "devtools/editor/LevelEditMarkers.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/OverlayText.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Atlas.h"
#include "level/scene/Match3Root.h"
#include "level/stage/Match3GameMain.h"

#include <fmt/format.h>

#include <algorithm>

namespace devtools {

using board::Position;

REGISTER_COMPONENT(EditCaption);
REGISTER_COMPONENT(Match3LevelEditBirthFlag);
REGISTER_COMPONENT(Match3LevelEditPlaneScore);
REGISTER_COMPONENT(Match3LevelEditPlaneExtraScore);

namespace {

// The flag offsets are drawn for a cell of 120 units, and so is the width of a flag.
constexpr float NominalCell = 120;
// Measured against the nominal cell, so a flag takes 36/120, or 0.3, of the real cell's width: 18
// units in a cell that is 60 wide.
constexpr float FlagSize = 36;
// Over the pieces and their layers.
constexpr int FlagOrder = 10000;

// "Match3/Birth/Normal" is the sprite "Birth_Normal" of the editor's flag atlas.
std::shared_ptr<engine::Sprite> FlagSprite(std::string_view name) {
    // Drops everything up to the first slash. A name without a slash is kept whole, because npos +
    // 1 wraps round to 0.
    std::string sprite(name.substr(name.find('/') + 1));
    std::ranges::replace(sprite, '/', '_');
    return level::Match3Atlas::Instance().GetSprite("Match3Atlas_EditFlags", sprite);
}

// The object of the edit layer that holds one kind of overlay; made under the edit parent when the root has none.
engine::NodeHandle OverlayParent(const engine::Handle<level::Match3Root>& root,
                                 engine::NodeHandle level::Match3Root::LayerEdit::*slot, const char* name) {
    // Callers take the null in two ways: the score overlays draw nothing, while the birth flags
    // throw.
    if (!root)
        return nullptr;
    // A reference to the root's own slot, so a node made below is stored in the root and the next
    // call finds it instead of making a second one.
    engine::NodeHandle& node = root->layerEdit.*slot;
    if (!node)
        node = engine::Node::Create(name, root->layerEditParent ? root->layerEditParent : root->GetNode());
    return node;
}

// The place is local to the parent. The text may be empty at first and filled in later, since an
// empty caption draws nothing.
engine::NodeHandle MakeCaption(engine::NodeHandle parent, const std::string& name, engine::Vec3 at, std::string text,
                               float size) {
    const engine::NodeHandle node = engine::Node::Create(name, parent);
    // Drawn by the camera of the board that it stands on.
    node->SetLayer(parent->Layer());
    node->SetLocalPosition(at);
    const engine::Handle<EditCaption> caption = node->Add<EditCaption>();
    caption->text = std::move(text);
    caption->size = size;
    return node;
}

// The characters that a caption shows: its colour tags take no room.
size_t ShownLength(std::string_view text) {
    // Counts bytes outside the angle brackets, so "<color=#000000>12</color>" gives 2. A character
    // of several bytes counts as several, and a "<" that is never closed hides the rest of the
    // text.
    size_t shown = 0;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            ++shown;
    }
    return shown;
}

// Emptying the list along with the nodes makes a second call harmless and leaves no handles to
// destroyed objects behind. Null handles are passed over.
void DestroyAll(std::vector<engine::NodeHandle>& nodes) {
    for (const engine::NodeHandle& node : nodes) {
        if (node)
            node->Destroy();
    }
    nodes.clear();
}

} // namespace

// ---- EditCaption

void EditCaption::Describe(engine::Fields& fields) {
    fields("text", text);
    fields("size", size);
}

void EditCaption::Update() {
    if (text.empty())
        return;
    // The camera is looked up by layer on each frame, which is why MakeCaption copies the parent's
    // layer. Without a camera for it the caption is skipped for this frame.
    const engine::Handle<engine::Camera> camera = engine::Camera::ForLayer(Owner().Layer());
    if (!camera)
        return;
    const engine::Vec3 screen = camera->WorldToScreen(Owner().Position());
    // Screen points count from the bottom, the overlay from the top; the caption is centred on its place.
    const float width = size * 0.3f * static_cast<float>(ShownLength(text));
    // Here width is half of the estimated text width, at 0.6 of the size for each character. "+50"
    // at size 24 shows 3 characters, so it starts 0.3 * 24 * 3 = 21.6 units left of the projected
    // point.
    engine::OverlayText::Add({screen.x - width, static_cast<float>(engine::Screen::Height()) - screen.y - size / 2},
                             text, size);
}

// ---- Birth flags

Match3LevelEditBirthFlag& Match3LevelEditBirthFlag::Find(level::Match3GameMain& blockArea) {
    const engine::NodeHandle parent =
        OverlayParent(blockArea.match3Root, &level::Match3Root::LayerEdit::birthFlag, "BirthFlag");
    // The method returns a reference, so it cannot report a missing root with null as the score
    // overlays do.
    if (!parent)
        throw std::logic_error("the level has no scene root for its birth flags");
    return *parent->GetOrAdd<Match3LevelEditBirthFlag>();
}

// Goes through RefreshFlag, which clears each cell first, so calling it again does not stack a
// second set of flags.
void Match3LevelEditBirthFlag::ShowFlag(level::Match3GameMain& blockArea) {
    for (const Position p : board::AllCells)
        RefreshFlag(blockArea, p.x, p.y);
}

void Match3LevelEditBirthFlag::RefreshFlag(level::Match3GameMain& blockArea, int i, int j) {
    ClearFlag(i, j);
    ShowFlag(blockArea, i, j);
}

// Only adds. A caller that has not cleared the cell gets its flags twice, and FlagCount then
// counts both sets; RefreshFlag is the call that replaces them.
void Match3LevelEditBirthFlag::ShowFlag(level::Match3GameMain& blockArea, int i, int j) {
    const int flags = blockArea.PlayingStageData->GridData(i, j);
    for (const Match3LevelEditGrid::Icon& icon : Match3LevelEditGrid::Icons(flags))
        AddFlag(blockArea, i, j, icon.name);
}

void Match3LevelEditBirthFlag::AddFlag(level::Match3GameMain& blockArea, int x, int y, const std::string& spriteName) {
    Match3LevelEditGrid::Icon placement{nullptr, {0, 0}};
    // The caller gives only a name, so the icons are asked for with every flag bit set and
    // searched for its offset. A name that none of them has keeps the offset 0, 0.
    for (const Match3LevelEditGrid::Icon& icon : Match3LevelEditGrid::Icons(~0)) {
        if (spriteName == icon.name)
            placement = icon;
    }
    const level::BlockAreaGame& geometry = blockArea.Geometry();
    const float scale = geometry.CurBlockWidth / NominalCell;
    const engine::NodeHandle flag = engine::Node::Create(spriteName, GetNode());
    flag->SetLayer(Owner().Layer());
    // Offsets are in units of the nominal cell and shrink or grow with the real one: in a cell 90
    // wide the scale is 0.75, and an offset of 40 becomes 30.
    flag->SetLocalPosition(geometry.GetPos(x, y) + engine::Vec3(placement.offset * scale, 0));
    const engine::Handle<engine::SpriteRenderer> image = flag->Add<engine::SpriteRenderer>();
    image->SetSprite(FlagSprite(spriteName));
    image->SetSortingOrder(FlagOrder);
    // Without a sprite, or with one of no width, the object keeps its scale; the test also keeps
    // the division below from dividing by zero.
    if (const std::shared_ptr<engine::Sprite>& sprite = image->GetSprite(); sprite && sprite->Bounds().width > 0) {
        // One factor serves both axes, so the sprite keeps its proportions. In a cell of 120, a
        // sprite 72 wide is scaled by 36 / 72 = 0.5.
        const float size = FlagSize * scale / sprite->Bounds().width;
        flag->SetLocalScale({size, size, 1});
    }
    // The cell's list is what ClearFlag destroys, so a flag that is not recorded here would stay
    // on the board.
    m_flags(x, y).push_back(flag);
}

// Destroys the flags but leaves the component in place, so they can be shown again on the same
// overlay.
void Match3LevelEditBirthFlag::CloseFlag() {
    for (const Position p : board::AllCells)
        ClearFlag(p.x, p.y);
}

void Match3LevelEditBirthFlag::ClearFlag(int i, int j) {
    DestroyAll(m_flags(i, j));
}

// ---- Plane scores

void Match3LevelEditPlaneScore::Load(engine::Handle<level::Match3Root> match3Root, level::Match3GameMain& blockArea,
                                     const board::Grid<int>& score) {
    const engine::NodeHandle parent =
        OverlayParent(match3Root, &level::Match3Root::LayerEdit::planeScore, "PlaneScore");
    if (!parent)
        return;
    const engine::Handle<Match3LevelEditPlaneScore> overlay = parent->GetOrAdd<Match3LevelEditPlaneScore>();
    // The base label only carries the font size that CreateText reads. It is made once and kept
    // out of textObjects, so Clear does not destroy it.
    if (!overlay->baseLabel) {
        overlay->baseLabel = MakeCaption(parent, "BaseLabel", {}, "", 22);
        overlay->baseLabel->SetActive(false);
    }
    overlay->Show(blockArea, score);
}

// Unlike Load it makes nothing: the result is null until the overlay has been loaded. The pointer
// is borrowed from the component's object.
Match3LevelEditPlaneScore* Match3LevelEditPlaneScore::FindIn(engine::Handle<level::Match3Root> match3Root) {
    if (!match3Root || !match3Root->layerEdit.planeScore)
        return nullptr;
    return match3Root->layerEdit.planeScore->Get<Match3LevelEditPlaneScore>().Get();
}

void Match3LevelEditPlaneScore::ClearIn(engine::Handle<level::Match3Root> match3Root) {
    if (Match3LevelEditPlaneScore* overlay = FindIn(match3Root))
        overlay->Clear();
}

void Match3LevelEditPlaneScore::Show(level::Match3GameMain& blockArea, const board::Grid<int>& score) {
    Clear();
    planeScore.Fill(nullptr);
    for (const Position p : board::AllCells) {
        // Cells with a score of 0 or less get no caption and keep a null entry in planeScore.
        if (score[p] <= 0)
            continue;
        const engine::NodeHandle text = CreateText(blockArea, p.x, p.y);
        EditCaption* caption = text->Get<EditCaption>().Get();
        // Whole-number division: a score of 125 shows 12, and scores from 1 to 9 show 0.
        caption->text = fmt::format("<color=#000000>{}</color>", score[p] / 10);
        planeScore[p] = caption;
    }
    // Set even when no cell had a score to show, so it tells that the overlay is switched on, not
    // that captions exist.
    m_shown = true;
}

void Match3LevelEditPlaneScore::Clear() {
    DestroyAll(textObjects);
    // These are plain pointers to the captions just destroyed, so they have to be dropped together
    // with the nodes.
    planeScore.Fill(nullptr);
    m_shown = false;
}

engine::NodeHandle Match3LevelEditPlaneScore::CreateText(level::Match3GameMain& blockArea, int i, int j) {
    const engine::Vec3 at = blockArea.Geometry().GetPos(i, j) + core::CustomConfig::GameAreaOffset();
    // Falls back to 22, the size that Load gives the label, when Show is used without Load.
    const float size = baseLabel ? baseLabel->Get<EditCaption>()->size : 22;
    const engine::NodeHandle text = MakeCaption(GetNode(), fmt::format("Score{},{}", i, j), at, "", size);
    // Recording the node hands it to Clear, so the caller must not destroy it. Its text stays
    // empty until the caller sets it.
    textObjects.push_back(text);
    return text;
}

// ---- Plane extra scores

void Match3LevelEditPlaneExtraScore::Refresh(level::Match3GameMain& blockArea,
                                             engine::Handle<level::Match3Root> match3Root) {
    const engine::NodeHandle parent =
        OverlayParent(match3Root, &level::Match3Root::LayerEdit::planeExtraScore, "PlaneExtraScore");
    if (!parent)
        return;
    const engine::Handle<Match3LevelEditPlaneExtraScore> overlay = parent->GetOrAdd<Match3LevelEditPlaneExtraScore>();
    // Cleared before the values are read, so a cell whose value has dropped to 0 loses its old
    // caption.
    overlay->Clear();
    const level::BlockAreaGame& geometry = blockArea.Geometry();
    for (const Position p : board::AllCells) {
        const int value = blockArea.runtimeStageData->PlaneExtraScoreMap[p];
        if (value <= 0)
            continue;
        // Low in the cell, clear of the piece's own marks.
        const engine::Vec3 at = geometry.GetPos(p) + engine::Vec3(0, -geometry.CurBlockHeight * 0.3f, 0);
        overlay->textObjects.push_back(MakeCaption(parent, fmt::format("Extra{},{}", p.x, p.y), at,
                                                   fmt::format("<color=#FF60C0>+{}</color>", value), 24));
    }
}

void Match3LevelEditPlaneExtraScore::ClearIn(engine::Handle<level::Match3Root> match3Root) {
    if (!match3Root || !match3Root->layerEdit.planeExtraScore)
        return;
    // The object can exist without the component, and then there is nothing to clear.
    if (const engine::Handle<Match3LevelEditPlaneExtraScore> overlay =
            match3Root->layerEdit.planeExtraScore->Get<Match3LevelEditPlaneExtraScore>())
        overlay->Clear();
}

void Match3LevelEditPlaneExtraScore::Clear() {
    DestroyAll(textObjects);
}

} // namespace devtools
