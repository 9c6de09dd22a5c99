#pragma once

#include "core/base/SingletonClass.h"
#include "townhud/UIHud.h"
#include "ui/hud/TownHud.h"

#include <memory>

namespace core {
class GameRewards;
}

namespace app {

// Owns the town's HUD, which windows lay out and fly their rewards to through this. It exists from the map's first
// load on. See townhud::UIHud for what the forwarded operations do.
class HudManager : public core::Manager<HudManager> {
public:
    using HudFlyEffect = ui::HudFlyEffect;
    using Icon = engine::Handle<engine::Image>;

    HudManager();
    ~HudManager();

    // What features reach the HUD through; the application wires it.
    static std::shared_ptr<ui::TownHud> Plug();

    // Takes the place of an earlier one.
    static HudManager& Create();

    // Once a fixed step.
    void Update();

    // Credits the items at once and the coins when they land, each flying from the icon at its entry's index. `endCb`
    // runs exactly once, after the last landing. `onCredited` runs with the first credit, for a caller that has to
    // store a mark together with it.
    void PlayFlyRewards(const core::GameRewards& rewards, const std::vector<Icon>& icons, const std::string& type,
                        const std::string& id, engine::Action endCb, engine::Action onCredited = nullptr);
    // The last flight carries the completion.
    void PlayFlyItems2(const std::vector<Icon>& icons, const std::vector<HudFlyEffect>& kinds, engine::Action endCb);
    void FlyItem2(Icon icon, HudFlyEffect kind, engine::Action endCb) { m_hud->FlyItem(kind, icon, std::move(endCb)); }

    void PlayFlyEffect(HudFlyEffect effect, engine::NodeHandle fromObject, engine::Vec3 from, int addnum,
                       const std::string& type, const std::string& id, engine::Action cb,
                       engine::NodeHandle toObject = nullptr, engine::Action onCredited = nullptr) {
        m_hud->PlayFlyEffect(effect, fromObject, from, addnum, type, id, std::move(cb), toObject,
                             std::move(onCredited));
    }

    void PlayFlyStarToDest(engine::NodeHandle dest, engine::Vec3 scale, int flyCount, engine::Action hitCb,
                           engine::Action cb) {
        m_hud->PlayFlyStarToDest(dest, scale, flyCount, std::move(hitCb), std::move(cb));
    }

    // The coins count up whatever the flag says.
    void RefreshMenu(bool rapidCoin = false);
    void RefreshHardLevel();
    // Of the whole window layer.
    void SetActive(bool active);

    void ShowMapItems() { m_hud->ShowMapItems(); }
    void HideAllItem() { m_hud->HideAllItem(); }
    void ShowRes() { m_hud->ShowRes(); }
    void ShowStageWinRes() { m_hud->ShowStageWinRes(); }
    void ShowCoin() { m_hud->ShowCoin(); }
    void ShowGetReward() { m_hud->ShowGetReward(); }
    void ShowMissionBtn() { m_hud->ShowMissionBtn(); }
    void ShowStageBtn() { m_hud->ShowStageBtn(); }
    void GiveBackPictures() { m_hud->GiveBackPictures(); }
    void PreparePictures() { m_hud->PreparePictures(); }
    void RefreshTestBtn() { m_hud->RefreshTestBtn(); }
    void RefreshHeart(bool force) { m_hud->RefreshHeart(force); }
    void ClearHudResEffects() { m_hud->ClearHudResEffects(); }
    bool HasShow(townhud::UIHud::Left button) const { return m_hud->HasShow(button); }
    bool HasShow(townhud::UIHud::Right button) const { return m_hud->HasShow(button); }

private:
    engine::Handle<townhud::UIHud> m_hud;
};

} // namespace app
