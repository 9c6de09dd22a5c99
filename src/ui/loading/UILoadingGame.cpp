#include "ui/loading/UILoadingGame.h"

#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"

namespace ui {

using namespace engine;

REGISTER_COMPONENT(UILoadingGame);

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
}

Handle<UILoadingGame> UILoadingGame::LoadUI() {
    const NodeHandle root = Scene::FindWithTag("UGUIRootUI");
    return content::GameBundleManager::GetInstantiatePrefab("UILoadingGame", root)->Get<UILoadingGame>();
}

void UILoadingGame::Awake() {
    m_animator = Owner().Get<Animator>();
}

void UILoadingGame::Start() {
    m_animator->SetTrigger("move_in");
}

void UILoadingGame::Update() {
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
