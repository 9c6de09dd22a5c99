#pragma once

#include "ui/windows/UI.h"

namespace account {

// Lets the player pick one of the eatery's three names. The choice is the style of its sign on the map.
class UIVelmoraChangeName : public ui::UI {
public:
    using Callback = std::function<void(int index)>;

    static constexpr const char* Name = "UIVelmoraChangeName";
    static constexpr int changeNameGroupId = 83;
    static constexpr int NameCount = 3;

    // Without a callback the window saves and uploads the choice itself.
    explicit UIVelmoraChangeName(Callback callback = nullptr, bool canClose = true);

    // It cannot be left without a choice.
    static void ShowFromStory(Callback callback);
    static void ShowFromLongTap(Callback callback);
    static void ShowFromSetting();

    void OnItemClick(int index);

private:
    void OnClickBtn(int index);

    engine::NodeHandle m_CloseBtn;
    std::vector<engine::NodeHandle> m_items;
    std::vector<engine::NodeHandle> m_names;
    int m_selIndex = -1;
    Callback m_callback;
};

} // namespace account
