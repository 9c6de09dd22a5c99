#pragma once

#include "content/bundles/BundleRequest.h"
#include "core/base/SingletonClass.h"
#include "core/base/StoredKey.h"

#include <array>
#include <string>
#include <vector>

namespace content {

// Decides which bundles are loaded when: part 0 at the login, each later part with the map once the player's stage or
// chapter makes it due, and the next one into the cache before that. A batch that fails never calls back; one that has
// nothing to load calls back at once.
class GameBundleLoadManager : public core::SingletonClass<GameBundleLoadManager> {
public:
    static constexpr const char* Bundle_CN = "res_cn/res_cn_init";
    // Needed only until the map shows.
    static constexpr std::array<const char*, 2> UNLOAD_BUNDLE = {"loadable_part0/loadable_login",
                                                                 "res_part0/res_login_animation"};

    GameBundleLoadManager();

    void LoadBundle_CN(engine::Action afterLoad);
    void LoadBundle_Login(engine::Action afterLoad);
    // Replaces the callback of an earlier call that has not finished.
    void LoadBundle(engine::Action afterLoad);
    void PreDownload();
    void UnloadBundle_Login();

    // A part is due that has not been loaded; the chapter makes no difference.
    bool IsLockMission(int chapter) const;
    bool IsNeedForceDownload(int part) const;
    bool IsBackgroundDownload(int part) const;
    bool IsForceDownloadState(int part) const;
    // The last batch used the network, and has finished.
    bool IsDownloading() const;
    void CheckStageLock() const;

    int GetForceDownloadStage(int part) const;
    int GetForceDownloadChapter(int part) const;
    int GetSilentDownloadLevel(int part) const;
    std::vector<std::string> GetBundlesByGroup_Loadable(int part) const;
    std::vector<std::string> GetBundlesByGroup_Res(int part) const;

    static bool HasAnalyticsTag(const core::KeyName& tag);
    static void SetAnalyticsTag(const core::KeyName& tag);
    static void RemoveAnalyticsTag(const core::KeyName& tag);

    // Of the downloads in the background.
    float DownloadProgress = 0;
    // The highest part that a load of the map has asked for.
    int currentLoadPart = 0;
    // A part that is due has to come from the network.
    engine::Event<> OnBlocked;
    // With the progress of the loading queue, while that uses the network.
    engine::Event<BundleRequest&, float> OnProgressChange;

private:
    void BeginBatch();
    void LoadPart(int part);
    void Start(IBundleRequestAction& request, int part);
    bool HaveLoadsFinished() const;
    bool HaveDownloadsFinished() const;
    void CountPreLoad(const IBundleRequestState& request);
    void CountLoaded(const IBundleRequestState& request);
    void FinishBatch();
    void OnBundleLoaded_CN();

    void ReportDownloadStart(int part) const;
    void ReportDownloadFinish(int part) const;

    void GameBundleManager_OnBundleProgressChange(BundleRequest& request, float progress);
    void GameBundleManager_OnBeforeDownload(const IBundleRequestState& request, const engine::Action& action);
    void GameBundleManager_OnErrorHappen(engine::Action action);

    engine::Action m_afterLoadBundle_CN;
    engine::Action m_afterLoadBundle_Login;
    engine::Action m_afterLoadBundle;
    // Started and finished since the start; a batch has ended when they are equal.
    int m_countPreLoad = 0;
    int m_countLoaded = 0;
    int m_countPreDownload = 0;
    int m_countDownloaded = 0;
    // The counted requests that have not finished, by bundle name, so that those which failed for good can be found.
    std::vector<std::string> m_loadsUnderWay;
    std::vector<std::string> m_downloadsUnderWay;
    // The parts of this batch that came from the network.
    std::vector<int> m_downloadpart;
    bool m_blocked = false;
    bool m_isErrorSolved = true;
    engine::Lifetime m_lifetime;
};

} // namespace content
