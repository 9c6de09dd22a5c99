#include "account/sync/CloudConnect.h"
#include "app/HudManager.h"
#include "app/MapPopManager.h"
#include "app/QuesselApplication.h"
#include "app/wiring/Wiring.h"
#include "buildings/messages/UIMessageBox.h"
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

    void CheckReloadMapAfterDownload() override { account::CloudConnect::CheckReloadMapAfterDownload(); }
};

class ApplicationFrameActions : public content::FrameActions {
    Token AddUpdateAction(Action action) override {
        return QuesselApplication::Singleton().AddUpdateAction(std::move(action));
    }

    void RemoveUpdateAction(Token token) override { QuesselApplication::Singleton().RemoveUpdateAction(token); }
};

} // namespace

void WireContent() {
    content::DeliveryScreens::Wire(std::make_shared<GameDeliveryScreens>());
    content::FrameActions::Wire(std::make_shared<ApplicationFrameActions>());
    // TODO(ads_analytics): wire content::DeliveryReports to the facade's events of the same names
    // TODO(buildings): wire content::MissionProgress to MissionManager; HasReached(c) is CompareChapter(c, current) <=
    // 0
}

} // namespace app
