#include "live/order/windows/UIOrder_Reward.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "ui/widgets/UIAtlasRefCountManager.h"

namespace live {

REGISTER_COMPONENT(UIOrder_Reward);

void UIOrder_Reward::Describe(engine::Fields& fields) {
    fields("root", root);
    fields("anim", anim);
}

void UIOrder_Reward::Awake() {
    atlas = ui::UIAtlasRefCountManager::Instance().Load(AtlasName);
    m_hasAtlas = true;
}

void UIOrder_Reward::OnDestroy() {
    if (m_hasAtlas)
        ui::UIAtlasRefCountManager::Instance().Unload(AtlasName);
}

void UIOrder_Reward::PlayWin(int /*id*/) {
    if (anim)
        anim->Restart(WinClip);
}

void UIOrder_Reward::ResetActive() {
    if (!root)
        return;
    root->SetActive(false);
    root->SetActive(true);
}

} // namespace live
