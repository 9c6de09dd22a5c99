#include "app/HudManager.h"
#include "app/MapPopManager.h"
#include "app/QuesselApplication.h"
#include "app/wiring/Wiring.h"
#include "buildings/messages/UIMessageBox.h"
#include "buildings/missions/MissionManager.h"
#include "content/Ports.h"
#include "ui/windows/UIManager.h"

namespace app {

using namespace engine;

namespace {

class GameDeliveryScreens : public content::DeliveryScreens {
    void ShowTips(const std::string& text) override { ui::UIManager::Instance().ShowTips(text); }

    void ShowConfirm(const std::string& textKey, const std::string& titleKey, Action onConfirm) override {
        buildings::UIMessageBox::ShowConfirm(textKey, std::move(onConfirm), titleKey);
    }

    void RefreshMenu() override {
        if (HudManager* hud = HudManager::Find())
            hud->RefreshMenu();
    }

    void ClearForceDownloadingMark() override { MapPopManager::Instance().m_isForceDownloadingNewBundle = false; }

    // TODO(account): CheckReloadMapAfterDownload (CloudConnect)
};

class ApplicationFrameActions : public content::FrameActions {
    Token AddUpdateAction(Action action) override {
        return QuesselApplication::Singleton().AddUpdateAction(std::move(action));
    }

    void RemoveUpdateAction(Token token) override { QuesselApplication::Singleton().RemoveUpdateAction(token); }
};

class GameMissionProgress : public content::MissionProgress {
    using Missions = buildings::MissionManager;

    int CurrentChapter() override { return Missions::Instance().CurrentChapter(); }
    int MajorProgress() override { return Missions::Instance().MajorProgress(); }
    bool HasReached(int chapter) override {
        return Missions::CompareChapter(chapter, Missions::Instance().CurrentChapter()) <= 0;
    }
    void SetStageLimitChapter(int chapter) override { Missions::Instance().SetStageLimitChapter(chapter); }
    void SetResourceLimitChapter(int chapter) override { Missions::Instance().SetResourceLimitChapter(chapter); }
    void LoadChapterText() override { Missions::Instance().LoadChapterText(); }
};

} // namespace

void WireContent() {
    content::DeliveryScreens::Wire(std::make_shared<GameDeliveryScreens>());
    content::FrameActions::Wire(std::make_shared<ApplicationFrameActions>());
    // TODO(ads_analytics): wire content::DeliveryReports to the facade's events of the same names
    content::MissionProgress::Wire(std::make_shared<GameMissionProgress>());
}

} // namespace app
