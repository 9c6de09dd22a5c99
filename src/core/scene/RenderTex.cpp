#include "core/scene/RenderTex.h"

#include "engine/platform/Host.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"

namespace core {

using namespace engine;

REGISTER_COMPONENT(RenderTex);

void RenderTex::Start() {
    if (atlas)
        atlas->SetShader("Ombrix/GameZoneClip");
    m_camera = Owner().Get<Camera>();
    m_camera->Rendered.Subscribe(Bind([this] { OnRendered(); }));
    Owner().Parent()->SetActive(m_isWanted);
}

void RenderTex::Clip(Action callback) {
    m_callback = std::move(callback);
    m_isWanted = true;
    Owner().Parent()->SetActive(true);
    StartRoutine(ArmNextFrame());
}

Routine RenderTex::ArmNextFrame() {
    co_await NextFrame();
    Screen = RenderTexture::Create({engine::Screen::Width(), engine::Screen::Height()});
    m_camera->SetTarget(Screen);
    m_isClip = true;
}

void RenderTex::OnRendered() {
    if (!std::exchange(m_isClip, false))
        return;
    m_isWanted = false;
    m_camera->SetTarget(nullptr);
    InvokeOnce(m_callback);
    Owner().Parent()->SetActive(m_isWanted);
}

void RenderTex::ScreenShot() const {
    WriteFile(Host::ProfileFolder().string() + "/Screenshot.png", Require(Screen).ReadPixels().EncodePng());
}

void RenderTex::Describe(Fields& fields) {
    fields("atlas", atlas);
}

} // namespace core
