#pragma once

#include "ui/windows/UI.h"

namespace engine {
class Label;
}

namespace levelui {

// Tells the player how the hearts stand and refills them: with heart items, with coins, or for a rewarded video. It
// follows the hearts every frame, so its layout changes by itself when a heart comes back or an unlimited period ends.
class UINoMoreHearts : public ui::UI {
public:
    UINoMoreHearts();

    void OnUpdate() override;
    void OnBackKey() override;

    void Refresh();
    void SetLayout();
    void NoHeartLayout();
    void FullHeartLayout();
    void FreeHeartLayout();
    void SetTimer();

    void checkVideo();
    void showVideoButton(bool showGroup, bool showEnable);
    bool checkADDayAvailable() const;
    bool checkADTimeAvailable() const;
    void writeADTime();
    void writeADDay();
    void OnVideo();
    void onAfterVideo();
    void onVideoError();
    void ShowNoMoney();

private:
    void OnFullHeartBtn();
    void OnPlayBtn();
    void ApplyLayout(const char* title, bool buttons, bool countdown, const char* caption, const char* hint);
    void SetLabel(engine::Handle<engine::Label> label, const std::string& text);

    engine::Handle<engine::Label> m_heartTime;
    engine::Handle<engine::Label> m_coinNum;
    engine::Handle<engine::Label> m_hint;
    engine::Handle<engine::Label> m_nextHeartTimeText;
    engine::NodeHandle m_mainBg;
    engine::NodeHandle m_bottomBg;
    engine::NodeHandle m_fullHeartBtn;
    engine::NodeHandle FillByCoin;
    engine::NodeHandle FillByItem;
    engine::Handle<engine::Label> ItemNum;
    engine::Handle<engine::Label> FillByItemLabel;
    engine::Handle<engine::Label> TitleLabel;
    engine::NodeHandle HeartPlus;
    engine::NodeHandle HeartFree;
    engine::NodeHandle ButtonGroup;
    engine::NodeHandle ADSGroup;
    engine::NodeHandle ADSBtnEnable;
    engine::NodeHandle ADSBtnDisable;
    engine::Handle<engine::Label> ADSTime;
    bool hasCheck = false;
    bool m_showGroup = false;
    bool m_showEnable = false;
};

} // namespace levelui
