#pragma once

#include "ui/windows/UI.h"

namespace account {

// Asks for a rating of one to five stars, and stays until it has one.
class UICommentStar : public ui::UI {
public:
    UICommentStar();

private:
    void ChooseStar(int index);
    void OnClickSubmit();
    void FlashStars();

    // Zero until one is chosen.
    int m_star = 0;
    bool m_firstSubmitNoStar = true;
};

} // namespace account
