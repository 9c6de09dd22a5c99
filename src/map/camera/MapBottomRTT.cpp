#include "map/camera/MapBottomRTT.h"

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
    return user.CurStage == 1 && user.IsDefaultName() && !core::DB::HasKey("NewPlayerFinished");
}

} // namespace

void MapBottomRTT::Describe(Fields& fields) {
    fields("bottomSprite", bottomSprite);
    fields("RTTWidth", RTTWidth);
    fields("RTTHeight", RTTHeight);
}

Camera& MapBottomRTT::BottomCamera() const {
    return *Owner().Get<Camera>();
}

void MapBottomRTT::CalcSize() {
    MapDrag::InitZoomFactor();
    MapDrag::Shared& settings = MapDrag::Settings();
    float scale = core::DeviceInfo::Memory() == core::DeviceInfo::MemoryLevel::Low ? 1.3f : 1.4f;
    scale = scale / settings.zoomFactor;
    settings.IsUnlimitZoom = false;
    if (IsBrandNewPlayer()) {
        // Their first view may zoom far out, so the cache covers more.
        settings.IsUnlimitZoom = true;
        scale = 1.6f;
    }
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    RTTWidth = std::min(Graphics::LargestTextureSize, static_cast<int>(scale * width));
    RTTHeight = std::min(Graphics::LargestTextureSize, static_cast<int>(scale * height));

    BottomCamera().SetOrthographicSize(static_cast<float>(RTTHeight / 2));
    if (bottomSprite) {
        bottomSprite->OwnMaterial();
        bottomSprite->Owner().SetLocalScale(Vec3(static_cast<float>(RTTWidth), static_cast<float>(RTTHeight), 0));
    }
    const float zoomFactor = settings.zoomFactor;
    m_slack = {(static_cast<float>(RTTWidth) - width / zoomFactor) / 2,
               (static_cast<float>(RTTHeight) - height / zoomFactor) / 2};
}

void MapBottomRTT::CreateRenderTexture() {
    CalcSize();
    if (!renderTexture) {
        // Colour depth is a matter for the graphics layer; the size is what the cache needs.
        renderTexture = RenderTexture::Create({RTTWidth, RTTHeight}, "MapBottomRTT");
        BottomCamera().SetTarget(renderTexture);
        if (bottomSprite)
            bottomSprite->OwnMaterial().SetTexture("_Texture", renderTexture);
    }
    if (const Handle<MapDrag> drag = MapGlobal::Instance().MapDrag)
        drag->ChangeZoom(0);
}

void MapBottomRTT::ReleaseRenderTexture() {
    if (!renderTexture)
        return;
    renderTexture.reset();
    BottomCamera().SetTarget(nullptr);
    if (bottomSprite)
        bottomSprite->OwnMaterial().SetTexture("_Texture", nullptr);
}

void MapBottomRTT::RenderOneFrame() {
    m_renderFrameCount = 3;
    BottomCamera().SetEnabled(true);
}

void MapBottomRTT::Update() {
    if (m_renderFrameCount <= 0)
        return;
    if (--m_renderFrameCount == 0)
        BottomCamera().SetEnabled(false);
}

void MapBottomRTT::SetEnable(bool enable) {
    BottomCamera().SetEnabled(m_renderFrameCount > 0 || enable);
}

void MapBottomRTT::Shift(Vec2 moved, Vec2 speed) {
    Vec2 offset = m_lastRttOffset + moved;
    if (std::abs(offset.x) > m_slack.x || std::abs(offset.y) > m_slack.y) {
        RenderOneFrame();
        // The new picture is centred ahead of the glide, so that the whole slack lies where the view is going.
        const float length = glm::length(speed);
        const Vec2 unit = length > 0.00001f ? speed / length : Vec2(0);
        offset = unit * m_slack;
    }
    m_lastRttOffset = offset;
}

void MapBottomRTT::UpdateCameraPos(Vec3 pos, Vec2 speed) {
    Shift(Vec2(pos) - m_lastPos, speed);
    Owner().SetLocalPosition({pos.x - m_lastRttOffset.x, pos.y - m_lastRttOffset.y, -100});
    if (bottomSprite)
        bottomSprite->Owner().SetLocalPosition({-m_lastRttOffset.x, -m_lastRttOffset.y, 10});
    m_lastPos = Vec2(pos);
}

void MapBottomRTT::UpdateMapPos(Vec3 pos, Vec2 speed) {
    Shift(-(Vec2(pos) - m_lastPos), -speed);
    Owner().SetLocalPosition({m_lastRttOffset.x, m_lastRttOffset.y, -100});
    if (bottomSprite)
        bottomSprite->Owner().SetLocalPosition({-m_lastRttOffset.x, -m_lastRttOffset.y, 10});
    m_lastPos = Vec2(pos);
}

} // namespace map
