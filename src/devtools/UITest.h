#pragma once

#include "core/base/StoredKey.h"
#include "ui/windows/UI.h"

#include <memory>
#include <optional>

namespace engine {
class Label;
class TextInput;
} // namespace engine

namespace devtools {

// The testers' shortcuts on the town map: levels, stories, coins, hearts, stars, mission progress, feature resets and
// the content tools. Only a developer build with developer mode on can open it.
class UITest : public ui::UI {
public:
    UITest();

    // The HUD's test button: opens the panel, or closes the open one.
    static void ShowOrHideUITest();
    // The open panel, or null. The window list owns it.
    static std::shared_ptr<UITest> Current();

    // Sets the map camera's saturation from its input; no button calls it.
    void OnTestSaturationBtn();

    // Pressing a button by its name, as a tap does.
    void Press(std::string_view button);

private:
    void Bind(std::string_view button, engine::Action action);
    // Closes the panel and forgets it.
    void ClosePanel();
    // The input as a decimal integer; a bad one gets the tip and null.
    std::optional<int> ReadInt(const engine::TextInput& input) const;

    void OnPlay();
    void OnStory();
    void OnClearLocalData();
    void OnMap(int index);
    void OnHideMapGroup();
    void OnMission();
    void OnMissionAutoTest();
    void OnClearServerData();
    void OnAddOneHeart();
    void OnHeartChanged();
    void OnUseHeart();
    void OnSetCoins(const core::StoredKey& key);
    void OnAddStars();
    void OnCloseDeveloperMode();
    void OnBundleDetail();
    void OnChangeAB();
    void OnBattlePass();
    void OnPiggyBank();
    void OnToggleKey(const core::StoredKey& key, const char* onTip, const char* offTip);
    void OnResetOnlineTime();

    void RefreshCoins();
    void ShowDeviceInfo();

    engine::TextInput* m_levelInput;
    engine::TextInput* m_storyInput;
    engine::TextInput* m_chapterInput;
    engine::TextInput* m_majorProgressInput;
    engine::TextInput* m_coinsInput;
    engine::TextInput* m_saturationInput;
    engine::Label* m_coinUse;
    engine::Label* m_coinGet;
    engine::Label* m_coin;
    engine::Label* AddOneHeartLabel;
    engine::TextInput* m_battlePassInput;
    engine::TextInput* m_piggyBankInput;
    std::vector<std::pair<std::string, engine::Action>> m_actions;
};

// A window with no controls of its own; nothing opens it.
class UITestServer : public ui::UI {
public:
    UITestServer();
};

} // namespace devtools
