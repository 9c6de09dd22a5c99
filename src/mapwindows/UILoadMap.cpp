#include "mapwindows/UILoadMap.h"

#include "buildings/groups/BuildingObjectManager.h"
#include "cloud/CloudStore.h"
#include "cloud/LoginSession.h"
#include "content/AssetBundleLoadErrors.h"
#include "content/DownloadManager.h"
#include "content/GameBundleLoadManager.h"
#include "content/atlases/ArrivalPictures.h"
#include "content/files/FileAssetManager.h"
#include "content/files/FileUnpack.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/config/FirebaseConfig.h"
#include "core/text/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Time.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "live/loading_hints/LoadingTextManager.h"
#include "map/camera/MapBottomRTT.h"
#include "map/clutter/JungleObjectManager.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MultiMapManager.h"
#include "missions/MissionManager.h"
#include "ui/TutorialGate.h"
#include "ui/hud/TownHud.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIManager.h"

namespace mapwindows {

using namespace content;
using namespace engine;
using namespace buildings;
using namespace missions;
using namespace ui;
using ui::UIManager;

namespace {

constexpr const char* WindowName = "UILoadMap";
constexpr int UnderMessages = 99;
constexpr int OverEverything = 20000;

// The server's data differed: what the town shows of it is built again.
void ReloadWhatTheLoginChanged() {
    if (std::exchange(MapLoadSignals::Instance().reloadSignal, false)) {
        BuildingObjectManager::Singleton()->Reload();
        map::JungleObjectManager::Singleton()->Reload();
    }
}

// The town's HUD draws from pages that the login drew too, and comes in only in the frames after this screen has
// gone: judged by a frame that the screen still covered, they would be given back and decoded again at once. So would
// those that the window opening on arrival shares with the login, which waits for its own pictures first.
Routine ReleaseUnusedOnceTheTownIsDrawn() {
    co_await NextFrame();
    co_await Until(Graphics::LastFrameShown);
    ArrivalPictures::ScreenGone();
    if (ArrivalPictures::WindowsOnTheirWay()) {
        co_await Until([] { return !ArrivalPictures::WindowsOnTheirWay(); });
        co_await NextFrame();
        co_await Until(Graphics::LastFrameShown);
    }
    Resources::UnloadUnusedAssets();
}

// Under this screen the town is drawn as it will be shown once its load has run: what that frame leaves out of its
// buildings' pages can go while the screen covers the town, before the windows' pictures come in beside them.
Routine TellWhenTheTownIsDrawn() {
    co_await NextFrame();
    co_await Until(Graphics::LastFrameShown);
    ArrivalPictures::TownShown();
}

} // namespace

UILoadMap::UILoadMap(Action finish)
    : UI(WindowName, HudState::NotChange), m_loadingBar(*this), m_finish(std::move(finish)) {
    CoverScreen(*this);
    m_TipsEN = Child("TipsEN").Get<Label>();
    m_progressSubscription = GameBundleLoadManager::Instance().OnProgressChange.Subscribe(
        Bind([this](BundleRequest&, float progress) { Instance_OnProgressChange(progress); }));
}

void UILoadMap::Load(Action finish) {
    const auto screen = std::make_shared<UILoadMap>(std::move(finish));
    UIManager::Instance().ShowUI(screen);
    screen->m_TipsEN->SetText(core::Localization::Get("Loading"));
    MapLoadSignals::Instance().reloadBundleSignal = false;
    GameBundleLoadManager::Instance().LoadBundle([screen] { screen->OnBundleLoaded(); });
}

bool UILoadMap::HideLoading() {
    const std::shared_ptr<UILoadMap> screen =
        std::dynamic_pointer_cast<UILoadMap>(UIManager::Instance().GetUI(WindowName));
    if (screen && !screen->m_hideAsked) {
        // The map's script can get here before the load's last steps: the town would be shown without its HUD, and
        // blacked out while the flow is still the login's.
        screen->m_hideAsked = true;
        screen->HideOnceReady();
        return true;
    }
    if (!screen)
        ReloadWhatTheLoginChanged();
    Resources::UnloadUnusedAssets();
    return false;
}

void UILoadMap::LeaveOver(const NodeHandle& window) {
    const std::shared_ptr<UILoadMap> screen =
        std::dynamic_pointer_cast<UILoadMap>(UIManager::Instance().GetUI(WindowName));
    if (!screen || !window)
        return;
    const Handle<Canvas> canvas = window->GetOrAdd<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(OverEverything + 1);
    screen->m_leavingOver.push_back(window);
}

void UILoadMap::HideOnceReady() {
    // A window's object goes at the end of the frame in which its close ends.
    std::erase_if(m_leavingOver, [](const NodeHandle& window) { return !window; });
    if (!m_hideAsked || !m_loaded || !m_leavingOver.empty() || IsReleased())
        return;
    ReloadWhatTheLoginChanged();
    const auto keepAlive = Shared(this);
    Close();
    GameBundleLoadManager::Instance().UnloadBundle_Login();
    MissionManager::Instance().LoadChapterText();
    core::Installation::Instance().StartRoutine(ReleaseUnusedOnceTheTownIsDrawn());
}

void UILoadMap::OnUpdate() {
    HideOnceReady();
    if (IsReleased())
        return;
    if (!isLoadBundle && Time::Real() - lastTime > core::FirebaseConfig::Instance().LoadingTextInterval)
        ShowNextHint();
}

void UILoadMap::OnRelease() {
    GameBundleLoadManager::Instance().OnProgressChange.Unsubscribe(m_progressSubscription);
}

void UILoadMap::Instance_OnProgressChange(float progress) {
    if (std::exchange(m_isNewBundleLoading, true))
        SetChildText("TextLoading", fmt::format("{:.2f} %", progress * 100));
    else
        ShowDownloadHint();
    SetLoadingProgress(progress * 100);
}

void UILoadMap::OnBundleLoaded() {
    if (MapLoadSignals::Instance().reloadBundleSignal) {
        SetSortingOrder(UnderMessages);
        core::AppFlow::Get().SetQuittingTown(false);
        const std::string message = cloud::LoginSession::Get().NewProgressMessage();
        UIMessageBox::ShowConfirm(message.empty() ? "DownloadProgress1" : message);
        return;
    }

    m_isNewBundleLoading = false;
    isLoadBundle = false;
    SetChildText("TextLoading", "");
    SetSortingOrder(OverEverything);
    core::Installation::Instance().StartRoutine(LoadingRes(Shared(this)));
    ShowNextHint();
    ui::TutorialMaker::Get().Create();
    core::Localization::LoadFTUE();
}

Routine UILoadMap::LoadingRes(std::shared_ptr<UILoadMap> screen) {
    // Once the login has faded out, this screen is all that frames show, and this may give back pages that the town
    // shows as it comes (the HUD's, which the login drew too).
    Resources::UnloadUnusedAssets()->OnCompleted([] { ArrivalPictures::AskAgain(); });
    // The first pop-up check comes with the town's first frames, and its window needs its large pictures at once.
    ArrivalPictures::PrepareWindows();
    MapLoadSignals::Instance().reloadSignal = false;
    co_await Until(cloud::CloudStore::isInitFinished);

    screen->m_needUnpack = FileAssetManager::NeedUnpack();
    if (screen->m_needUnpack)
        co_await screen->Unpack();

    DownloadManager::Instance().CheckChapterAndStageLock();
    screen->SetLoadingProgress(5);
    co_await NextFrame();

    map::MultiMapManager& maps = map::MultiMapManager::Instance();
    maps.LoadCurrentMap();
    co_await NextFrame();
    while (maps.IsLoadingMap()) {
        screen->SetLoadingProgress(maps.GetLoadProgress() * 0.9f + 5);
        co_await NextFrame();
    }

    screen->LoadStep2();
    co_await NextFrame();
    if (const Handle<map::MapBottomRTT> bottom = map::MapGlobal::Instance().MapBottom)
        bottom->RenderOneFrame();
    co_await NextFrame();

    DownloadManager& downloads = DownloadManager::Instance();
    downloads.CheckDownload(downloads.IsUserDataChanged() ? "UserDataChange" : "NormalLogin");
    AssetBundleLoadErrors::Log("map");
    screen->LoadStep3();
}

Routine UILoadMap::Unpack() {
    FileUnpack unpack;
    unpack.Prepare();
    while (!unpack.Step()) {
        SetLoadingProgress(unpack.progress * 25 - 20);
        co_await NextFrame();
    }
    if (unpack.UnpackFinish())
        FileAssetManager::UnpackFinish();
    core::Debug::Log("unpack finished");
    co_await NextFrame();
}

void UILoadMap::LoadStep2() {
    ui::TownHud::Create().RefreshMenu();
    SetLoadingProgress(95);
}

void UILoadMap::LoadStep3() {
    Invoke(m_finish);
    core::AppFlow::Get().SetLoadingFinished();
    core::GlobalVars::Instance().SetCurAppFlow(core::TAppFlow::Map);
    // The first story has begun behind this screen, and needs the chapter's dialogue before the screen goes.
    MissionManager::Instance().LoadChapterText();
    SetLoadingProgress(100);
    m_loaded = true;
    core::Installation::Instance().StartRoutine(TellWhenTheTownIsDrawn());
    HideOnceReady();
}

void UILoadMap::SetLoadingProgress(float percent) {
    // A sync that reloads the map may have closed the screen already. Unpacking takes the first fifth of the bar.
    if (m_uiObject)
        m_loadingBar.SetPercent(m_needUnpack ? percent * 0.8f + 20 : percent);
}

void UILoadMap::SetSortingOrder(int order) {
    m_uiObject->Get<Canvas>()->SetSortingOrder(order);
}

void UILoadMap::ShowNextHint() {
    m_TipsEN->SetText(live::LoadingTextManager::Instance().GetLoadingText());
    lastTime = Time::Real();
}

void UILoadMap::ShowDownloadHint() {
    m_TipsEN->SetText(core::Localization::Get("UIDownload_Content"));
    SetSortingOrder(UnderMessages);
}

} // namespace mapwindows
