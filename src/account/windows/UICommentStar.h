#pragma once

#include "ui/windows/UI.h"

namespace account {

// Asks for a rating of one to five stars, and stays until it has one.
class UICommentStar : public ui::UI {
public:
    static constexpr int StarCount = 5;

    UICommentStar();

    // The window built last.
    static std::weak_ptr<UICommentStar> m_Inistance();

private:
    void OnShow() override;
    void ChooseStar(int index);
    void OnClickSubmit();
    void FlashStars();

    std::array<engine::NodeHandle, StarCount> mStars;
    std::array<engine::NodeHandle, StarCount> m_starFlash;
    // Never filled: the flashes carry their own tweens.
    std::array<engine::NodeHandle, StarCount> m_tweenAlphas;
    // The rating from 1 to 5, -1 while there is none.
    int m_star = -1;
    engine::NodeHandle m_tip;
    engine::NodeHandle m_Title;
    engine::NodeHandle m_Submit;
    int showTimes = 0;
    bool firstSubmitNoStar = true;
};

} // namespace account
