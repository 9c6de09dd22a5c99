/*
 * Supplies core with the services it declares but leaves to higher layers: bundle texts and art,
 * notifications, message boxes, progress storage, timed goods and the map's render target.
 * WireCore installs one object per interface, and calls from core then run through it into the
 * content, UI, building, mission, live and map managers. The adapters hold no state, so the
 * managers own whatever is loaded, saved or reset.
 */
#include "app/wiring/Wiring.h"
#include "buildings/groups/BuildingManager.h"
#include "buildings/groups/BuildingStateManager.h"
#include "content/GameBundleManager.h"
#include "core/Ports.h"
#include "live/boosters/PreGameTimeItem_Manager.h"
#include "live/hearts/HeartManager.h"
#include "live/version_update/VersionUpdateManager.h"
#include "map/clutter/JungleManager.h"
#include "map/scene/MapGlobal.h"
#include "missions/MissionManager.h"
#include "missions/MissionTest.h"
#include "services/notifications/RecordedNotifications.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/widgets/UIAtlasRefCountManager.h"
#include "ui/windows/UIManager.h"

namespace app {

namespace {

class GameBundleTexts : public core::BundleTexts {
    std::optional<std::string> Find(const std::string& name, bool logMissing) override {
        const auto asset = content::GameBundleManager::GetTxt(name, logMissing);
        // An absent asset gives an empty optional, while an asset with no text gives an empty
        // string, so the two cases stay distinct.
        return asset ? std::optional<std::string>(asset->Text()) : std::nullopt;
    }
};

class GameBundleArt : public core::BundleArt {
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) override {
        return content::GameBundleManager::GetSprite(name);
    }

    std::shared_ptr<engine::Clip> GetAnimClip(const std::string& name) override {
        return content::GameBundleManager::GetAnimClip(name);
    }

    // The owner picks the loader: atlases for windows go through the UI's reference counter,
    // others straight to the bundle manager. ReleaseAtlas chooses in the same way, so an atlas has
    // to be released with the owner it was loaded with, or the request reaches the loader that
    // never handed it out.
    std::shared_ptr<engine::SpriteAtlas> LoadAtlas(const std::string& name, AtlasOwner owner) override {
        return owner == AtlasOwner::Windows ? ui::UIAtlasRefCountManager::Instance().Load(name)
                                            : content::GameBundleManager::LoadAtlas(name);
    }

    void ReleaseAtlas(const std::string& name, AtlasOwner owner) override {
        if (owner == AtlasOwner::Windows)
            ui::UIAtlasRefCountManager::Instance().Unload(name);
        else
            content::GameBundleManager::UnLoadAtlas(name);
    }
};

class GameMapRenderTarget : public core::MapRenderTarget {
    // Read afresh on each call and not cached, so a change of the parent node is picked up.
    engine::NodeHandle Parent() override { return map::MapGlobal::Instance().renderTargetParent; }
};

// Fans one request from core out to the managers that hold progress. Missions are looked up with
// Find and skipped when there is no manager, while the others are reached through Instance.
class GameProgressKeepers : public core::ProgressKeepers {
    void SaveToRecord() override {
        buildings::BuildingManager::Instance().SaveData();
        if (missions::MissionManager* missions = missions::MissionManager::Find())
            missions->SaveData();
    }

    // Covers more than SaveToRecord does: building states and the jungle are reset here but not
    // saved there. A new keeper of progress has to be added to each method that concerns it.
    void Reset() override {
        buildings::BuildingManager::Instance().Reset();
        buildings::BuildingStateManager::Instance().Reset();
        map::JungleManager::Instance().Reset();
        if (missions::MissionManager* missions = missions::MissionManager::Find())
            missions->Reset();
    }

    void SetForceUnlockMark() override { buildings::BuildingManager::Instance().SetForceUnlockMark(); }

    void MarkNewVersion(int previous) override { live::VersionUpdateManager::Instance().MarkNewVersion(previous); }

    // Only raises a flag; no mission data is refreshed within this call.
    void MarkMissionTestForRefresh() override { missions::MissionTestSignals::Instance().needUpdateData = true; }
};

class GameMessageBoxes : public core::MessageBoxes {
    using Box = ui::UIMessageBox;

    void Ask(const Question& question) override {
        // The cancel action comes before the confirm action in this call. Both are callbacks, so a
        // swap would be easy to miss.
        const auto box = Box::ShowCancleConfirm(question.text, question.onCancel, question.onConfirm, question.title);
        // The confirm label decides for both buttons: if it is empty the box keeps its own texts,
        // even when a cancel label was given.
        if (!question.confirmLabel.empty())
            box->SetButtonText(question.cancelLabel, question.confirmLabel);
    }

    // Title and text change places on the way to the box, and the null callback means that nothing
    // follows the confirmation.
    void Tell(const std::string& title, const std::string& text) override { Box::ShowConfirm(text, nullptr, title); }
    // Pop is given no window, and no handle to the box from Ask or Tell is kept here.
    void Close() override { ui::UIManager::Instance().Pop(); }
};

// Items that are time, not a count: unlimited hearts and booster time.
class GameTimedGoods : public core::TimedGoods {
    void StartFreeHeart(core::PurchasedItem item, int count) override {
        live::HeartManager::Instance().StartFreeHeart(item, count);
    }

    void ExtendBooster(core::PurchasedItem item) override { live::PreGameTimeItem_Manager::Instance().UseItem(item); }

    int SecondsUntilHeartsFull() override {
        const live::HeartManager* hearts = live::HeartManager::Find();
        // The cast drops any fraction, so 90.7 would become 90. Zero is also the answer when there
        // is no heart manager, so it does not by itself show that hearts are full.
        return hearts ? static_cast<int>(hearts->GetHeartFullTime()) : 0;
    }
};

} // namespace

// Notifications are served by a ready-made class from services; the other six entries are the
// adapters above.
void WireCore() {
    core::BundleTexts::Wire(std::make_shared<GameBundleTexts>());
    core::BundleArt::Wire(std::make_shared<GameBundleArt>());
    core::NotificationReceiver::Wire(std::make_shared<services::RecordedNotifications>());
    core::MessageBoxes::Wire(std::make_shared<GameMessageBoxes>());
    core::ProgressKeepers::Wire(std::make_shared<GameProgressKeepers>());
    core::TimedGoods::Wire(std::make_shared<GameTimedGoods>());
    core::MapRenderTarget::Wire(std::make_shared<GameMapRenderTarget>());
}

} // namespace app
