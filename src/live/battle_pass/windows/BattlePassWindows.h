#pragma once

#include "engine/widgets/CellScrollView.h"
#include "live/battle_pass/BattlePassManager.h"
#include "ui/windows/UI.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Image;
class Label;
class Slider;
class SpriteAtlas;
} // namespace engine

// The battle pass's menu with its strip of levels, its help, and the time left that the level-won windows show.
namespace live {

// One level of the strip.
class BattlePass_ItemData {
public:
    BattlePass_ItemData(int id, BattlePassManager::ChallengeReward normal, BattlePassManager::ChallengeReward vip,
                        std::shared_ptr<engine::SpriteAtlas> atlas)
        : m_id(id), m_normal(std::move(normal)), m_vip(std::move(vip)), m_atlasProps(std::move(atlas)) {}

    int Id() const { return m_id; }
    const BattlePassManager::ChallengeReward& Reward_Normal() const { return m_normal; }
    const BattlePassManager::ChallengeReward& Reward_VIP() const { return m_vip; }
    const std::shared_ptr<engine::SpriteAtlas>& atlasProps() const { return m_atlasProps; }

    // The cell plays its level-up when it next shows this level.
    bool PlayLevelUp = false;

private:
    int m_id;
    BattlePassManager::ChallengeReward m_normal;
    BattlePassManager::ChallengeReward m_vip;
    std::shared_ptr<engine::SpriteAtlas> m_atlasProps;
};

// What the strip's cells share.
struct BattlePassContext {
    int SelectedIndex = -1;
    std::function<void(int)> OnCellClicked;
};

// A level's cell: its normal and VIP reward, whether each was collected, whether the level is reached, and the
// button that collects it.
class BattlePass_Cell : public engine::ScrollCell<BattlePass_ItemData, BattlePassContext> {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;
    void UpdateContent(BattlePass_ItemData& item) override;

    void ParseOneReward(int id, const BattlePassManager::ChallengeReward& normal,
                        const BattlePassManager::ChallengeReward& vip,
                        const std::shared_ptr<engine::SpriteAtlas>& atlas);
    static void ParseReward(const engine::Handle<engine::Image>& image, const engine::Handle<engine::Label>& text,
                            const core::GameRewards::RewardValue* reward,
                            const std::shared_ptr<engine::SpriteAtlas>& atlas);

    engine::Handle<engine::Image> icon_normal;
    engine::Handle<engine::Label> text_normal;
    engine::NodeHandle mark_normal;
    engine::Handle<engine::Image> icon_vip;
    engine::Handle<engine::Label> text_vip;
    engine::NodeHandle mark_vip;
    engine::NodeHandle lock_vip;
    engine::Handle<engine::Label> progress_id;
    engine::NodeHandle progress_Icon_A;
    engine::NodeHandle progress_Icon_B;
    engine::NodeHandle ClaimBtn;
    engine::Handle<engine::Label> ClaimTxt;
};

// The strip of levels.
//
//     {"type": "UIBattlePass_ScrollView", "cellPrefab": "template_RewardItem", "cellSize": 245, "container": "Cells"}
class UIBattlePass_ScrollView : public engine::CellScrollView<BattlePass_ItemData, BattlePassContext> {
public:
    void Describe(engine::Fields& fields) override;

    void UpdateData(std::vector<BattlePass_ItemData> items) { SetItems(std::move(items)); }
    void OnCellClicked(std::function<void(int)> callback);
    float GetCurrentPos() const { return Position(); }

    float offSet = 100;
    float cellSize = 100;
    engine::NodeHandle cellPrefab;

protected:
    engine::NodeHandle CellTemplate() const override { return cellPrefab; }
    float CellSize() const override { return cellSize; }
};

// The season: the pass level and its progress, the time left and the strip of levels.
class UIBattlePass_Menu : public ui::UI {
public:
    // The width of a cell of the strip, which the bar behind it follows.
    static constexpr float CellWidth = 245;

    UIBattlePass_Menu();

    void InitProgress();
    void InitReward();
    void CheckLevelUp();
    void OnUpdate() override;
    void UpdateProgressBar();
    // Collects a reached level, both rows at once where both wait.
    void OnClickReward(int id);
    void OnClickReward(int id, bool isVIP);
    void OnHelp();
    void OnBackKey() override;

    const std::vector<BattlePass_ItemData>& Items() const { return items; }
    engine::Handle<UIBattlePass_ScrollView> ScrollView() const { return scrollView; }

protected:
    void OnShow() override;

private:
    // Runs a moment after the menu shows; the menu has nothing locked to free yet.
    void SetUnlock() {}

    std::shared_ptr<engine::SpriteAtlas> atlasProps;
    engine::Handle<engine::Slider> TopProgress;
    engine::Handle<engine::Label> TopProgress_Level;
    engine::Handle<engine::Label> TopProgress_Detail;
    engine::Handle<engine::Label> LeftTime;
    engine::Handle<UIBattlePass_ScrollView> scrollView;
    std::vector<BattlePass_ItemData> items;
    engine::NodeHandle RewardProgress;
};

class UIBattlePass_Help : public ui::UI {
public:
    UIBattlePass_Help();

    void OnBackKey() override;
};

// The season's time left in the level-won windows.
//
//     {"type": "UIBattlePass_Progress", "BattlePassTime": "BattlePassTime"}
class UIBattlePass_Progress : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Label> BattlePassTime;

protected:
    void Update() override;
};

} // namespace live
