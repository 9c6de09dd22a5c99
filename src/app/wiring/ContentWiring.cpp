/*
 * Gives the content delivery code its way to the screen, the frame loop, the reports and the
 * mission progress, through interfaces that it declares itself. WireContent installs one adapter
 * for each of the four. A download can thus show a tip, run an action per frame, report its course
 * and ask how far the player is, with the adapters merely forwarding to the managers. They keep no
 * state, so what a call returns is the manager's value at that moment.
 */
#include "account/sync/CloudConnect.h"
#include "ads_analytics/Analytics.h"
#include "app/HudManager.h"
#include "app/MapPopManager.h"
#include "app/QuesselApplication.h"
#include "app/wiring/Wiring.h"
#include "content/Ports.h"
#include "missions/MissionManager.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIManager.h"

namespace app {

using namespace engine;

namespace {

class GameDeliveryScreens : public content::DeliveryScreens {
    void ShowTips(const std::string& text) override { ui::UIManager::Instance().ShowTips(text); }

    void ShowConfirm(const std::string& textKey, const std::string& titleKey, Action onConfirm) override {
        // The argument order changes here: the message box takes the callback second and the title
        // last. Both texts are strings, so swapping them would still compile.
        ui::UIMessageBox::ShowConfirm(textKey, std::move(onConfirm), titleKey);
    }

    void RefreshMenu() override {
        // The HUD may not exist while a download runs; the refresh is then dropped, not kept for
        // later.
        if (HudManager* hud = HudManager::Find())
            hud->RefreshMenu();
    }

    // Clears the flag on the pop-up manager itself, so code that reads it there sees the change at
    // once.
    void ClearForceDownloadingMark() override { MapPopManager::Instance().m_isForceDownloadingNewBundle = false; }

    void CheckReloadMapAfterDownload() override { account::CloudConnect::CheckReloadMapAfterDownload(); }
};

// Each report is the analytics facade's event of the same name.
class GameDeliveryReports : public content::DeliveryReports {
    using A = ads_analytics::Analytics;

    void LevelHotFix_Start(int version) override { A::LevelHotFix_Start(version); }
    void LevelHotFix_Finish(int version) override { A::LevelHotFix_Finish(version); }

    void NewBundle_StartSilentDownload_Part(int part) override { A::NewBundle_StartSilentDownload_Part(part); }
    void NewBundle_FinishSilentDownload_Part(int part) override { A::NewBundle_FinishSilentDownload_Part(part); }
    void NewBundle_LoginDownloadStart(int part) override { A::NewBundle_LoginDownloadStart(part); }
    void NewBundle_LoginDownloadFinish(int part) override { A::NewBundle_LoginDownloadFinish(part); }
    void NewBundle_MapDownloadStart(int part) override { A::NewBundle_MapDownloadStart(part); }
    void NewBundle_MapDownloadFinish(int part) override { A::NewBundle_MapDownloadFinish(part); }
    void NewBundle_UpdateDownloadStart() override { A::NewBundle_UpdateDownloadStart(); }
    void NewBundle_UpdateDownloadFinish() override { A::NewBundle_UpdateDownloadFinish(); }

    void BundleUnPackError(const std::string& kind, const std::string& earlierFailures) override {
        A::BundleUnPackError(kind, earlierFailures);
    }

    void DevMD5CheckFailed(int mismatches, int files) override { A::DevMD5CheckFailed(mismatches, files); }

    void DownloadForceStart_DR(const std::string& group, const std::string& label) override {
        A::DownloadForceStart_DR(group, label);
    }

    void DownloadForceTime(const std::string& group, float seconds) override { A::DownloadForceTime(group, seconds); }
    void DownloadForceFailed(const std::string& group, int failures) override {
        A::DownloadForceFailed(group, failures);
    }

    // Silent downloads report whether they ran over wifi, where forced ones carry a label instead;
    // the two families of events are not interchangeable.
    void DownloadSilentStart(const std::string& group, bool wifi) override { A::DownloadSilentStart(group, wifi); }
    void DownloadSilentTime(const std::string& group, float seconds) override { A::DownloadSilentTime(group, seconds); }

    void DownloadSilentFailed(const std::string& group, int failures) override {
        A::DownloadSilentFailed(group, failures);
    }

    void DownloadTag(const std::string& tag, int count) override { A::DownloadTag(tag, count); }
};

// Runs content's per-frame work in the application's update. The token from AddUpdateAction is the
// handle for taking the action out again, so the caller has to keep it for as long as the action
// is registered.
class ApplicationFrameActions : public content::FrameActions {
    Token AddUpdateAction(Action action) override {
        return QuesselApplication::Singleton().AddUpdateAction(std::move(action));
    }

    void RemoveUpdateAction(Token token) override { QuesselApplication::Singleton().RemoveUpdateAction(token); }
};

// Goes through Instance in each call, not Find, so it has no answer for an absent mission manager,
// unlike the HUD refresh above.
class GameMissionProgress : public content::MissionProgress {
    using Missions = missions::MissionManager;

    int CurrentChapter() override { return Missions::Instance().CurrentChapter(); }
    int MajorProgress() override { return Missions::Instance().MajorProgress(); }
    bool HasReached(int chapter) override {
        // The order of the arguments matters: the asked chapter comes first, so a result of zero
        // or less means it is not later than the current one. The current chapter counts as
        // reached, since equal chapters compare as 0 and 0 <= 0 holds. CompareChapter decides the
        // order, so do not replace it with a plain comparison of the numbers.
        return Missions::CompareChapter(chapter, Missions::Instance().CurrentChapter()) <= 0;
    }
    void SetStageLimitChapter(int chapter) override { Missions::Instance().SetStageLimitChapter(chapter); }
    void SetResourceLimitChapter(int chapter) override { Missions::Instance().SetResourceLimitChapter(chapter); }
    void LoadChapterText() override { Missions::Instance().LoadChapterText(); }
};

} // namespace

// Making the adapters calls no manager; MissionManager and the others are first asked for when
// content code makes a call.
void WireContent() {
    content::DeliveryScreens::Wire(std::make_shared<GameDeliveryScreens>());
    content::FrameActions::Wire(std::make_shared<ApplicationFrameActions>());
    content::DeliveryReports::Wire(std::make_shared<GameDeliveryReports>());
    content::MissionProgress::Wire(std::make_shared<GameMissionProgress>());
}

} // namespace app
