/*
 * Draws the board's larger pieces and those made of many parts, turning what the rules report into
 * sprites, draw orders and animator parameters. GameBlock drives a view: it resets it, calls
 * RefreshBlock for the kind and SetDepth for the cell, and later passes on hit points and
 * BlockEvent messages. Several views collect their sprites or the template's draw orders in Init,
 * so Init has to run before SetDepth. Views are reused through the pool, so what one piece leaves
 * on a view has to be put back by Reset or RefreshBlock. The bottle also works the other way: its
 * Update reports hit points back to the piece.
 */
#include "board/elements/bigcolourbomb/Match3BigEatAColor2Logic.h"
#include "board/elements/foldingpaper/Match3FoldingPaperLogic.h"
#include "board/elements/multicolour/Match3MultipleColorLogic.h"
#include "board/elements/rotatecolors/Match3RotateColorsLogic.h"
#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"
#include "content/GameBundleManager.h"
#include "core/base/Debug.h"
#include "core/scene/NumberDrawerSR.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/OverlayText.h"
#include "level/effects/Match3EffectManager.h"
#include "level/pieces/BlockInstance.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstanceBigChocolate);
REGISTER_COMPONENT(BlockInstanceBigEatAColor2);
REGISTER_COMPONENT(BlockInstanceBigIceCreator);
REGISTER_COMPONENT(BlockInstanceBigStagedCollect);
REGISTER_COMPONENT(BlockInstanceBottle);
REGISTER_COMPONENT(BlockInstanceFlowerCollector);
REGISTER_COMPONENT(BlockInstanceFoldingPaper);
REGISTER_COMPONENT(BlockInstanceGroupBlock);
REGISTER_COMPONENT(BlockInstanceGroupIceBlock);
REGISTER_COMPONENT(BlockInstanceMultipleColor);
REGISTER_COMPONENT(BlockInstancePizza);
REGISTER_COMPONENT(BlockInstanceRotateColors);
REGISTER_COMPONENT(BlockInstanceStatue);
REGISTER_COMPONENT(BlockInstanceTreasureBox);

namespace {

// Records the orders set in the template. An empty slot gives 0 and is not skipped, so the result
// keeps the same indexes as the sprites.
std::vector<int> OrdersOf(const std::vector<BlockInstance::Sprite>& sprites) {
    std::vector<int> orders;
    orders.reserve(sprites.size());
    for (const BlockInstance::Sprite& sprite : sprites)
        orders.push_back(sprite ? sprite->SortingOrder() : 0);
    return orders;
}

// Turns about the z axis, in degrees; a missing node is ignored.
void Turn(const NodeHandle& node, float degrees) {
    if (node)
        node->SetLocalAngles({0, 0, degrees});
}

void Trigger(const Handle<Animator>& animator, std::string_view trigger) {
    if (animator)
        animator->SetTrigger(trigger);
}

} // namespace

// ---- Big chocolate

void BlockInstanceBigChocolate::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("animator", animator);
    fields("hp2", hp2);
}

void BlockInstanceBigChocolate::Init() {
    sprites = SpritesBelow(Owner());
}

void BlockInstanceBigChocolate::SetDepth(int depth) {
    _depth = depth;
    // The order of the list becomes the order of drawing: the third sprite lies at depth + 2.
    for (size_t i = 0; i < sprites.size(); ++i)
        SetOrder(sprites[i], depth + static_cast<int>(i));
}

void BlockInstanceBigChocolate::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    // One template serves both directions: the vertical kind is the same art turned by -90
    // degrees. The angle is set to 0 for the other kind because a reused view may still be turned.
    if (animator)
        Turn(animator->GetNode(), block.color == TBlockColor::BigChocolateV ? -90.0f : 0.0f);
}

void BlockInstanceBigChocolate::RefreshHp(GameBlock& block) {
    // The second layer shows at exactly 2 hit points and is hidden at any other count.
    SetVisible(hp2, block.Hp == 2);
}

void BlockInstanceBigChocolate::BlockEvent(std::string_view trigger) {
    Trigger(animator, trigger);
}

// ---- The cake box

const std::vector<std::vector<TBlockColor>>& BlockInstanceBigEatAColor2::TemplateColors() {
    using enum TBlockColor;
    // The position in this list matters: it picks the group in collect and, plus one, the first
    // digit of the trigger's name. A new set belongs at the end. The colours are compared in
    // order, so the same colours in another order do not match.
    static const std::vector<std::vector<TBlockColor>> templates = {
        {Block1, Block2, Block3},
        {Block1, Block2, Block3, Block4},
        {Block1, Block2, Block1, Block2},
        {Block1, Block2, Block3, Block4, Block5},
    };
    return templates;
}

void BlockInstanceBigEatAColor2::Template::Describe(Fields& fields) {
    fields("sprites", sprites);
}

void BlockInstanceBigEatAColor2::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("inside", inside);
    fields("cover", cover);
    fields("collect", collect);
}

void BlockInstanceBigEatAColor2::SetDepth(int depth) {
    _depth = depth;
    SetOrder(inside, depth);
    // From back to front: inside, body, collectables, cover. A group of five collectables takes
    // depth + 2 to depth + 6, just under the cover at depth + 7; a sixth would reach the cover's
    // order.
    SetOrder(body, depth + 1);
    for (const Template& group : collect) {
        for (size_t j = 0; j < group.sprites.size(); ++j)
            SetOrder(group.sprites[j], depth + static_cast<int>(j) + 2);
    }
    SetOrder(cover, depth + 7);
}

void BlockInstanceBigEatAColor2::BlockEvent(std::string_view trigger) {
    Trigger(blockAnim, trigger);
}

void BlockInstanceBigEatAColor2::BlockEvent(board::BaseExtBlock& record) {
    // Records of other kinds are ignored.
    auto* box = dynamic_cast<board::BigEatAColor2Block*>(&record);
    if (!box)
        return;
    // The template is looked up until one matches; after that the index stays and only removals
    // are handled. All groups are hidden first, so just the matching one is seen.
    if (templateIndex == -1) {
        const auto& templates = TemplateColors();
        for (size_t i = 0; i < templates.size(); ++i) {
            if (templates[i] == box->colors)
                templateIndex = static_cast<int>(i);
        }
        for (const Template& group : collect) {
            for (const Sprite& sprite : group.sprites)
                SetVisible(sprite, false);
        }
        if (templateIndex == -1) {
            core::Debug::Log("蛋糕盒模板颜色错误");
        } else {
            if (templateIndex < static_cast<int>(collect.size())) {
                for (const Sprite& sprite : collect[static_cast<size_t>(templateIndex)].sprites)
                    SetVisible(sprite, true);
            }
        }
    }
    if (templateIndex >= 0 && box->lastRemove > 0) {
        // Template index 1 with a lastRemove of 3 gives the trigger "23".
        Trigger(blockAnim, std::to_string(templateIndex + 1) + std::to_string(box->lastRemove));
        // Cleared in the record itself, so the next message does not play the same removal again.
        box->lastRemove = 0;
    }
}

// ---- The big ice creator

void BlockInstanceBigIceCreator::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("coverLeft", coverLeft);
    fields("coverRight", coverRight);
}

void BlockInstanceBigIceCreator::ShowFull() {
    // Init and Reset both come here, and a view taken from the pool is reset more than once in a
    // row. The state test keeps the animation from being started again each time.
    if (blockAnim && !blockAnim->IsInState("Hp3"))
        blockAnim->Play("Hp3");
}

void BlockInstanceBigIceCreator::Init() {
    BlockInstance::Init();
    ShowFull();
}

void BlockInstanceBigIceCreator::Reset() {
    BlockInstance::Reset();
    ShowFull();
}

void BlockInstanceBigIceCreator::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    // The base has to place the body first, because the covers take their order from it. Both
    // share one order, just above the body.
    const int bodyOrder = OrderOf(body);
    SetOrder(coverLeft, bodyOrder + 1);
    SetOrder(coverRight, bodyOrder + 1);
}

void BlockInstanceBigIceCreator::RefreshHp(GameBlock& block) {
    // The animator moves on by itself from this number, while ShowFull jumps straight to the full
    // state.
    if (blockAnim)
        blockAnim->SetInt("hp", block.Hp);
}

void BlockInstanceBigIceCreator::BlockEvent(std::string_view name) {
    // Other names are ignored and leave the body as it is.
    if (name == "Salmon")
        SetSprite(body, "BigIceCreator_Salmon");
    else if (name == "Bread")
        SetSprite(body, "BigIceCreator_Bread");
}

// ---- The big staged collectable

void BlockInstanceBigStagedCollect::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("rotate", rotate);
}

void BlockInstanceBigStagedCollect::Init() {
    _sprites = SpritesBelow(Owner());
    // Must be read before the first SetDepth overwrites the orders. SetDepth uses the same indexes
    // in both lists.
    _spriteDepth = OrdersOf(_sprites);
}

void BlockInstanceBigStagedCollect::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    // Overrides what the base set for these sprites and keeps the template's layering: a sprite
    // made with order 3 lies at depth + 3.
    for (size_t i = 0; i < _sprites.size(); ++i)
        SetOrder(_sprites[i], depth + _spriteDepth[i]);
}

void BlockInstanceBigStagedCollect::RefreshHp(GameBlock& block) {
    if (blockAnim)
        blockAnim->SetInt("hp", block.Hp);
}

// ---- Bottles

void BlockInstanceBottle::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("hp1", hp1);
    fields("hp2", hp2);
    fields("rotate", rotate);
    fields("seq", seq);
    fields("bottom", bottom);
    fields("wine", wine);
    fields("wineAnim", wineAnim);
    fields("cork", cork);
    fields("corkTop", corkTop);
    fields("tag", tag);
    fields("flyEffectParent", flyEffectParent);
    fields("disapearEffectParent", disapearEffectParent);
}

void BlockInstanceBottle::Init() {
    // The height of the full bottle is taken from the template here, before RefreshBlock sets the
    // wine's height to 0.
    wineMaxHeight = wine ? wine->Size().y : 0;
    if (blockAnim)
        blockAnim->Play("idle");
}

void BlockInstanceBottle::SetDepth(int depth) {
    _depth = depth;
    SetOrder(bottom, depth);
    // The wine lies between the bottom and the glass, so it is seen through the body. The still
    // wine and its animation share one order.
    SetOrder(wine, depth + 1);
    SetOrder(wineAnim, depth + 1);
    SetOrder(body, depth + 2);
    SetOrder(tag, depth + 3);
    SetOrder(cork, depth + 4);
    SetOrder(corkTop, depth + 5);
}

void BlockInstanceBottle::SetWineHeight(float height) {
    if (wine)
        wine->SetSize({wine->Size().x, height});
}

void BlockInstanceBottle::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    // Kept for Update, which reports to it later. The pointer may go stale once the view is freed,
    // so it is compared with Holder before use.
    _block = &block;
    // Turns the kind into the number in the sprite names: a kind of value 53 gives "BottleTag2"
    // and "BottleWine2". BottleRand borrows number 1.
    const int colour = block.color == TBlockColor::BottleRand ? 1 : ToInt(block.color) - 51;
    SetSprite(tag, "BottleTag" + std::to_string(colour));
    SetSprite(wine, "BottleWine" + std::to_string(colour));
    // Has to follow the line that sets the wine's sprite, since it copies that sprite.
    if (wineAnim && wine)
        wineAnim->SetSprite(wine->GetSprite());
    // The sequence number and the hit points stay hidden until a message shows them.
    if (seq)
        seq->Owner().SetActive(false);
    SetVisible(hp1, false);
    SetVisible(hp2, false);
    // Filling starts again from empty, since a reused view still holds the last bottle's level.
    _curH = 0;
    _aimH = 0;
    time = 0;
    SetWineHeight(0);
    const std::pair<NodeHandle, const char*> effects[] = {
        {flyEffectParent, "Match3Effect_FX_BlockBottle_Fly"},
        {disapearEffectParent, "Match3Effect_FX_BlockBottle_Disappear"},
    };
    for (const auto& [parent, prefix] : effects) {
        if (!parent)
            continue;
        // The effects depend on the colour, so those of the previous bottle are removed and new
        // ones made on each refresh.
        for (const NodeHandle& child : parent->Children())
            child->Destroy();
        // Made after the view, so it takes the board's layer by hand.
        if (const NodeHandle made =
                content::GameBundleManager::GetInstantiatePrefab(prefix + std::to_string(colour), parent))
            made->SetLayerRecursively(parent->Layer());
    }
    // Seconds for each unit of height: 5 hit points give 5 * 0.003 + 0.01 = 0.025. Above 9 the
    // speed is left as it was.
    if (block.Hp <= 9)
        _wineSpeed = static_cast<float>(block.Hp) * 0.003f + 0.01f;
}

void BlockInstanceBottle::ShowHp(int hp) {
    // Two digits: 37 shows "HP3" and "HP7", and 7 shows "HP0" and "HP7". It holds for 0 to 99.
    SetSprite(hp1, "HP" + std::to_string(hp / 10));
    SetSprite(hp2, "HP" + std::to_string(hp % 10));
}

void BlockInstanceBottle::RefreshHp(GameBlock& block) {
    ShowHp(block.Hp);
}

void BlockInstanceBottle::BlockEvent(int value) {
    // Quarter turns by direction: 1 gives -90 degrees and 3 gives 90. Other values leave the
    // bottle as it stands.
    static constexpr float Turns[] = {0, -90, 180, 90};
    if (value >= 0 && value < 4)
        Turn(rotate, Turns[value]);
}

void BlockInstanceBottle::BlockEvent(std::string_view name) {
    if (name == "shoot") {
        Trigger(blockAnim, "fly");
    } else if (name == "show_rand") {
        SetSprite(body, "None");
        SetVisible(hp1, true);
        SetVisible(hp2, true);
    } else if (name == "show_edit") {
        SetVisible(hp1, true);
        SetVisible(hp2, true);
    }
}

void BlockInstanceBottle::BlockEvent(std::string_view name, int value) {
    if (name == "num" && seq) {
        seq->SetNumberRapid(value);
        seq->Owner().SetActive(true);
    } else if (name == "hp") {
        wineMaxHp = value;
        ShowHp(value);
        // Both are set together, so Update sees no difference and does not report the starting
        // count back to the piece.
        _curHp = _destHp = value;
    } else if (name == "change_hp" && wineMaxHp > 0) {
        // Needs an earlier "hp" message with a positive count, which the division relies on. Only
        // the aim is set here; Update raises the wine. With a maximum of 4 and a value of 1 the
        // aim is 3/4 of the full height.
        _destHp = value;
        _aimH = wineMaxHeight * static_cast<float>(wineMaxHp - value) / static_cast<float>(wineMaxHp);
    }
}

void BlockInstanceBottle::Update() {
    if (_curH < _aimH) {
        time += Time::Delta();
        // Several steps may fall into one long frame, and the time left over is kept for the next,
        // so the filling speed does not depend on the frame rate. Steps are whole units: an aim of
        // 2.5 is passed at 3.
        while (_curH < _aimH && time > _wineSpeed) {
            _curH += 1;
            SetWineHeight(_curH);
            time -= _wineSpeed;
        }
    }
    // Reached or passed: an aim between two whole heights must not leave the bottle silent for ever.
    if (_curH >= _aimH && _curHp != _destHp) {
        // Settled before the call, so the same count is reported once. ChangeHP then comes back to
        // this view through RefreshHp, which redraws the digits.
        _curHp = _destHp;
        // ReturnView clears the holder, so a view that was given back or passed to another piece
        // does not call its former one.
        if (_block && _block == Holder())
            _block->ChangeHP(_destHp);
    }
}

// ---- Flower collectors

void BlockInstanceFlowerCollector::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("sprites", sprites);
    fields("Num", Num);
}

void BlockInstanceFlowerCollector::Init() {
    BlockInstance::Init();
    // SetDepth reads this list by the index of each sprite, so Init has to come first.
    spritesDepth = OrdersOf(sprites);
}

void BlockInstanceFlowerCollector::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (size_t i = 0; i < sprites.size(); ++i)
        SetOrder(sprites[i], depth + spritesDepth[i]);
}

void BlockInstanceFlowerCollector::BlockEvent(std::string_view name, int value) {
    if (name == "Hp") {
        Trigger(blockAnim, "F" + std::to_string(value));
    } else if (name == "Color") {
        // Names one sprite for each of up to four parts: a value of 2 gives "Flower2_1" to
        // "Flower2_4". GameBlock's SetCurrentColor sends this message.
        for (size_t i = 0; i < sprites.size() && i < 4; ++i)
            SetSprite(sprites[i], "Flower" + std::to_string(value) + "_" + std::to_string(i + 1));
    } else if (name == "Order") {
        SetSprite(Num, "Num" + std::to_string(value));
    }
}

void BlockInstanceFlowerCollector::BlockEvent(std::string_view name, bool flag) {
    if (name == "Edit")
        SetVisible(Num, flag);
}

// ---- Folding papers

void BlockInstanceFoldingPaper::Init() {
    // The sprites are drawn in the order in which they are found, each one above the one before.
    _sprites = SpritesBelow(Owner());
}

void BlockInstanceFoldingPaper::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (size_t i = 0; i < _sprites.size(); ++i)
        SetOrder(_sprites[i], depth + static_cast<int>(i));
}

void BlockInstanceFoldingPaper::RefreshHp(GameBlock& block) {
    BlockInstance::RefreshHp(block);
    if (blockAnim)
        blockAnim->SetInt("Hp", block.Hp);
}

void BlockInstanceFoldingPaper::BlockEvent(std::string_view name) {
    // The one message that plays an animation; the others matter only while the debug display is
    // on.
    if (name == "ActivePlane") {
        Trigger(blockAnim, "ActivePlane");
        return;
    }
    // The logic's debug text: the colour's name, then its counts.
    constexpr std::string_view Prefix = "FoldingPaper";
    // The prefix has 12 characters and the colour's digit follows at index 12, so at least 13 are
    // needed before it can be read.
    if (!board::Match3FoldingPaperLogic::DebugShow() || name.substr(0, Prefix.size()) != Prefix || name.size() < 13)
        return;
    // "FoldingPaper3 4/5" gives colour 3 and the text " 4/5".
    m_debugColor = name[12] - '0';
    m_debugStr = std::string(name.substr(13));
}

void BlockInstanceFoldingPaper::Update() {
    static constexpr std::string_view Words[] = {"red", "blue", "green", "yellow", "cyan", "blue"};
    // Also keeps the index into Words within its six entries. A view that has had no debug message
    // draws nothing.
    if (!board::Match3FoldingPaperLogic::DebugShow() || m_debugColor < 1 || m_debugColor > 6)
        return;
    // Each colour has a line of its own, so several views don't write over each other: colour 3
    // lands at 280 + 60 = 340.
    OverlayText::Add({20, 280 + 20 * static_cast<float>(m_debugColor)},
                     fmt::format("<color={}>{}</color>", Words[m_debugColor - 1], m_debugStr), 24);
}

// ---- Fruit cakes

void BlockInstanceGroupBlock::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("corner", corner);
    fields("fruit", fruit);
    fields("fruit_high", fruit_high);
    fields("front", front);
}

void BlockInstanceGroupBlock::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    static const std::string fruitName[] = {"Blueberry", "Cherry", "Mango"};
    // The distance from GroupBlock1 picks the fruit, so the three kinds have to follow each other
    // in the enum, in the order of the names. Index 1 gives "Cherry", "CherryCake_1",
    // "CherryCake_2" and "CherryCake".
    const int index = block.color - TBlockColor::GroupBlock1;
    // For any other kind the sprites stay as they were.
    if (index < 0 || index > 2)
        return;
    const std::string& name = fruitName[index];
    SetSprite(corner, name + "Cake_1");
    SetSprite(fruit, name);
    SetSprite(fruit_high, name);
    SetSprite(front, name + "Cake_2");
    SetSprite(body, name + "Cake");
}

void BlockInstanceGroupBlock::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    // The fruit stands between the back corner and the front of the cake, with its highlight just
    // over it.
    SetOrder(corner, depth + 6);
    SetOrder(fruit, depth + 7);
    SetOrder(fruit_high, depth + 8);
    SetOrder(front, depth + 9);
}

void BlockInstanceGroupBlock::BlockEvent(std::string_view trigger) {
    Trigger(anim, trigger);
}

// ---- Group ice

void BlockInstanceGroupIceBlock::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("sprites", sprites);
    fields("cover", cover);
    fields("animaters", animaters);
}

void BlockInstanceGroupIceBlock::Init() {
    BlockInstance::Init();
    // Taken after the base has been set up and before any SetDepth changes the orders.
    spriteDepth = OrdersOf(sprites);
}

void BlockInstanceGroupIceBlock::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (size_t i = 0; i < sprites.size(); ++i)
        SetOrder(sprites[i], depth + spriteDepth[i]);
    for (const Sprite& part : cover)
        SetOrder(part, depth + 9000);
}

void BlockInstanceGroupIceBlock::BlockEvent(int value) {
    // A value with no animator of its own closes nothing but is still counted below.
    if (value >= 0 && value < static_cast<int>(animaters.size()))
        Trigger(animaters[static_cast<size_t>(value)], "Close");
    ++hitNum;
    // Once the count has passed 3, the fifth animator closes as well: it belongs to the whole
    // group and not to one value.
    if (hitNum > 3 && animaters.size() > 4)
        Trigger(animaters[4], "Close");
}

// ---- Multi-colour pieces

void BlockInstanceMultipleColor::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("colors", colors);
    fields("dirts", dirts);
    fields("LeftTop", LeftTop);
    fields("DownRight", DownRight);
}

void BlockInstanceMultipleColor::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (size_t i = 0; i < colors.size(); ++i)
        SetOrder(colors[i], depth + static_cast<int>(i) + 7);
    for (size_t i = 0; i < dirts.size(); ++i)
        SetOrder(dirts[i], depth + static_cast<int>(i) + 6);
}

void BlockInstanceMultipleColor::BlockEvent(board::BaseExtBlock& record) {
    auto* piece = dynamic_cast<board::MultipleColorRuntime*>(&record);
    if (!piece)
        return;
    // The order matters. RefreshEdit first records the colours of a new set, so RefreshHit finds
    // no difference and plays no hit for them. RefreshRand comes last because it paints over
    // sprites that RefreshEdit has set.
    RefreshEdit(piece->colors);
    RefreshHit(piece->colors);
    if (piece->isEditMode && piece->randNum)
        RefreshRand(*piece->randNum);
}

void BlockInstanceMultipleColor::RefreshEdit(const std::vector<TBlockColor>& list) {
    if (list.empty()) {
        colorNum = 0;
        for (const Sprite& sprite : colors)
            SetSprite(sprite, "None");
        for (const Sprite& sprite : dirts)
            SetSprite(sprite, "None");
        return;
    }
    // Only a change in the number of colours rebuilds the piece. With the same number the list is
    // left to RefreshHit, which treats a changed entry as a hit.
    if (static_cast<int>(list.size()) == colorNum)
        return;
    colorNum = static_cast<int>(list.size());
    // Bounded by all four lists, since the template may have fewer sprites than the record has
    // colours.
    for (size_t i = 0; i < list.size() && i < colors.size() && i < dirts.size() && i < recordColor.size(); ++i) {
        SetSprite(dirts[i], "Dirt" + std::to_string(ToInt(list[i])));
        SetSprite(colors[i], "MultipleColor_" + board::GameUtil::GetColorString(list[i]));
        recordColor[i] = list[i];
    }
    RefreshPosition();
}

void BlockInstanceMultipleColor::RefreshPosition() {
    const Vec3 l = LeftTop;
    const Vec3 r = DownRight;
    // The places are built from two corners and their middle. With LeftTop (-1, 1) and DownRight
    // (1, -1), two colours stand at (-1, 0) and (1, 0), and three at (0, 1), (-1, -1) and (1, -1).
    const Vec3 m = (l + r) * 0.5f;
    std::vector<Vec3> places;
    switch (colorNum) {
    case 1:
        places = {m};
        break;
    case 2:
        places = {{l.x, m.y, 0}, {r.x, m.y, 0}};
        break;
    case 3:
        places = {{m.x, l.y, 0}, {l.x, r.y, 0}, r};
        break;
    case 4:
        places = {l, {r.x, l.y, 0}, {l.x, r.y, 0}, r};
        break;
    default:
        // With no colours, or more than four, the sprites stay where they are.
        return;
    }
    for (size_t i = 0; i < places.size() && i < colors.size(); ++i) {
        if (colors[i])
            colors[i]->Owner().SetLocalPosition(places[i]);
    }
}

void BlockInstanceMultipleColor::RefreshHit(const std::vector<TBlockColor>& list) {
    bool allTaken = true;
    for (size_t i = 0; i < list.size() && i < recordColor.size(); ++i) {
        // Tested before the unchanged entries are skipped, so colours that are still waiting also
        // count against the end of the piece.
        if (list[i] != TBlockColor::None)
            allTaken = false;
        if (list[i] == recordColor[i])
            continue;
        // The trigger's name is the index of the colour: the first is "0".
        Trigger(blockAnim, std::to_string(i));
        if (i < colors.size() && colors[i]) {
            // The effect takes the colour that was there before, so it has to be shown before the
            // record is overwritten below.
            Match3EffectManager::Instance().ShowPosition(board::EMatch3Effect::MultipleColorEffect,
                                                         ToInt(recordColor[i]), colors[i]->Owner().Position());
        }
        recordColor[i] = list[i];
    }
    if (allTaken) {
        Trigger(blockAnim, "panel");
        board::GameSound::PlaySoundNextFrame("Game_MultipleCollectClear");
    }
}

void BlockInstanceMultipleColor::RefreshRand(const std::vector<int>& indexes) {
    for (int index : indexes) {
        // Indexes without a sprite are ignored.
        if (index >= 0 && index < static_cast<int>(colors.size()))
            SetSprite(colors[static_cast<size_t>(index)], "RandColor");
    }
}

// ---- Pizzas

void BlockInstancePizza::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("sprites", sprites);
    fields("cover", cover);
    fields("animtor", animtor);
}

void BlockInstancePizza::Init() {
    for (size_t i = 0; i < sprites.size() && i < depths.size(); ++i)
        depths[i] = OrderOf(sprites[i]);
}

void BlockInstancePizza::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (size_t i = 0; i < sprites.size() && i < depths.size(); ++i)
        SetOrder(sprites[i], depth + depths[i] + 5);
}

void BlockInstancePizza::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    for (const Sprite& sprite : sprites)
        SetVisible(sprite, true);
    if (animtor) {
        animtor->SetBool("CoverOpen", false);
        animtor->Play("9");
    }
    RefreshHp(block);
}

void BlockInstancePizza::RefreshHp(GameBlock& block) {
    // Above 8 the cover is still closed and no slice is missing.
    if (block.Hp > 8)
        return;
    if (animtor)
        animtor->SetBool("CoverOpen", true);
    // Slices go from the last one down: at 8 none is hidden, and at 5 slices 7, 6 and 5 are, which
    // leaves five. Going over the whole range also covers a loss of several hit points at once. A
    // count below 0 is treated as 0.
    for (int slice = 7; slice >= std::max(block.Hp, 0); --slice) {
        if (slice < static_cast<int>(sprites.size()))
            SetVisible(sprites[static_cast<size_t>(slice)], false);
    }
}

// ---- Colour wheels

void BlockInstanceRotateColors::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("blade", blade);
    fields("colors", colors);
    fields("color_FadeIn", color_FadeIn);
    fields("shadowAnim", shadowAnim);
    fields("button", button);
}

void BlockInstanceRotateColors::Init() {
    BlockInstance::Init();
    for (size_t i = 0; i < colors.size() && i < _bladeDepths.size(); ++i)
        _bladeDepths[i] = OrderOf(colors[i]);
}

void BlockInstanceRotateColors::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (size_t i = 0; i < colors.size() && i < _bladeDepths.size(); ++i)
        SetOrder(colors[i], depth + _bladeDepths[i]);
    SetOrder(button, depth + 10);
}

void BlockInstanceRotateColors::OnEnable() {
    // Writes the stored rotation back to the animators when the view is switched on, so the wheel
    // shows the turn it had reached and not a fresh one.
    const int count = static_cast<int>(blade.size());
    for (int i = 0; i < count; ++i) {
        if (const Handle<Animator>& one = blade[static_cast<size_t>(i)]) {
            one->SetInt("init", 0);
            one->SetInt("rotate", (i + _currentRotate) % count);
        }
    }
    if (shadowAnim) {
        shadowAnim->SetInt("init", 0);
        shadowAnim->SetInt("rotate", _currentRotate);
    }
}

void BlockInstanceRotateColors::BlockEvent(std::string_view name, int value) {
    for (size_t i = 0; i < blade.size(); ++i) {
        if (!blade[i])
            continue;
        // The blades are spaced one step apart: a rotation of 3 gives them 3, 0, 1 and 2. Any
        // other name is passed to each blade unchanged.
        if (name == "rotate")
            blade[i]->SetInt("rotate", (value + static_cast<int>(i)) % 4);
        else
            blade[i]->SetInt(name, value);
    }
    // Remembered for OnEnable. The shadow gets the plain value, with no step added.
    if (name == "rotate")
        _currentRotate = value;
    if (shadowAnim)
        shadowAnim->SetInt(name, value);
}

void BlockInstanceRotateColors::BlockEvent(board::BaseExtBlock& record) {
    auto* wheel = dynamic_cast<board::RotateColorsRuntime*>(&record);
    if (!wheel)
        return;
    for (int b = 0; b < board::RotateColorsRuntime::BladeCount && b < static_cast<int>(colors.size()); ++b) {
        // A wheel of size 3 whose blade has colour value 2 takes "RotateColors_2_2": the size less
        // one, then the colour.
        SetSprite(colors[static_cast<size_t>(b)], "RotateColors_" + std::to_string(wheel->size - 1) + "_" +
                                                      std::to_string(ToInt(wheel->GetBladeColor(b))));
    }
}

// ---- Statues

void BlockInstanceStatue::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("sprites", sprites);
    fields("edge", edge);
}

void BlockInstanceStatue::Awake() {
    m_animator = Owner().Get<Animator>();
    // Filled before Refresh, which would otherwise apply flags that have not been set.
    m_visible.fill(true);
    Refresh();
}

void BlockInstanceStatue::Refresh() {
    // A statue part and its edge share one index and one flag, so they appear and vanish together.
    // The two lists may be shorter than the flags.
    for (size_t i = 0; i < m_visible.size(); ++i) {
        if (i < sprites.size())
            SetVisible(sprites[i], m_visible[i]);
        if (i < edge.size())
            SetVisible(edge[i], m_visible[i]);
    }
}

void BlockInstanceStatue::Reset() {
    BlockInstance::Reset();
    // Broken parts belong to the last piece, so a reused view starts whole again.
    m_visible.fill(true);
    Refresh();
}

void BlockInstanceStatue::SetDepth(int depth) {
    _depth = depth;
    SetOrder(body, depth + 1);
    // The body lies at depth + 1, the edges from depth + 2 and the parts from depth + 5. That
    // leaves room for three edges below the first part.
    for (size_t i = 0; i < edge.size(); ++i)
        SetOrder(edge[i], depth + static_cast<int>(i) + 2);
    for (size_t i = 0; i < sprites.size(); ++i)
        SetOrder(sprites[i], depth + static_cast<int>(i) + 5);
}

void BlockInstanceStatue::BlockEvent(std::string_view trigger) {
    Trigger(m_animator, trigger);
}

void BlockInstanceStatue::BlockEvent(int value) {
    // A part that is hidden stays hidden until Reset; no message brings it back.
    if (value >= 0 && value < static_cast<int>(m_visible.size()))
        m_visible[static_cast<size_t>(value)] = false;
    Refresh();
}

// ---- Treasure boxes

void BlockInstanceTreasureBox::Init() {
    BlockInstance::Init();
    sprites = SpritesBelow(Owner());
}

void BlockInstanceTreasureBox::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    if (blockAnim)
        blockAnim->Play("Hp" + std::to_string(block.Hp));
}

void BlockInstanceTreasureBox::RefreshHp(GameBlock& block) {
    BlockInstance::RefreshHp(block);
    if (blockAnim)
        blockAnim->SetInt("Hp", block.Hp);
}

void BlockInstanceTreasureBox::SetDepth(int depth) {
    _depth = depth;
    SetOrder(body, depth + 3700);
    SetOrder(shadow, depth + 3699);
    // Written last, so if the list also holds the body or the shadow, its place in the list
    // decides. The large offset keeps the box above the plain pieces around it.
    for (size_t i = 0; i < sprites.size(); ++i)
        SetOrder(sprites[i], depth + static_cast<int>(i) + 3700);
}

void BlockInstanceTreasureBox::BlockEvent(std::string_view name, bool flag) {
    // The name is handed over as it is, so it must match a parameter of the animator.
    if (blockAnim)
        blockAnim->SetBool(name, flag);
}

} // namespace level
