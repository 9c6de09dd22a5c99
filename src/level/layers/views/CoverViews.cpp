// The views of table cloths and puzzle tiles.
#include "level/layers/views/CoverViews.h"

#include "board/data/StageRecords.h"
#include "board/model/GameUtil.h"
#include "content/GameBundleManager.h"
#include "core/scene/NumberDrawerSR.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/board_play/Match3Game.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Atlas.h"

#include <algorithm>

namespace level {

// Views for table cloths and puzzle tiles, which size and dress their sprites and pass collect
// events on to an animator. Awake gathers the animator, the sprites and the atlas, so it has to
// come before the calls that use them. A cloth is a stretched rectangle with an icon and a count.
// A puzzle tile works out once which neighbours belong to the same puzzle, as bits in spriteType,
// and picks its background, corner frames and body picture from them.
REGISTER_COMPONENT(Match3TableCloth);
REGISTER_COMPONENT(Match3Puzzle);

using namespace engine;
using board::Position;
using board::TDirection;

namespace {

void SizeSprite(const Handle<SpriteRenderer>& sprite, float width, float height) {
    if (!sprite)
        return;
    sprite->SetDrawMode(SpriteDrawMode::Sliced);
    sprite->SetSize({width, height});
}

// Inactive sprites are included, so a corner that is switched off still gets its sorting order and
// is right when it is switched on.
std::vector<Handle<SpriteRenderer>> SpritesOf(const Node& root) {
    return root.GetAllInChildren<SpriteRenderer>(Inactive::Include);
}

// The sprites take consecutive orders in the order they were gathered: three sprites at depth 100
// get 100, 101 and 102. A missing sprite still uses up its number. The caller has to leave that
// many orders free before the next view.
void SetDepths(const std::vector<Handle<SpriteRenderer>>& sprites, int depth) {
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i])
            sprites[i]->SetSortingOrder(depth + static_cast<int>(i));
    }
}

} // namespace

void Match3TableCloth::Describe(Fields& fields) {
    fields("shadow", shadow);
    fields("cloth", cloth);
    fields("frame", frame);
    fields("icon", icon);
    fields("collect", collect);
    fields("number", number);
}

void Match3TableCloth::Awake() {
    m_animator = Owner().Get<Animator>();
    m_sprites = SpritesOf(Owner());
    gameElementAtlas = content::GameBundleManager::LoadAtlas("Match3Atlas_GameElement");
}

void Match3TableCloth::SetDepth(int depth) {
    SetDepths(m_sprites, depth);
}

// Shadow and frame share the cloth's centre, so the extra 32 and 16 show as borders of 16 and 8 on
// each side. A cloth of 181 by 90 has a shadow of 213 by 122 and its centre at (90, -45).
void Match3TableCloth::SetSize(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    SizeSprite(shadow, w + 32, h + 32);
    SizeSprite(frame, w + 16, h + 16);
    SizeSprite(cloth, w, h);
    // The view stands at the rectangle's top-left corner, and its sprites are drawn about their centres.
    // In whole units: an odd size leaves the centre half a unit toward the corner.
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    const Vec3 centre{static_cast<float>(halfWidth), static_cast<float>(-halfHeight), 0};
    // Each sprite keeps its own z; only x and y are moved to the centre.
    for (const Handle<SpriteRenderer>& sprite : {shadow, frame, cloth}) {
        if (sprite)
            sprite->Owner().SetLocalPosition({centre.x, centre.y, sprite->Owner().LocalPosition().z});
    }
    if (collect)
        collect->SetLocalPosition(centre);
    if (m_animator && width < height)
        m_animator->SetBool("is_vertical", true);
}

// Scales the collect node evenly by the cell width against the standard block width; the height
// has no effect.
void Match3TableCloth::SetSpriteSize(float width, float /*height*/) {
    const float scale = width / board::GameUtil::BlockWidth();
    if (collect)
        collect->SetLocalScale({scale, scale, 1});
}

void Match3TableCloth::SetCollectColor(board::TBlockColor color) {
    collectColor = color;
    if (icon)
        icon->SetSprite(Match3Atlas::Instance().GetSprite(color));
}

void Match3TableCloth::SetCollectNum(int count) {
    if (number)
        number->SetNumberRapid(count);
}

void Match3TableCloth::OnCollect() {
    if (m_animator)
        m_animator->SetTrigger("collect");
}

void Match3TableCloth::OnAllCollect() {
    if (m_animator)
        m_animator->SetTrigger("all_collect");
}

void Match3TableCloth::SetTransparentEditor(bool transparent) {
    if (m_animator)
        m_animator->SetBool("transparent", transparent);
}

// The animator runs only at an alpha of exactly 1. At other values it is stopped first, as a
// running one could write its own alpha over the one set here.
void Match3TableCloth::SetAlphaEditor(float alpha) {
    if (m_animator)
        m_animator->SetEnabled(alpha == 1);
    if (cloth)
        cloth->SetAlpha(alpha);
}

void Match3Puzzle::Describe(Fields& fields) {
    fields("spriteType", spriteType);
    fields("bottom", bottom);
    fields("puzzle", puzzle);
    fields("corner_LT", corner_LT);
    fields("corner_RT", corner_RT);
    fields("corner_LB", corner_LB);
    fields("corner_RB", corner_RB);
}

void Match3Puzzle::Awake() {
    m_animator = Owner().Get<Animator>();
    m_sprites = SpritesOf(Owner());
    gameElementAtlas = content::GameBundleManager::LoadAtlas(AtlasName);
}

// Gives the atlas back only if Awake got one, and clears the pointer so that a second call
// releases nothing.
void Match3Puzzle::OnDestroy() {
    if (gameElementAtlas)
        content::GameBundleManager::UnLoadAtlas(AtlasName);
    gameElementAtlas = nullptr;
}

// The neighbour bits must be found first, as the three steps after it read them. Without the atlas
// from Awake the pictures are silently left as they were.
void Match3Puzzle::Init(board::Match3Logic& logic, const board::StagePuzzleData& data, Position p) {
    m_logic = &logic;
    InitSpriteType(data, p);
    SetBG();
    SetCorner();
    SetPuzzleBody();
}

// A neighbour counts only if its cell is in the same puzzle's list, so two puzzles side by side
// keep separate outlines. Bits are added to what spriteType already holds.
void Match3Puzzle::InitSpriteType(const board::StagePuzzleData& data, Position p) {
    constexpr std::array<std::pair<TDirection, Dir>, 8> Neighbours{{
        {TDirection::EDir_Left, LEFT},
        {TDirection::EDir_Right, RIGHT},
        {TDirection::EDir_Up, TOP},
        {TDirection::EDir_Down, BOTTOM},
        {TDirection::EDir_LeftUp, TOP_LEFT},
        {TDirection::EDir_LeftDown, BOTTOM_LEFT},
        {TDirection::EDir_UpRight, TOP_RIGHT},
        {TDirection::EDir_DownRight, BOTTOM_RIGHT},
    }};
    for (const auto& [direction, bit] : Neighbours) {
        Position neighbour = p;
        neighbour = neighbour.GoOneStep(direction);
        if (std::ranges::find(data.position, neighbour.ToInt()) != data.position.end())
            spriteType |= bit;
    }
}

// Counts the four sides only; diagonal bits matter just for the corners.
int Match3Puzzle::GetNeighborCount() const {
    return static_cast<int>(HasNeighbor(TOP)) + HasNeighbor(LEFT) + HasNeighbor(BOTTOM) + HasNeighbor(RIGHT);
}

void Match3Puzzle::SetSprite(const Handle<SpriteRenderer>& renderer, const std::string& name) const {
    if (renderer && gameElementAtlas)
        renderer->SetSprite(gameElementAtlas->Find(name));
}

void Match3Puzzle::SetBG() {
    const bool t = HasNeighbor(TOP);
    const bool l = HasNeighbor(LEFT);
    const bool b = HasNeighbor(BOTTOM);
    const bool r = HasNeighbor(RIGHT);
    std::string sprite = "Puzzle_BG_0";
    float angle = 0;
    // Any opposite pair is caught here, which takes in three and four neighbours as well: top,
    // bottom and left still give "Puzzle_BG_0". What falls through has either two sides that meet
    // at a corner or a single one, so the last branch can only be a lone right neighbour.
    if ((t && b) || (l && r) || (!t && !l && !b && !r)) {
        // A straight run, or a lone tile.
    } else if (t && l) {
        sprite = "Puzzle_BG_1", angle = 180;
    } else if (t && r) {
        sprite = "Puzzle_BG_1", angle = 90;
    } else if (l && b) {
        sprite = "Puzzle_BG_1", angle = 270;
    } else if (b && r) {
        sprite = "Puzzle_BG_1", angle = 0;
    } else if (t) {
        sprite = "Puzzle_BG_2", angle = 90;
    } else if (b) {
        sprite = "Puzzle_BG_2", angle = 270;
    } else if (l) {
        sprite = "Puzzle_BG_2", angle = 180;
    } else {
        sprite = "Puzzle_BG_2", angle = 0;
    }
    SetSprite(bottom, sprite);
    if (bottom)
        bottom->Owner().SetLocalAngles({0, 0, angle});
}

// Frames the outline one corner at a time, from the two sides that meet there and the diagonal
// between them. Offsets are in cell size over 100: a cell width of 90 gives w = 0.9. The logic
// handed to Init has to be a Match3Game, since it is cast to one here without a check.
void Match3Puzzle::SetCorner() {
    const BlockAreaGame* geometry = m_logic ? &static_cast<Match3Game&>(*m_logic).Geometry() : nullptr;
    const float w = geometry ? geometry->CurBlockWidth / 100 : 1;
    const float h = geometry ? geometry->CurBlockHeight / 100 : 1;

    struct Corner {
        Handle<SpriteRenderer> sprite;
        Dir first;
        Dir second;
        Dir diagonal;
        const char* name;
        // Signs of the corner's quadrant.
        float sx;
        float sy;
        bool switchedOn;
    };
    const std::array<Corner, 4> corners{{
        {corner_LT, TOP, LEFT, TOP_LEFT, "LT", -1, 1, false},
        {corner_RT, TOP, RIGHT, TOP_RIGHT, "RT", 1, 1, true},
        {corner_LB, BOTTOM, LEFT, BOTTOM_LEFT, "LB", -1, -1, true},
        {corner_RB, BOTTOM, RIGHT, BOTTOM_RIGHT, "RB", 1, -1, true},
    }};
    for (const Corner& corner : corners) {
        if (!corner.sprite)
            continue;
        Node& node = corner.sprite->Owner();
        if (corner.switchedOn)
            node.SetActive(true);
        const bool a = HasNeighbor(corner.first);
        const bool b = HasNeighbor(corner.second);
        const bool d = HasNeighbor(corner.diagonal);
        // With the diagonal and both sides present the corner lies inside the puzzle and needs no
        // frame. With the diagonal and one side, the tile on that side has an inner corner here
        // and draws it in its own a && b branch.
        if (d && (a || b)) {
            // Take a tile with top and top-left neighbours but no left one: the top tile sees left
            // and bottom without bottom-left, and puts its "LB" piece one cell to the left and one
            // down.
            node.SetActive(false);
        } else if (a && !b) {
            SetSprite(corner.sprite, "Puzzle_Frame_LR");
            // Only the vertical neighbour exists, so the outline runs straight past this side: the
            // upright piece sits on the edge, half a cell out, and a quarter cell toward that
            // neighbour. The b branch does the same with the axes swapped.
            node.SetLocalPosition({corner.sx * w / 2, corner.sy * h / 4, 0});
        } else if (a && b) {
            SetSprite(corner.sprite, std::string("Puzzle_Frame_") + corner.name + "_1");
            // An inner corner: the piece goes a whole cell out along both axes, over the empty
            // diagonal cell.
            node.SetLocalPosition({corner.sx * w, corner.sy * h, 0});
        } else if (b) {
            SetSprite(corner.sprite, "Puzzle_Frame_BT");
            node.SetLocalPosition({corner.sx * w / 4, corner.sy * h / 2, 0});
        } else if (!d) {
            SetSprite(corner.sprite, std::string("Puzzle_Frame_") + corner.name);
            node.SetLocalPosition({0, 0, 0});
        }
    }
}

void Match3Puzzle::SetPuzzleBody() {
    SetSprite(puzzle, "Puzzle_B" + GetPuzzleSubName());
}

// The letters come in the fixed order T, L, B, R, which the atlas names have to follow. Neighbours
// above and to the right give "_TR", so the body is "Puzzle_B_TR"; a lone tile gives "Puzzle_B_".
std::string Match3Puzzle::GetPuzzleSubName() const {
    std::string name = "_";
    for (const auto& [bit, letter] : {std::pair{TOP, 'T'}, {LEFT, 'L'}, {BOTTOM, 'B'}, {RIGHT, 'R'}}) {
        if (HasNeighbor(bit))
            name += letter;
    }
    return name;
}

void Match3Puzzle::SetDepth(int depth) {
    SetDepths(m_sprites, depth);
}

void Match3Puzzle::OnCollect() {
    if (m_animator)
        m_animator->SetTrigger("collect");
}

void Match3Puzzle::OnAllCollect() {
    if (m_animator)
        m_animator->SetTrigger("all_collect");
}

void Match3Puzzle::SetTransparentEditor(bool transparent) {
    if (m_animator)
        m_animator->SetBool("transparent", transparent);
}

} // namespace level
