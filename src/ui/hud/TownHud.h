#pragma once

#include "core/Ports.h"
#include "engine/util/Event.h"
#include "engine/util/Handle.h"
#include "engine/util/Math.h"
#include "ui/hud/HudFlyEffect.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace core {
class GameRewards;
}

namespace engine {
class Image;
}

namespace ui {

// What windows and features ask of the town's HUD: which of its corners are in, its counters, and the flights that
// carry rewards to them. The application wires it to the HUD that it owns; until the town has made one there is none.
class TownHud : public core::Port<TownHud> {
public:
    using HudFlyEffect = ui::HudFlyEffect;
    using Icon = engine::Handle<engine::Image>;

    // Null while there is no HUD.
    static TownHud* Find() {
        TownHud& hud = Get();
        return hud.Exists() ? &hud : nullptr;
    }
    // Throws while there is no HUD.
    static TownHud& Instance() {
        if (TownHud* hud = Find())
            return *hud;
        throw std::logic_error("the town's HUD has not been made");
    }
    // Makes the HUD, in place of an earlier one.
    static TownHud& Create() {
        Get().Make();
        return Instance();
    }

    // Credits the items at once and the coins when they land, each flying from the icon at its entry's index. `endCb`
    // runs exactly once, after the last landing. `onCredited` runs with the first credit.
    virtual void PlayFlyRewards(const core::GameRewards& /*rewards*/, const std::vector<Icon>& /*icons*/,
                                const std::string& /*type*/, const std::string& /*id*/, engine::Action /*endCb*/,
                                engine::Action /*onCredited*/ = nullptr) {}
    virtual void PlayFlyEffect(HudFlyEffect /*effect*/, engine::NodeHandle /*fromObject*/, engine::Vec3 /*from*/,
                               int /*addnum*/, const std::string& /*type*/, const std::string& /*id*/,
                               engine::Action /*cb*/, engine::NodeHandle /*toObject*/ = nullptr,
                               engine::Action /*onCredited*/ = nullptr) {}
    // One reward's icon flying to its counter.
    virtual void FlyItem(HudFlyEffect /*effect*/, Icon /*icon*/, engine::Action /*endCb*/) {}
    virtual void PlayFlyStarToDest(engine::NodeHandle /*dest*/, engine::Vec3 /*scale*/, int /*flyCount*/,
                                   engine::Action /*hitCb*/, engine::Action /*cb*/) {}

    // The coins count up whatever the flag says.
    virtual void RefreshMenu(bool /*rapidCoin*/ = false) {}
    virtual void RefreshHeart(bool /*force*/) {}
    virtual void RefreshTestBtn() {}
    // Of the whole window layer.
    virtual void SetActive(bool /*active*/) {}

    virtual void ShowMapItems() {}
    virtual void HideAllItem() {}
    virtual void ShowRes() {}
    virtual void ShowStageWinRes() {}
    virtual void ShowCoin() {}
    virtual void ShowGetReward() {}
    virtual void ShowMissionBtn() {}
    virtual void ShowStageBtn() {}
    // In a window, the HUD's pictures give back their memory once a frame does not draw them, for a scene that shows
    // them only now and then, such as a level's play; PreparePictures asks for them ahead of a moment that shows them.
    virtual void GiveBackPictures() {}
    virtual void PreparePictures() {}
    virtual void ClearHudResEffects() {}
    // Whether the battle pass has its side button.
    virtual bool ShowsBattlePass() const { return false; }

protected:
    virtual bool Exists() const { return false; }
    virtual void Make() {}
};

} // namespace ui
