#pragma once

#include "account/windows/PopupWindow.h"

namespace cloud {
struct CloudReward;
enum class RewardState : int;
} // namespace cloud

namespace account {

// Takes a reward code, has the cloud redeem it, and shows and grants what it gives. The reward is granted even when the
// window has been closed by the time of the answer.
class UIRewardCode : public PopupWindow {
public:
    UIRewardCode();

    // The test mode in which gift boxes never run out.
    static bool IsGiftBoxDebugOpen();

private:
    // What there is to show of an answer.
    struct Outcome {
        std::string state;
        bool hasDetail = false;
    };

    void ShowDebug();
    // The five result lines, and the five lines of the readout, in order.
    std::array<engine::NodeHandle*, 5> ResultLines();
    std::array<engine::NodeHandle*, 5> DebugLines();
    void SetState(const std::string& text);
    void OnOk();
    // Toggles the test mode when the code is its word.
    static bool IsGiftBoxDebug(const std::string& code);
    static Outcome OnReward(cloud::RewardState state, const std::optional<cloud::CloudReward>& reward);
    void ShowDetail(const cloud::CloudReward& reward);
    // Gives the state line.
    static std::string Exchange(const cloud::CloudReward& reward);

    engine::NodeHandle m_nameTxt;
    // Declared for the layout's buttons, which are bound by name.
    engine::NodeHandle m_okBt;
    engine::NodeHandle m_closeBtn;
    engine::NodeHandle State;
    engine::NodeHandle Result;
    engine::NodeHandle Result_1, Result_2, Result_3, Result_4, Result_5;
    engine::NodeHandle Debug_1, Debug_2, Debug_3, Debug_4, Debug_5;
};

} // namespace account
