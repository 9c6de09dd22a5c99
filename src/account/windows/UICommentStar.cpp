#include "account/windows/UICommentStar.h"

#include "ads_analytics/Analytics.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/text/Localization.h"
#include "engine/tween/Tweeners.h"
#include "ui/windows/UIManager.h"

namespace account {

using namespace engine;
using core::DB;

namespace {

constexpr int StarCount = 5;

} // namespace

UICommentStar::UICommentStar() : UI("UICommentStar", HudState::Hide) {
    SetChildText("Tip", core::Localization::Get("CommentStarTip"));
    SetChildText("Title", core::Localization::Get("CommentStarTitle"));
    SetChildText("BtnLabel", core::Localization::Get("CommentStarSubmit"));
    for (int i = 0; i < StarCount; ++i) {
        SetChildActive("Sprite" + std::to_string(i), false);
        Child<AlphaTweener>(std::to_string(i) + "/Flash").SetEnabled(false);
        SetButttonEvent("StarBtn" + std::to_string(i), [this, i] { ChooseStar(i); });
    }
    SetButttonEvent("SubmitBtn", [this] { OnClickSubmit(); });
    DB::SetInt("UICommentShowTimes", DB::GetInt("UICommentShowTimes") + 1);
    ads_analytics::Analytics::CommentStarShow();
}

void UICommentStar::ChooseStar(int index) {
    for (int i = 0; i < StarCount; ++i) {
        SetChildActive("Sprite" + std::to_string(i), i <= index);
        core::Debug::Log(std::to_string(i) + " " + std::to_string(index));
    }
    m_star = index + 1;
}

void UICommentStar::OnClickSubmit() {
    if (m_star <= 0) {
        FlashStars();
        if (std::exchange(m_firstSubmitNoStar, false))
            ads_analytics::Analytics::CommentStarCommitNoStar();
        return;
    }
    ui::UIManager::Instance().Pop();
    DB::SetInt("UICommentHasCommentStar", 1);
    DB::SetInt("UICommentSubmitStar", m_star);
    ads_analytics::Analytics::CommentStarCommit(m_star);
}

void UICommentStar::FlashStars() {
    for (int i = 0; i < StarCount; ++i) {
        AlphaTweener& flash = Child<AlphaTweener>(std::to_string(i) + "/Flash");
        flash.SetEnabled(true);
        flash.ResetToBeginning();
        flash.PlayForward();
    }
}

} // namespace account
