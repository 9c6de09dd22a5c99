#pragma once

#include "ui/windows/UI.h"

#include <array>

namespace engine {
class SpriteAtlas;
}

namespace live {

// The board of the seven daily gift boxes. The days already taken in this cycle show open, and only today's box can be
// tapped: it closes the board and opens today's reward.
class UIDailyReward : public ui::UI {
public:
    static constexpr const char* Name = "UIDailyReward";
    static constexpr int BoxCount = 7;

    UIDailyReward();

    // Today's day of the cycle, from 0.
    void SetDay(int openDay);
    void SetData(const engine::NodeHandle& box, bool isOpen, int id);
    void OnButtonClick(int id);

    void Close() override;
    void OnShowEffectEnd() override;
    void OnUpdate() override;

protected:
    void OnShow() override;

private:
    void SetBoxTrigger(int index, std::string_view trigger);

    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::array<engine::NodeHandle, BoxCount> gift;
    engine::NodeHandle ArrowPos;
    int openID = 0;
};

} // namespace live
