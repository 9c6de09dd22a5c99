/*
 * Puts the running challenge's list into a level window and passes the window's events on to it.
 * Make has to come first: it instantiates the prefab, finds the list component and shifts the
 * window's body clear of the strip. If it stops early, m_panel stays null, and the later calls do
 * nothing.
 */
#include "levelui/common/ChallengePanel.h"

#include "content/GameBundleManager.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/AnchoredRect.h"
#include "live/challenge_list/ChallengeListManager.h"
#include "live/challenge_list/windows/UIChallengeListRoot.h"
#include "ui/windows/ScreenFit.h"
#include "ui/windows/UIBase.h"

#include <algorithm>

namespace levelui {

using namespace engine;

void ChallengePanel::Make(NodeHandle offset, NodeHandle root, bool canClick, bool isPreLevel) {
    if (!live::ChallengeListManager::Instance().HasChallengeRunning())
        return;
    m_node = content::GameBundleManager::GetInstantiatePrefab("UIChallengeListRoot", offset, true);
    if (!m_node)
        return;
    m_panel = m_node->Get<live::UIChallengeListRoot>();
    // The component may sit on a child that is still inactive, so the search includes those.
    if (!m_panel)
        m_panel = m_node->GetInChildren<live::UIChallengeListRoot>(Inactive::Include);
    if (m_panel)
        m_panel->Init(canClick, isPreLevel);
    ui::ScreenFit::KeepTextsReadable(*m_node);
    ui::UIBase::AlignRight(root, 0);
    // Comes after the alignment because it reads the position of the root that AlignRight is
    // given.
    MakeRoom(*root, *offset);
}

void ChallengePanel::MakeRoom(const Node& root, const Node& offset) const {
    constexpr float Gap = 24;
    const NodeHandle front = root.Parent();
    const NodeHandle body = front ? front->Find("Body") : nullptr;
    const Handle<AnchoredRect> bodyRect = body ? body->Get<AnchoredRect>() : nullptr;
    const Handle<AnchoredRect> stripRect = m_node->Get<AnchoredRect>();
    if (!bodyRect || !stripRect)
        return;
    // In the units of the window, whose middle is the screen's. A screen read from the right has the strip at the
    // left edge, and the panel moves the other way.
    const float half = static_cast<float>(Screen::Width()) / ui::ScreenFit::ScaleFor(root) / 2;
    const float at = root.LocalPosition().x + offset.LocalPosition().x + m_node->LocalPosition().x;
    const Rect strip = stripRect->LocalRect();
    const Rect panel = bodyRect->LocalRect();
    const float x = body->LocalPosition().x;
    const float left = x + panel.x;
    const float right = x + panel.Max().x;
    // Compares doubled middles, which saves halving both: the strip counts as right when its
    // middle is not left of the panel's.
    const bool stripRight = 2 * at + strip.x + strip.Max().x >= left + right;
    // `over` is how far the panel must move to leave the gap, `room` how far it can before it is a
    // gap from the other edge. With half 300, a panel from -250 to 250 and a strip starting at
    // 240, over is 34 and room 26, so the panel moves 26 left.
    const float over = stripRight ? right + Gap - (at + strip.x) : at + strip.Max().x + Gap - left;
    const float room = stripRight ? left - (Gap - half) : half - Gap - right;
    if (over > 0 && room > 0) {
        const float shift = std::min(over, room);
        body->SetLocalPosition({stripRight ? x - shift : x + shift, body->LocalPosition().y, body->LocalPosition().z});
    }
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
