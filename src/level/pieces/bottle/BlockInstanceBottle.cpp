/*
 * Shows a bottle that fills with wine as its Hp falls. RefreshBlock dresses it for a block and
 * empties it, the "hp" event sets the full count, and "change_hp" only sets a target height.
 * Update then raises the wine step by step and passes the new Hp to the block once that height is
 * reached.
 */
#include "level/pieces/bottle/BlockInstanceBottle.h"

#include "content/GameBundleManager.h"
#include "core/scene/NumberDrawerSR.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/pieces/ViewHelpers.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;
using namespace views;

REGISTER_COMPONENT(BlockInstanceBottle);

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
    // The full height has to be read before RefreshBlock shrinks the wine to 0, since every later
    // target is a share of it.
    wineMaxHeight = wine ? wine->Size().y : 0;
    if (blockAnim)
        blockAnim->Play("idle");
}

void BlockInstanceBottle::SetDepth(int depth) {
    _depth = depth;
    SetOrder(bottom, depth);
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
    _block = &block;
    // The colour number ends the sprite and effect names: a kind numbered 53 gives 2, hence
    // "BottleTag2" and "BottleWine2". BottleRand has no number of its own here and borrows 1.
    const int colour = block.color == TBlockColor::BottleRand ? 1 : ToInt(block.color) - 51;
    SetSprite(tag, "BottleTag" + std::to_string(colour));
    SetSprite(wine, "BottleWine" + std::to_string(colour));
    // Has to follow the wine's own sprite change, because it copies the result.
    if (wineAnim && wine)
        wineAnim->SetSprite(wine->GetSprite());
    if (seq)
        seq->Owner().SetActive(false);
    SetVisible(hp1, false);
    SetVisible(hp2, false);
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
        // Effects from an earlier refresh go first, or they would pile up under the parent in old
        // colours.
        for (const NodeHandle& child : parent->Children())
            child->Destroy();
        // Made after the view, so it takes the board's layer by hand.
        if (const NodeHandle made =
                content::GameBundleManager::GetInstantiatePrefab(prefix + std::to_string(colour), parent))
            made->SetLayerRecursively(parent->Layer());
    }
    // Seconds per unit of wine height, so a larger value fills more slowly: Hp 5 gives 5 * 0.003 +
    // 0.01 = 0.025.
    if (block.Hp <= 9)
        _wineSpeed = static_cast<float>(block.Hp) * 0.003f + 0.01f;
}

// Splits hp into tens and units: 27 shows "HP2" and "HP7", and 5 shows "HP0" and "HP5". Each name
// is a single digit only from 0 to 99.
void BlockInstanceBottle::ShowHp(int hp) {
    SetSprite(hp1, "HP" + std::to_string(hp / 10));
    SetSprite(hp2, "HP" + std::to_string(hp % 10));
}

void BlockInstanceBottle::RefreshHp(GameBlock& block) {
    ShowHp(block.Hp);
}

void BlockInstanceBottle::BlockEvent(int value) {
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
        // Making both equal marks this Hp as already known, so Update does not send it to the
        // block.
        _curHp = _destHp = value;
    } else if (name == "change_hp" && wineMaxHp > 0) {
        // The count must be set by "hp" first, which also keeps the division below from a zero.
        // With a full height of 50 and a count of 10, a value of 4 aims at 50 * 6 / 10 = 30.
        _destHp = value;
        _aimH = wineMaxHeight * static_cast<float>(wineMaxHp - value) / static_cast<float>(wineMaxHp);
    }
}

void BlockInstanceBottle::Update() {
    if (_curH < _aimH) {
        time += Time::Delta();
        // One frame may take several steps, and the rest of the time carries over: at 0.025 per
        // step, 0.06 seconds raises the wine by 2 and keeps 0.01.
        while (_curH < _aimH && time > _wineSpeed) {
            _curH += 1;
            SetWineHeight(_curH);
            time -= _wineSpeed;
        }
    }
    // Reached or passed: an aim between two whole heights must not leave the bottle silent for ever.
    if (_curH >= _aimH && _curHp != _destHp) {
        // Marked as sent before the holder check, so each change is offered once; if the view's
        // holder is no longer _block, it is dropped and not retried.
        _curHp = _destHp;
        if (_block && _block == Holder())
            _block->ChangeHP(_destHp);
    }
}

} // namespace level
