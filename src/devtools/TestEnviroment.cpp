/*
 * Publishes the component that woke last as the shared instance and wires its switches into the
 * core layer, so that features there can read them without knowing this class. Awake does both and
 * can add the frame-rate meter. After that, each Update adds the overlay's lines afresh from the
 * current state of the installation, the cloud store, the downloads and the environment. OnDestroy
 * withdraws the instance but leaves the wiring, whose Exists then answers false.
 */
#include "devtools/TestEnviroment.h"

#include "cloud/CloudStore.h"
#include "content/DownloadManager.h"
#include "core/AppPorts.h"
#include "core/DeveloperSwitches.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/GameEnviroment.h"
#include "devtools/FPS.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Enum.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/OverlayText.h"

#include <fmt/format.h>

namespace devtools {

REGISTER_COMPONENT(TestEnviroment);

namespace {

struct Current {
    // Not owned: the component sets it in Awake and clears it in OnDestroy.
    TestEnviroment* instance = nullptr;
};

// The switches as the features below see them, while the component is there.
class Switches final : public core::DeveloperSwitches {
    // This and the next two go through Instance() without a check, so a caller has to ask Exists
    // first.
    bool SkipDialog() const override { return TestEnviroment::Instance()->SkipDialog; }
    bool IsCaptureScreen() const override { return TestEnviroment::Instance()->isCaptureScreen; }
    std::string ConsencutivePassOrgionTime() const override {
        return TestEnviroment::Instance()->ConsencutivePassOrgionTime;
    }
    bool Exists() const override { return TestEnviroment::Instance() != nullptr; }
};

} // namespace

TestEnviroment* TestEnviroment::Instance() {
    return engine::Singletons::Get<Current>().instance;
}

void TestEnviroment::Describe(engine::Fields& fields) {
    // testMatch3Pos and _style are left out of the fields; Awake resets both.
    fields("SkipNewPlayer", SkipNewPlayer);
    fields("SkipDialog", SkipDialog);
    fields("RoleAnimationAssert", RoleAnimationAssert);
    fields("LevelAnalyseLog", LevelAnalyseLog);
    fields("ManualLanguage", ManualLanguage);
    fields("ManualLoginTest", ManualLoginTest);
    fields("ManualLoadTest", ManualLoadTest);
    fields("ShowGrid", ShowGrid);
    fields("LoginName", LoginName);
    fields("BattlePassOrgionTime", BattlePassOrgionTime);
    fields("editorPerformance", editorPerformance);
    fields("editorMemory", editorMemory);
    fields("ConsencutivePassOrgionTime", ConsencutivePassOrgionTime);
    fields("DebugUserPrice", DebugUserPrice);
    fields("isCaptureScreen", isCaptureScreen);
}

std::string TestEnviroment::GetStringArrayStr(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& item : list)
        text += item + ", ";
    return text;
}

void TestEnviroment::Awake() {
    engine::Singletons::Get<Current>().instance = this;
    // Switches holds no values of its own, so a change to a field of the component is seen at the
    // next read.
    core::DeveloperSwitches::Wire(std::make_shared<Switches>());
    testMatch3Pos.clear();
    if (core::GameEnviroment::Instance().OpenDevModeOnMobile)
        Owner().GetOrAdd<FPS>();
    // Without a stored choice the effects are switched on; a stored one is not applied here.
    if (!core::DB::HasKey(core::keys::MoreEffect))
        core::GameEnviroment::Instance().UseShaderEffects = true;
    _style = 24;
}

void TestEnviroment::Update() {
    using engine::OverlayText;
    constexpr float Left = 20;

    if (DebugUserPrice) {
        constexpr float Size = 36;
        const core::Installation& application = core::Installation::Instance();
        OverlayText::Add({Left, 40}, "<color=red>用户来源Debug！</color>", Size);
        OverlayText::Add({Left, 90}, "<color=red>用户来源： " + application.MediaSource() + "</color>", Size);
        OverlayText::Add({Left, 140},
                         "<color=red>用户类型： " + EnumTableOf(core::UserType{}).Name(application.GetUserType()) +
                             "</color>",
                         Size);
        // Either the store or its information can be absent. The price groups then go unlisted,
        // while the three lines above still show.
        if (const cloud::CloudStore* store = cloud::CloudStore::Find(); store && store->GameInformation) {
            float y = 190;
            for (const cloud::UserPrice& price : store->GameInformation->UserPrices) {
                OverlayText::Add({Left, y},
                                 fmt::format("<color=red>服务器分组 {}: {}</color>", engine::EnumName(price.userType),
                                             GetStringArrayStr(price.campaignIds)),
                                 Size);
                // The groups stand at 190, 240, 290 and so on, below the user lines.
                y += 50;
            }
        }
    }

    if (const content::DownloadManager* downloads = content::DownloadManager::Find()) {
        // Each of these lines has a fixed height, so it keeps its place when the ones above it are
        // absent.
        if (downloads->IsCloseDownloadCheck())
            OverlayText::Add({Left, 60}, "<color=red>下载检测关闭（不检测下载）</color>", _style);
        if (downloads->IsTestServer())
            OverlayText::Add({Left, 100}, "<color=red>使用测试服务器</color>", _style);
        if (downloads->IsPauseDownload())
            OverlayText::Add({Left, 140}, "<color=red>暂停下载</color>", _style);
        if (core::GameEnviroment::Instance().OpenDevModeOnMobile && downloads->IsSilentDownloading()) {
            int done = 0;
            int total = 0;
            downloads->GetSilentDownloadProgress(done, total);
            OverlayText::Add({Left, 180},
                             fmt::format("<color=red>正在静默下载: {}: {}/{}</color>",
                                         downloads->GetSilentProgressDebug(), done, total),
                             _style);
        }
    }

    // Depends on the environment alone, so it shows even when there is no download manager.
    if (core::GameEnviroment::Instance().DebugBundle != core::EDebugBundle::None)
        OverlayText::Add({Left, 150}, "<color=red>使用的是测试服务器</color>", _style);
}

void TestEnviroment::OnDestroy() {
    Current& current = engine::Singletons::Get<Current>();
    // If one component wakes and then a second, destroying the first must leave the second as the
    // instance.
    if (current.instance == this)
        current.instance = nullptr;
}

} // namespace devtools
