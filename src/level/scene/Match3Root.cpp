/*
 * Holds the level's camera, layer holders and widget anchors in one scene object, and lets other
 * code reach it through a shared slot. Awake puts the object in that slot and OnDestroy empties
 * it. Init is for the screen: it shifts the camera and moves the holders to the top-left corner.
 * InitData is for a board: it hands the block area to the background and the flash layer.
 * ClearLogic removes what was hung under the selection frame's parent and leaves the parent for
 * further use.
 */
#include "level/scene/Match3Root.h"

#include "core/config/CustomConfig.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/util/Singletons.h"
#include "level/layers/Match3BubbleCoverLayer.h"
#include "level/layers/Match3FruitExistLayer.h"
#include "level/layers/Match3IceLayer.h"
#include "level/layers/Match3PortalLayer.h"
#include "level/layers/Match3PuzzleLayer.h"
#include "level/layers/Match3RopeLayer.h"
#include "level/layers/Match3TableClothLayer.h"
#include "level/layers/Match3TransporterLayer.h"
#include "level/layers/Match3UnderIceLayer.h"
#include "level/scene/Match3Atlas.h"
#include "level/scene/Match3BirthMask.h"
#include "level/scene/Match3BlockBackground.h"
#include "level/scene/Match3GridFlash.h"
#include "level/stage/Match3UIReuse.h"
#include "ui/windows/UIManager.h"

namespace level {

using namespace engine;

REGISTER_COMPONENT(Match3Root);

namespace {

// The root that exists, kept where the run's other single things are.
struct CurrentRoot {
    // Set by Awake; a root that wakes later replaces the one named here.
    Handle<Match3Root> root;
};

} // namespace

// The keys repeat the member names, here and in the groups below. They are matched by text, so
// renaming a member does not rename its key.
void Match3Root::LayerBottom::Describe(Fields& fields) {
    fields("blockBackground", blockBackground);
    fields("layerGridFlash", layerGridFlash);
    fields("layerFish", layerFish);
    fields("layerIce", layerIce);
    fields("layerRope", layerRope);
    fields("layerTransporter", layerTransporter);
}

void Match3Root::LayerMid::Describe(Fields& fields) {
    fields("layerBlock", layerBlock);
    fields("layerBlockPool", layerBlockPool);
    fields("birthMask", birthMask);
}

void Match3Root::LayerTop::Describe(Fields& fields) {
    fields("ftueMaskTop", ftueMaskTop);
    fields("ftuePointer", ftuePointer);
    fields("layerVerticalCover", layerVerticalCover);
    fields("layerPortal", layerPortal);
    fields("layerFruitExist", layerFruitExist);
    fields("layerBubbleCover", layerBubbleCover);
    fields("layerTableCloth", layerTableCloth);
    fields("layerPuzzle", layerPuzzle);
}

void Match3Root::LayerEdit::Describe(Fields& fields) {
    fields("birthFlag", birthFlag);
    fields("planeScore", planeScore);
    fields("planeExtraScore", planeExtraScore);
}

void Match3Root::UIRoot::Describe(Fields& fields) {
    fields("center", center);
    fields("left", left);
    fields("right", right);
    fields("topLeft", topLeft);
    fields("topRight", topRight);
    fields("flyEffectParent", flyEffectParent);
}

void Match3Root::Describe(Fields& fields) {
    fields("match3Camera", match3Camera);
    fields("layerParent", layerParent);
    fields("layerBottom", layerBottom);
    fields("layerMid", layerMid);
    fields("layerTop", layerTop);
    fields("layerEdit", layerEdit);
    fields("uiRoot", uiRoot);
    fields("layerBackGround", layerBackGround);
    fields("effectPool", effectPool);
    fields("planeEffectBuffer", planeEffectBuffer);
    fields("blockPositionTemp", blockPositionTemp);
    fields("layerEditParent", layerEditParent);
    fields("selectFrameParent", selectFrameParent);
}

// Only looks the slot up and does not create it, so before a first root has woken the result is
// null and callers have to test it.
Handle<Match3Root> Match3Root::Instance() {
    const CurrentRoot* current = Singletons::Find<CurrentRoot>();
    return current ? current->root : nullptr;
}

// The origin is the screen's centre with y pointing up, so left is negative and top is positive. A
// screen of 1081 by 1921 gives (-540, 960, 0).
Vec3 Match3Root::TopLeftCorner() {
    // Halves truncate toward zero, as the screen's width may be odd.
    const int halfWidth = Screen::Width() / 2;
    const int halfHeight = Screen::Height() / 2;
    return {static_cast<float>(-halfWidth), static_cast<float>(halfHeight), 0};
}

void Match3Root::Awake() {
    Singletons::Get<CurrentRoot>().root = this;
}

void Match3Root::OnDestroy() {
    // A newer root may already have taken the slot. Without the comparison, destroying the old one
    // would wipe the entry of the new one.
    if (CurrentRoot* current = Singletons::Find<CurrentRoot>(); current && current->root.Get() == this)
        current->root = nullptr;
    Match3UIReuse::Instance().Clear();
}

void Match3Root::Init() {
    if (match3Camera) {
        Node& camera = match3Camera->Owner();
        const Vec3 offset = core::CustomConfig::GameAreaOffset();
        // The camera moves against the offset, which makes the board appear moved along it: an
        // offset of (0, 40) puts the camera at y = -40 and the board 40 higher. The depth stays as
        // the scene set it.
        camera.SetLocalPosition({-offset.x, -offset.y, camera.LocalPosition().z});
    }

    const Vec3 corner = TopLeftCorner();
    for (const NodeHandle& holder : layerParent) {
        // Entries of the list may be empty, and so may the two single holders below.
        if (holder)
            holder->SetLocalPosition(corner);
    }
    if (planeEffectBuffer)
        planeEffectBuffer->SetLocalPosition(corner);
    if (selectFrameParent)
        selectFrameParent->SetLocalPosition(corner);

    // Sets the picture only; whether the mask is shown is left untouched.
    if (layerTop.ftueMaskTop)
        layerTop.ftueMaskTop->SetSprite(Match3Atlas::Instance().GetSpriteGameElement("Dark"));

    // Windows draw over the board's picture.
    if (ui::UIManager* windows = ui::UIManager::Find()) {
        // A camera that cleared the colour first would wipe the board that is already drawn.
        if (const Handle<Camera> uiCamera = windows->GetUICamera())
            uiCamera->SetClearMode(ClearMode::Nothing);
    }
}

void Match3Root::InitData(const BlockAreaGame& blockArea) {
    if (layerBottom.blockBackground)
        layerBottom.blockBackground->Init(blockArea);
    if (layerBottom.layerGridFlash)
        layerBottom.layerGridFlash->Init(blockArea);
}

void Match3Root::ClearLogic() {
    if (!selectFrameParent)
        return;
    for (const NodeHandle& child : selectFrameParent->Children())
        child->Destroy();
}

} // namespace level
