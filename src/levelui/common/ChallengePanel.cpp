#include "levelui/common/ChallengePanel.h"

#include "content/GameBundleManager.h"
#include "live/challenge_list/ChallengeListManager.h"
#include "live/challenge_list/windows/UIChallengeListRoot.h"
#include "ui/windows/UIBase.h"

namespace levelui {

using namespace engine;

void ChallengePanel::Make(NodeHandle offset, NodeHandle root, bool canClick, bool isPreLevel) {
    if (!live::ChallengeListManager::Instance().HasChallengeRunning())
        return;
    m_node = content::GameBundleManager::GetInstantiatePrefab("UIChallengeListRoot", offset, true);
    if (!m_node)
        return;
    m_panel = m_node->Get<live::UIChallengeListRoot>();
    if (!m_panel)
        m_panel = m_node->GetInChildren<live::UIChallengeListRoot>(Inactive::Include);
    if (m_panel)
        m_panel->Init(canClick, isPreLevel);
    ui::UIBase::AlignRight(root, 0);
}

void ChallengePanel::OnShowEffectEnd() {
    if (m_panel)
        m_panel->OnShowEffectEnd();
}

void ChallengePanel::OnBackKey() {
    if (m_panel)
        m_panel->OnBackKey();
}

void ChallengePanel::OnPlayWin() {
    if (m_panel)
        m_panel->OnPlayWin();
}

void ChallengePanel::OnPlayFailed() {
    if (m_panel)
        m_panel->OnPlayFailed();
}

NodeHandle ChallengePanel::OrderCell() const {
    return m_panel ? m_panel->GetCellTransform(live::ChallengeListManager::ChallengeItem::OrderChallenge) : nullptr;
}

} // namespace levelui
