/*
 * Keeps a picture of the ground in a texture larger than the view and shifts it against the
 * camera's movement, so that it seems to lie still on the map. CalcSize derives the texture's size
 * and the slack around the view; Place tests the offset against that slack and asks for a new
 * picture when it is used up. UpdateCameraPos and UpdateMapPos turn the resulting offset into
 * positions for the drawing camera and the sprite. RenderOneFrame starts a countdown that Update
 * runs down before it switches the camera off.
 */
#include "map/camera/MapBottomRTT.h"

#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/device/DeviceInfo.h"
#include "core/player/LocalUser.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "map/camera/MapDrag.h"
#include "map/scene/MapGlobal.h"

#include <cmath>

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapBottomRTT);

namespace {

bool IsBrandNewPlayer() {
    const core::LocalUser& user = core::LocalUser::Current();
    return user.CurStage == 1 && user.IsDefaultName() && !core::DB::HasKey(core::keys::NewPlayerFinished);
}

} // namespace

void MapBottomRTT::Describe(Fields& fields) {
    fields("bottomSprite", bottomSprite);
    fields("RTTWidth", RTTWidth);
    fields("RTTHeight", RTTHeight);
}

void MapBottomRTT::Awake() {
    bottomCamera = Owner().Get<Camera>();
}

void MapBottomRTT::CalcSize() {
    // The zoom factor has to be settled first, since both the texture's size and the slack are
    // divided by it.
    MapDrag::InitZoomFactor();
    MapDrag::Shared& settings = MapDrag::Settings();
    float scale = core::DeviceInfo::Memory() == core::DeviceInfo::MemoryLevel::Low ? 1.3f : 1.4f;
    // A larger zoom factor shows less of the map, so a smaller texture leaves the same share of
    // slack.
    scale = scale / settings.zoomFactor;
    settings._IsUnlimitZoom = false;
    if (IsBrandNewPlayer()) {
        // Their first view may zoom far out, so the cache covers more.
        settings._IsUnlimitZoom = true;
        scale = 1.6f;
    }
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    RTTWidth = std::min(Graphics::LargestTextureSize, static_cast<int>(scale * width));
    RTTHeight = std::min(Graphics::LargestTextureSize, static_cast<int>(scale * height));

    if (bottomCamera) {
        // Half the texture in whole pixels.
        const int halfHeight = RTTHeight / 2;
        bottomCamera->SetOrthographicSize(static_cast<float>(halfHeight));
    }
    if (bottomSprite) {
        bottomSprite->OwnMaterial();
        bottomSprite->Owner().SetLocalScale(Vec3(static_cast<float>(RTTWidth), static_cast<float>(RTTHeight), 0));
    }
    const float zoomFactor = settings.zoomFactor;
    // The slack on either side of the view: a texture 1400 wide over a view of 1000 gives 200, so
    // offsets from -200 to 200 need no new picture. Vertically offsetRectTop is the negative end.
    offsetRectRight = (static_cast<float>(RTTWidth) - width / zoomFactor) / 2;
    offsetRectLeft = -offsetRectRight;
    OffsetRectBottom = (static_cast<float>(RTTHeight) - height / zoomFactor) / 2;
    offsetRectTop = -OffsetRectBottom;
}

void MapBottomRTT::CreateRenderTexture() {
    CalcSize();
    if (!renderTexture) {
        // Devices short of memory go without depth and with half the colour bits.
        const bool lowMemory = core::DeviceInfo::Memory() == core::DeviceInfo::MemoryLevel::Low;
        const RenderTexture::Layout layout = lowMemory ? RenderTexture::Layout{0, 4} : RenderTexture::Layout{24, 8};
        renderTexture = RenderTexture::Create({RTTWidth, RTTHeight}, "MapBottomRTT", layout);
        if (bottomCamera)
            bottomCamera->SetTarget(renderTexture);
        if (bottomSprite)
            bottomSprite->OwnMaterial().SetTexture("_Texture", renderTexture);
    }
    // CalcSize may have changed _IsUnlimitZoom, and with it the lower zoom limit. A change of 0
    // clamps the present zoom again and passes it on.
    if (const Handle<MapDrag> drag = MapGlobal::Instance().MapDrag)
        drag->ChangeZoom(0);
}

void MapBottomRTT::ReleaseRenderTexture() {
    if (!renderTexture)
        return;
    renderTexture.reset();
    if (bottomCamera)
        bottomCamera->SetTarget(nullptr);
    if (bottomSprite)
        bottomSprite->OwnMaterial().SetTexture("_Texture", nullptr);
}

void MapBottomRTT::RenderOneFrame() {
    // A request during a countdown starts it again at three.
    renderFrameCount = 3;
    if (bottomCamera)
        bottomCamera->SetEnabled(true);
}

void MapBottomRTT::Update() {
    if (renderFrameCount <= 0)
        return;
    if (--renderFrameCount == 0 && bottomCamera)
        bottomCamera->SetEnabled(false);
}

void MapBottomRTT::SetEnable(bool enable) {
    // Switching off does not cut a countdown short; Update ends that.
    if (bottomCamera)
        bottomCamera->SetEnabled(renderFrameCount > 0 || enable);
}

void MapBottomRTT::Place(Vec2 offset, Vec2 speed) {
    if (offset.x < offsetRectLeft || offset.x > offsetRectRight || offset.y < offsetRectTop ||
        offset.y > OffsetRectBottom) {
        // The slack is used up, so the offset starts afresh. `speed` points the way the map moves,
        // against the camera: with a slack of 200 and a speed towards +x the offset becomes 200,
        // and the camera can go 400 towards -x before the next picture. Without speed the view
        // starts in the middle.
        RenderOneFrame();
        // The new picture is centred ahead of the glide, so that the whole slack lies where the view is going.
        const float length = glm::length(speed);
        const Vec2 unit = length > 0.00001f ? speed / length : Vec2(0);
        offset = {unit.x * (offsetRectRight - offsetRectLeft) * 0.5f,
                  unit.y * (OffsetRectBottom - offsetRectTop) * 0.5f};
    }
    lastRttOffsetX = offset.x;
    lastRttOffsetY = offset.y;
}

void MapBottomRTT::UpdateCameraPos(Vec3 pos, Vec2 speed) {
    // While Place keeps the offset, the two changes cancel out: a camera going from 100 to 130 at
    // offset 0 gets offset 30, the drawing camera stays at 100 and the sprite moves to -30 under
    // the map's camera.
    Place({lastRttOffsetX + (pos.x - lastPos.x), lastRttOffsetY + (pos.y - lastPos.y)}, speed);
    Owner().SetLocalPosition({pos.x - lastRttOffsetX, pos.y - lastRttOffsetY, -100});
    if (bottomSprite)
        bottomSprite->Owner().SetLocalPosition({-lastRttOffsetX, -lastRttOffsetY, 10});
    lastPos = pos;
}

void MapBottomRTT::UpdateMapPos(Vec3 pos, Vec2 speed) {
    // A map moving by 30 shifts the view by -30 over it, hence the subtraction and the reversed
    // speed.
    Place({lastRttOffsetX - (pos.x - lastPos.x), lastRttOffsetY - (pos.y - lastPos.y)}, -speed);
    Owner().SetLocalPosition({lastRttOffsetX, lastRttOffsetY, -100});
    if (bottomSprite)
        bottomSprite->Owner().SetLocalPosition({-lastRttOffsetX, -lastRttOffsetY, 10});
    lastPos = pos;
}

} // namespace map
