#pragma once

#include "core/player/GameRewards.h"
#include "ui/windows/UI.h"

namespace engine {
class SpriteAtlas;
}

namespace live {

// The prize wheel of the energy lottery, with its energy and video panels. The wheel always stops on the prize that
// the manager has already chosen: the window only animates the turn, shows the prize and tells the manager which kind
// of spin was used.
class UIEnergyLottery : public ui::UI {
public:
    static constexpr const char* Name = "UIEnergyLottery";
    static constexpr const char* COLOR_ENABLE = "#1FE900";
    static constexpr const char* COLOR_DISABLE = "#FF4E08";
    static constexpr int RewardStart = 1;
    static constexpr int RewardCount = 8;
    static constexpr float RewardAngelInterval = 45;

    enum class LotteryType { Normal, ADS, Free };

    UIEnergyLottery();

    // Asks an open wheel window to refresh its panels on its next frame.
    static void ForceRefresh();

    void Refresh();
    void StartLottery(LotteryType type);
    void OnBackKey() override;
    void OnUpdate() override;

    // The angle at which the wheel stops for reward id `k`, and the turn that gets there.
    struct Turn {
        float endAngle = 0;
        float brakeStart = 0;
        float cruiseAngle = 0;
        float end = 0;
    };
    static Turn PlanTurn(int k, float speed, float acceleration, float turns);

    bool IsRotating() const { return m_isRotating; }

protected:
    void OnShow() override;

private:
    void InitReward();
    void RefreshItem(const engine::NodeHandle& slot, const core::GameRewards& rewards);
    bool checkShowADSButton();
    bool checkVideo();
    void OnLotteryNormal();
    void OnVideo();
    void OnLotteryFree();
    // No button calls it.
    void OnLotteryADS();
    void onAfterVideo();
    void onVideoError();
    void EndWheel();
    void SetTimer(int seconds);
    void OnEnergyHasTimes();
    void SetWheelAngle(float angle);
    static void Refuse(const std::string& tip);

    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::shared_ptr<engine::SpriteAtlas> atlasEnergyLottery;
    LotteryType m_LotteryType = LotteryType::Normal;
    // The prize in front of the wheel, until it has been collected.
    std::weak_ptr<ui::UI> m_prize;

    bool m_isRotating = false;
    float m_curTime = 0;
    float m_curSpeed = 0;
    float m_curRotate = 0;
    float startSpeed = 0;
    float a = 0;
    float m_beginAccelerateTime = 0;
    float m_accelerateRotate = 0;
    float m_endRotate = 0;
    float m_endTime = 0;
    int m_rewardIndex = 0;
    bool isADSNeedRefresh = false;
};

} // namespace live
