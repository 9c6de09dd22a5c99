/*
 * Shows one reward of a ladder as an icon with a fold-out detail list. Awake takes the atlases,
 * SetRewards then fills the list and lets the derived class draw the state, and OnEnable draws it
 * again whenever the box comes back. Taps toggle the details until the reward is won; after that,
 * taps and hiding change nothing.
 */
#include "live/common/windows/LadderRewardBox.h"

#include "core/helpers/Util.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "live/common/windows/WindowSupport.h"
#include "ui/effects/GameAudioManager.h"
#include "ui/widgets/UIAtlasRefCountManager.h"

namespace live {

void LadderRewardBox::Awake() {
    ui::UIAtlasRefCountManager& atlases = ui::UIAtlasRefCountManager::Instance();
    atlas = atlases.Load(m_atlasNames[0]);
    atlasBox = atlases.Load(m_atlasNames[1]);
    // MarkAtlas returns a reference, so this fills the derived class's own field.
    MarkAtlas() = atlases.Load(m_atlasNames[2]);
    ShowDetails(false);
}

void LadderRewardBox::OnDestroy() {
    // A template copy that never woke took nothing.
    if (!atlas && !atlasBox && !MarkAtlas())
        return;
    for (const char* name : m_atlasNames)
        ui::UIAtlasRefCountManager::Instance().Unload(name);
}

void LadderRewardBox::OnEnable() {
    // An index of -1 means that SetRewards has not run, so there is no state to draw yet.
    if (m_rewardID >= 0)
        ShowState();
}

void LadderRewardBox::SetRewards(int rewardID, const core::GameRewards& rewards) {
    m_rewardID = rewardID;
    m_rewards = rewards;
    if (m_DetailTemplate && m_DetailRoot) {
        // The template is active while it is copied, so that the copies are active too, and is
        // hidden again afterwards. Copies are added to the list and none are removed here.
        m_DetailTemplate->SetActive(true);
        for (const core::GameRewards::RewardValue& reward : m_rewards.Items)
            FillRewardItem(*core::Util::CopyObject(m_DetailTemplate, m_DetailRoot), reward);
        m_DetailTemplate->SetActive(false);
    }
    ShowState();
}

void LadderRewardBox::ShowIcon(const std::string& name) const {
    if (m_Icon && atlasBox)
        m_Icon->SetSprite(atlasBox->Find(name));
}

void LadderRewardBox::ShowGiftBag() {
    // Reward 0 gives "Gift-Bag_02", and "Gift-Bag_02_get" while its details are open.
    m_iconName = "Gift-Bag_0" + std::to_string(m_rewardID + 2);
    m_iconName_selected = m_iconName + "_get";
    if (IsWon()) {
        if (m_Icon && MarkAtlas())
            m_Icon->SetSprite(MarkAtlas()->Find("Symbol_Mark_V"));
        return;
    }
    ShowIcon(m_iconName);
}

void LadderRewardBox::ShowDetails(bool show) {
    if (m_DetailRoot)
        m_DetailRoot->SetActive(show);
}

void LadderRewardBox::OnRewardClick() {
    if (IsWon())
        return;
    ui::GameAudioManager::PlaySound("Button");
    // A second tap on the same box folds the details in again.
    isShowDetial = !isShowDetial;
    ShowDetails(isShowDetial);
    if (!m_iconName_selected.empty())
        ShowIcon(isShowDetial ? m_iconName_selected : m_iconName);
}

void LadderRewardBox::OnHide() {
    if (IsWon())
        return;
    isShowDetial = false;
    ShowDetails(false);
    ShowIcon(m_iconName);
}

} // namespace live
