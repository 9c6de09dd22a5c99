#include "app/wiring/Wiring.h"
#include "content/GameBundleManager.h"
#include "core/Ports.h"

namespace app {

namespace {

class GameBundleTexts : public core::BundleTexts {
    std::optional<std::string> Find(const std::string& name, bool logMissing) override {
        const auto asset = content::GameBundleManager::GetTxt(name, logMissing);
        return asset ? std::optional<std::string>(asset->Text()) : std::nullopt;
    }
};

} // namespace

void WireCore() {
    core::BundleTexts::Wire(std::make_shared<GameBundleTexts>());
    // TODO(ads_analytics): wire core::CrashLog, core::AnalyticsReports and core::RemoteValues
    // TODO(account): wire core::DownloadedConfig, core::CloudSession and core::SocialSession
    // TODO(buildings): wire core::ProgressKeepers and core::MessageBoxes
    // TODO(live): wire core::TimedGoods
    // TODO(core): wire core::NotificationReceiver
}

} // namespace app
