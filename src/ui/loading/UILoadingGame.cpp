#include "ui/loading/UILoadingGame.h"

#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/util/Json.h"
#include "engine/util/Singletons.h"

#include <nlohmann/json.hpp>

namespace ui {

using namespace engine;

REGISTER_COMPONENT(UILoadingGame);

namespace {

constexpr const char* TemplateName = "UILoadingGame";
// A fall with less than this left has come to rest, to well under a pixel.
constexpr float RestingWithin = 0.001f;

// What PrepareAhead asked for, kept loaded until a curtain is made of them.
struct CurtainPictures {
    std::vector<std::shared_ptr<Texture>> textures;
};

void FindTextures(const Json& node, std::vector<std::shared_ptr<Texture>>& found) {
    for (const Json& component : node.value("components", Json::array())) {
        const auto texture = component.find("texture");
        if (texture == component.end() || !texture->is_string())
            continue;
        if (auto asset = std::dynamic_pointer_cast<Texture>(
                AssetResolver::Current().Find(Texture::Kind, texture->get<std::string>())))
            found.push_back(std::move(asset));
    }
    for (const Json& child : node.value("children", Json::array()))
        FindTextures(child, found);
}

} // namespace

Handle<UILoadingGame> UILoadingGame::Show() {
    core::GlobalVars::Instance().IsLoading = true;
    return LoadUI();
}

void UILoadingGame::Cover(std::function<void(Handle<UILoadingGame>)> loadAction) {
    const Handle<UILoadingGame> curtain = Show();
    curtain->SetLoadAction([curtain, loadAction = std::move(loadAction)] { loadAction(curtain); });
}

void UILoadingGame::Hide() {
    m_animator->SetTrigger("move_out");
    // Taken now, the rise has moved on by the next frame drawn, which would otherwise show the curtain still closed.
    m_animator->Advance(0);
}

void UILoadingGame::PrepareAhead() {
    if (!Window::Shown())
        return;
    const std::shared_ptr<Template> curtain = content::GameBundleManager::GetGameObject(TemplateName, false);
    if (!curtain)
        return;
    std::vector<std::shared_ptr<Texture>>& textures = Singletons::Get<CurtainPictures>().textures;
    textures.clear();
    FindTextures(curtain->Root(), textures);
    for (const std::shared_ptr<Texture>& texture : textures)
        Graphics::PrepareAhead(*texture);
}

Handle<UILoadingGame> UILoadingGame::LoadUI() {
    const NodeHandle root = Scene::FindWithTag("UGUIRootUI");
    const Handle<UILoadingGame> curtain =
        content::GameBundleManager::GetInstantiatePrefab(TemplateName, root)->Get<UILoadingGame>();
    if (CurtainPictures* ahead = Singletons::Find<CurtainPictures>())
        ahead->textures.clear();
    return curtain;
}

void UILoadingGame::Awake() {
    m_animator = Owner().Get<Animator>();
}

void UILoadingGame::Start() {
    m_animator->SetTrigger("move_in");
    // Taken now, the fall is under way in the frame that made the curtain, rather than in the one after.
    m_animator->Advance(0);
}

// After the frame's animation, so that the frame that brings the curtain to rest starts the work, and the one that
// opens it lets it go.
void UILoadingGame::LateUpdate() {
    // A frame held back for pictures, such as the board's pages while they are still decoded, never reaches the
    // window: the rise stands still through such frames, or a loaded machine would show the closed curtain and then
    // the board whole, the rise spent unseen.
    if (m_animator->IsInState("raising"))
        m_animator->SetSpeed(Graphics::LastFrameHeldBack() ? 0 : 1);
    // Paced frames' times add up to the fall's length give or take how long each wake-up overshot its turn, which would
    // decide by microseconds whether the work starts in this frame or a whole frame later.
    if (!m_isLoaded && m_animator->IsInState("lowering") &&
        m_animator->StateLength() * (1 - m_animator->StateProgress()) < RestingWithin)
        m_animator->Advance(RestingWithin);
    if (!m_isLoaded && m_animator->IsInState("idle")) {
        m_isLoaded = true;
        DoLoad();
    }
    if (m_animator->IsInState("close"))
        DoRelease();
}

void UILoadingGame::OnMessage(const Message& message) {
    if (message.name == "DoLoad")
        DoLoad();
}

void UILoadingGame::DoRelease() {
    core::GlobalVars::Instance().IsLoading = false;
    Owner().Destroy();
}

} // namespace ui
