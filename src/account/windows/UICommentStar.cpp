/*
 * Runs the star rating window: a tap on a star sets the rating, and submitting stores and reports
 * it. The constructor wires the nodes, counts the showing and reports it. Submitting without a
 * rating flashes the stars and leaves the window open.
 */
#include "account/windows/UICommentStar.h"

#include "account/StoredKeys.h"
#include "ads_analytics/Analytics.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/text/Localization.h"
#include "engine/tween/Tweeners.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/Label.h"
#include "ui/windows/UIManager.h"

namespace account {

using namespace engine;
using core::DB;

namespace {

// Held weakly, so remembering the last window does not keep it alive. Once it is destroyed,
// locking the pointer gives null.
struct LastBuilt {
    std::weak_ptr<UICommentStar> window;
};

} // namespace

std::weak_ptr<UICommentStar> UICommentStar::m_Inistance() {
    return Singletons::Get<LastBuilt>().window;
}

UICommentStar::UICommentStar()
    : UI("UICommentStar", HudState::Hide), m_tip(&Child("Tip")), m_Title(&Child("Title")),
      m_Submit(&Child("BtnLabel")) {
    m_tip->Get<Label>()->SetText(core::Localization::Get("CommentStarTip"));
    m_Title->Get<Label>()->SetText(core::Localization::Get("CommentStarTitle"));
    m_Submit->Get<Label>()->SetText(core::Localization::Get("CommentStarSubmit"));
    for (int i = 0; i < StarCount; ++i) {
        mStars[i] = &Child("Sprite" + std::to_string(i));
        mStars[i]->SetActive(false);
        m_starFlash[i] = &Child(std::to_string(i) + "/Flash");
        // The flash tweens stay disabled until FlashStars enables them, so nothing flashes when
        // the window opens.
        m_starFlash[i]->Get<AlphaTweener>()->SetEnabled(false);
        SetButttonEvent("StarBtn" + std::to_string(i), [this, i] { ChooseStar(i); });
    }
    SetButttonEvent("SubmitBtn", [this] { OnClickSubmit(); });
    // The stored count includes this showing: a stored 2 becomes 3. It is raised when the window
    // is built, whether or not a rating follows.
    showTimes = DB::GetInt(core::keys::UICommentShowTimes) + 1;
    DB::SetInt(core::keys::UICommentShowTimes, showTimes);
    ads_analytics::Analytics::CommentStarShow();
}

void UICommentStar::OnShow() {
    Singletons::Get<LastBuilt>().window = Shared(this);
}

// Index 2 lights stars 0, 1 and 2, darkens 3 and 4, and makes the rating 3. A later tap on a lower
// star therefore lowers the rating.
void UICommentStar::ChooseStar(int index) {
    for (int i = 0; i < StarCount; ++i) {
        mStars[i]->SetActive(i <= index);
        core::Debug::Log(std::to_string(i) + " " + std::to_string(index));
    }
    m_star = index + 1;
}

void UICommentStar::OnClickSubmit() {
    if (m_star <= 0) {
        FlashStars();
        // exchange returns the old flag and clears it, so an empty submit is reported once per
        // window, though the stars flash each time.
        if (std::exchange(firstSubmitNoStar, false))
            ads_analytics::Analytics::CommentStarCommitNoStar();
        return;
    }
    ui::UIManager::Instance().Pop();
    DB::SetInt(keys::UICommentHasCommentStar, 1);
    DB::SetInt(core::keys::UICommentSubmitStar, m_star);
    ads_analytics::Analytics::CommentStarCommit(m_star);
}

void UICommentStar::FlashStars() {
    for (int i = 0; i < StarCount; ++i) {
        AlphaTweener& flash = *m_starFlash[i]->Get<AlphaTweener>();
        flash.SetEnabled(true);
        // Rewinding first lets a repeated empty submit play the flash from its start again.
        flash.ResetToBeginning();
        flash.PlayForward();
    }
}

} // namespace account
