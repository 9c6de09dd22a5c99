/*
 * Loads the asset bundles of the game part by part and downloads later parts ahead of need. Login
 * loads part 0, LoadBundle the parts the player has reached, and PreDownload fetches one part in
 * the background. Requests made through Start are counted when they begin and when they complete;
 * when both counts of loads agree, the batch is over and its stored action runs. Stored tags keep
 * the download reports from being repeated.
 */
#include "content/GameBundleLoadManager.h"

#include "content/Ports.h"
#include "content/StoredKeys.h"
#include "content/bundles/BundleQueues.h"
#include "content/bundles/BundleStructure.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/GameEnviroment.h"
#include "core/player/LocalUser.h"

namespace content {

using namespace engine;
using namespace core;
using State = BundleRequest::State;

namespace {

constexpr std::string_view LogTag = "GameBundleLoadManager";
// Lies below the part numbers, so the regional bundle needs no group info when it is reported.
constexpr int RegionalTag = -1;

struct StageLock {
    int part;
    int chapter;
};

// Sorted by part, since CheckStageLock takes the first match: with parts 3 and 4 both due, the
// limit is chapter 3.
constexpr StageLock StageLocks[] = {{3, 3}, {4, 8}};

// Each is true when it changed something.
bool RaiseTag(const KeyName& tag) {
    // Read before the tag is set, as it would be found in any case afterwards.
    const bool isNew = !GameBundleLoadManager::HasAnalyticsTag(tag);
    GameBundleLoadManager::SetAnalyticsTag(tag);
    return isNew;
}

bool LowerTag(const KeyName& tag) {
    const bool wasSet = GameBundleLoadManager::HasAnalyticsTag(tag);
    GameBundleLoadManager::RemoveAnalyticsTag(tag);
    return wasSet;
}

// Of the requests still counted as under way, those that failed for good; they are forgotten, and their number told.
int ForgetDead(std::vector<std::string>& underWay, const BundleQueues::Queue& queue) {
    const auto dead = std::erase_if(
        underWay, [&](const std::string& name) { return !BundleQueues::Instance().IsUnderWay(queue, name); });
    return static_cast<int>(dead);
}

// Forgets one of the requests for the bundle; false when none was counted.
bool Finish(std::vector<std::string>& underWay, const std::string& name) {
    const auto found = std::find(underWay.begin(), underWay.end(), name);
    if (found == underWay.end())
        return false;
    underWay.erase(found);
    return true;
}

// Throws for a part without group info, so parts of 0 and below have to be handled before the
// call.
const BundleGroupInfo& InfoOf(int part) {
    return Require(BundleStructure::Instance().GetBundleGroupInfo(part));
}

int PartCount() {
    return BundleStructure::Instance().GetPartCount();
}

} // namespace

// The handlers capture `this`, and so each is bound to m_lifetime, like the other callbacks this
// class hands out.
GameBundleLoadManager::GameBundleLoadManager() {
    GameBundleManager::OnBundleProgressChange().Subscribe(
        m_lifetime.Bind([this](BundleRequest& request, float progress) {
            GameBundleManager_OnBundleProgressChange(request, progress);
        }));
    GameBundleManager::OnBeforeDownload().Subscribe(m_lifetime.Bind(
        [this](IBundleRequestState& request, Action action) { GameBundleManager_OnBeforeDownload(request, action); }));
    GameBundleManager::OnErrorHappen().Subscribe(
        m_lifetime.Bind([this](IBundleRequestState&, Action action) { GameBundleManager_OnErrorHappen(action); }));
}

// Goes around Start, so this bundle is not counted in any batch and completes only its own action.
// In the editor it is requested again even when it is loaded.
void GameBundleLoadManager::LoadBundle_CN(Action afterLoad) {
    GameBundleManager::ClearLoadRequest();
    m_afterLoadBundle_CN = std::move(afterLoad);
    if (!GameEnviroment::Instance().IsEditorMode && GameBundleManager::HasLoaded(Bundle_CN)) {
        OnBundleLoaded_CN();
        return;
    }
    GameBundleManager::Bundle(Bundle_CN, false)
        ->OnComplete(m_lifetime.Bind([this](IBundleRequestState&) { OnBundleLoaded_CN(); }))
        .SetTag(RegionalTag)
        .Load();
}

void GameBundleLoadManager::OnBundleLoaded_CN() {
    InvokeOnce(m_afterLoadBundle_CN);
}

void GameBundleLoadManager::LoadBundle_Login(Action afterLoad) {
    // Has to come before the action is stored: it may drop the stored actions, and would then drop
    // the new one too.
    BeginBatch();
    m_afterLoadBundle_Login = std::move(afterLoad);
    LoadPart(0);
    // With nothing under way, no completion will come to finish the batch, so the action is run
    // from here.
    if (m_loadsUnderWay.empty())
        InvokeOnce(m_afterLoadBundle_Login);
}

void GameBundleLoadManager::LoadBundle(Action afterLoad) {
    BeginBatch();
    m_afterLoadBundle = std::move(afterLoad);
    // Stops at the first part that is not due. If 1 and 2 are due and 3 is not, currentLoadPart
    // ends at 2.
    for (int part = 1; part < PartCount() && IsNeedForceDownload(part); ++part) {
        LoadPart(part);
        currentLoadPart = part;
        // Arms OnBlocked, which is raised when the first bundle of these parts has to come from
        // the server.
        m_blocked = true;
    }
    if (m_loadsUnderWay.empty())
        InvokeOnce(m_afterLoadBundle);
}

void GameBundleLoadManager::PreDownload() {
    // Failed downloads are taken off the number started, or the two counts could never agree
    // again: with 5 started, 4 done and 1 dead, 4 now equals 4.
    m_countPreDownload -= ForgetDead(m_downloadsUnderWay, BundleQueues::Instance().m_downloadingRequests);
    for (int part = 1; part < PartCount(); ++part) {
        if (!IsBackgroundDownload(part))
            continue;
        for (const std::string& name : GetBundlesByGroup_Loadable(part))
            Start(*GameBundleManager::DownloadBundle(name), part);
        for (const std::string& name : GetBundlesByGroup_Res(part))
            Start(*GameBundleManager::DownloadBundle(name), part);
        // One part per call; later parts wait until this one is no longer a background part.
        return;
    }
}

void GameBundleLoadManager::UnloadBundle_Login() {
    for (const char* name : UNLOAD_BUNDLE)
        GameBundleManager::UnLoad(name);
}

// Locks missions once a part beyond the last one loaded has become due. If part 2 was loaded last
// and the player reaches the stage of part 3, the lock holds until LoadBundle raises
// currentLoadPart.
bool GameBundleLoadManager::IsLockMission(int /*chapter*/) const {
    for (int part = currentLoadPart + 1; part < PartCount(); ++part) {
        if (IsNeedForceDownload(part))
            return true;
    }
    return false;
}

// Either the stage or the chapter is enough.
bool GameBundleLoadManager::IsNeedForceDownload(int part) const {
    return LocalUser::Current().CurStage >= GetForceDownloadStage(part) ||
           MissionProgress::Get().HasReached(GetForceDownloadChapter(part));
}

// Covers the stretch between the two thresholds. For a silent stage of 20 and a forced stage of 30
// that is 20 to 29, and it ends sooner if the forced chapter is reached first.
bool GameBundleLoadManager::IsBackgroundDownload(int part) const {
    return LocalUser::Current().CurStage >= GetSilentDownloadLevel(part) && !IsNeedForceDownload(part);
}

// True only at the very stage where the part falls due. The reports use it to tell a download met
// while playing from one met at login.
bool GameBundleLoadManager::IsForceDownloadState(int part) const {
    return GetForceDownloadStage(part) == LocalUser::Current().CurStage;
}

bool GameBundleLoadManager::IsDownloading() const {
    return HaveLoadsFinished() && GameBundleManager::IsRemoteLoading();
}

void GameBundleLoadManager::CheckStageLock() const {
    if (IsDownloading())
        return;
    const auto lock = std::find_if(std::begin(StageLocks), std::end(StageLocks),
                                   [this](StageLock candidate) { return IsNeedForceDownload(candidate.part); });
    MissionProgress::Get().SetStageLimitChapter(lock == std::end(StageLocks) ? MissionProgress::NoChapterLimit
                                                                             : lock->chapter);
}

// The regional bundle's tag comes here too, and like part 0 it is due from the start.
int GameBundleLoadManager::GetForceDownloadStage(int part) const {
    return part <= 0 ? 0 : InfoOf(part).forceDownloadStage;
}

int GameBundleLoadManager::GetForceDownloadChapter(int part) const {
    return part <= 0 ? 0 : InfoOf(part).forceDownloadChapter;
}

// Without silent downloads both thresholds are the same, which leaves no stage at which
// IsBackgroundDownload is true.
int GameBundleLoadManager::GetSilentDownloadLevel(int part) const {
    return GameEnviroment::Instance().NoSilentDownload ? GetForceDownloadStage(part) : InfoOf(part).silentDownloadStage;
}

std::vector<std::string> GameBundleLoadManager::GetBundlesByGroup_Loadable(int part) const {
    const std::string group = fmt::format("{}{}", BundleStructure::Loadable_part, part);
    if (const auto* bundles = BundleStructure::Instance().GetBundlesByGroup(group))
        return *bundles;
    Debug::LogErrorFormat("BundleStructure里没有分组：loadable_part{}", part);
    return {};
}

// Unlike for the loadable bundles, a missing group is not logged here and simply gives an empty
// list.
std::vector<std::string> GameBundleLoadManager::GetBundlesByGroup_Res(int part) const {
    const auto* bundles =
        BundleStructure::Instance().GetBundlesByGroup(fmt::format("{}{}", BundleStructure::Res_part, part));
    return bundles ? *bundles : std::vector<std::string>();
}

bool GameBundleLoadManager::HasAnalyticsTag(const KeyName& tag) {
    return DB::HasKey(tag);
}

void GameBundleLoadManager::SetAnalyticsTag(const KeyName& tag) {
    DB::SetInt(tag, 1);
}

void GameBundleLoadManager::RemoveAnalyticsTag(const KeyName& tag) {
    DB::DeleteKey(tag);
}

void GameBundleLoadManager::BeginBatch() {
    GameBundleManager::ClearLoadRequest();
    // A load that failed for good would keep every later batch from finishing: it is no longer counted, and its
    // batch never calls back.
    if (const int dead = ForgetDead(m_loadsUnderWay, BundleQueues::Instance().m_loadingRequests); dead > 0) {
        // Restores the balance of the counts: with 6 started, 5 loaded and 1 dead, 5 equals 5
        // again.
        m_countPreLoad -= dead;
        m_afterLoadBundle_Login = nullptr;
        m_afterLoadBundle = nullptr;
    }
}

void GameBundleLoadManager::LoadPart(int part) {
    for (const std::string& name : GetBundlesByGroup_Loadable(part))
        Start(*GameBundleManager::Bundle(name, true), part);
    for (const std::string& name : GetBundlesByGroup_Res(part))
        Start(*GameBundleManager::Bundle(name, false), part);
}

// The handlers are attached before Load, so that a request which starts or completes at once is
// still counted. The tag carries the part number to the reports.
void GameBundleLoadManager::Start(IBundleRequestAction& request, int part) {
    request.OnStart(m_lifetime.Bind([this](IBundleRequestState& started) { CountPreLoad(started); }))
        .OnComplete(m_lifetime.Bind([this](IBundleRequestState& finished) { CountLoaded(finished); }))
        .SetTag(part)
        .Load();
}

// The first condition keeps 0 == 0 from passing for a finished batch. The counts run on from batch
// to batch: after 4 of 4, a batch of 3 more is finished at 7 of 7.
bool GameBundleLoadManager::HaveLoadsFinished() const {
    return m_countPreLoad > 0 && m_countPreLoad == m_countLoaded;
}

bool GameBundleLoadManager::HaveDownloadsFinished() const {
    return m_countPreDownload > 0 && m_countPreDownload == m_countDownloaded;
}

// The state decides which pair of counts a request belongs to. CountLoaded makes the same
// distinction, and the two have to agree.
void GameBundleLoadManager::CountPreLoad(const IBundleRequestState& request) {
    if (request.GetState() == State::Download) {
        ++m_countPreDownload;
        m_downloadsUnderWay.push_back(request.GetBundleName());
    } else {
        ++m_countPreLoad;
        m_loadsUnderWay.push_back(request.GetBundleName());
    }
}

void GameBundleLoadManager::CountLoaded(const IBundleRequestState& request) {
    const bool isDownload = request.GetState() == State::Download;
    // One given up for dead when a later batch began was taken off the count then.
    if (isDownload && Finish(m_downloadsUnderWay, request.GetBundleName()))
        ++m_countDownloaded;
    else if (!isDownload && Finish(m_loadsUnderWay, request.GetBundleName()))
        ++m_countLoaded;
    const IBundleRequestState::Tag part = request.GetTag();
    // Remembers each part that really came from the server, once, so that FinishBatch reports only
    // those.
    if (request.GetState() == State::RemoteLoad && part && !Contains(m_downloadpart, *part))
        m_downloadpart.push_back(*part);
    if (HaveLoadsFinished())
        FinishBatch();
    // RaiseTag stands last because it stores the tag. Tested earlier, it would mark the part as
    // reported before its downloads were finished.
    if (HaveDownloadsFinished() && isDownload && part &&
        RaiseTag(keys::SilentDownloadFlag_Finish.With(std::to_string(*part))))
        DeliveryReports::Get().NewBundle_FinishSilentDownload_Part(*part);
}

void GameBundleLoadManager::FinishBatch() {
    // A waiting login action marks this as the login batch; the steps that depend on the game's
    // own parts are left to the other branch.
    if (m_afterLoadBundle_Login) {
        InvokeOnce(m_afterLoadBundle_Login);
        GameDebug::Log(LogTag, "Login End");
    } else {
        InvokeOnce(m_afterLoadBundle);
        BundleStructure::Instance().CheckAvailable();
        MissionProgress::Get().LoadChapterText();
        DeliveryScreens::Get().ClearForceDownloadingMark();
    }
    // Takes the list and leaves it empty, so that the next batch does not report these parts
    // again.
    for (const int part : std::exchange(m_downloadpart, {}))
        ReportDownloadFinish(part);
}

// Reports a start once: the tag stays stored until ReportDownloadFinish lowers it, even over a
// restart of the game.
void GameBundleLoadManager::ReportDownloadStart(int part) const {
    DeliveryReports& reports = DeliveryReports::Get();
    if (IsForceDownloadState(part)) {
        if (RaiseTag(keys::NewBundle_MapDownloadStart.With(std::to_string(part))))
            reports.NewBundle_MapDownloadStart(part);
        return;
    }
    if (RaiseTag(keys::NewBundle_LoginDownloadStart.With(std::to_string(part))))
        reports.NewBundle_LoginDownloadStart(part);
    // This tag carries no part number, so of several parts only the first to start sends the
    // report.
    if (RaiseTag(keys::NewBundle_UpdateDownloadStart))
        reports.NewBundle_UpdateDownloadStart();
}

// Reports a finish only where a start was recorded. Lowering the tag also lets the next download
// of the part be reported.
void GameBundleLoadManager::ReportDownloadFinish(int part) const {
    DeliveryReports& reports = DeliveryReports::Get();
    if (IsForceDownloadState(part)) {
        if (LowerTag(keys::NewBundle_MapDownloadStart.With(std::to_string(part))))
            reports.NewBundle_MapDownloadFinish(part);
        return;
    }
    if (LowerTag(keys::NewBundle_LoginDownloadStart.With(std::to_string(part))))
        reports.NewBundle_LoginDownloadFinish(part);
    if (LowerTag(keys::NewBundle_UpdateDownloadStart))
        reports.NewBundle_UpdateDownloadFinish();
}

void GameBundleLoadManager::GameBundleManager_OnBundleProgressChange(BundleRequest& request, float progress) {
    if (GameBundleManager::IsRemoteLoading()) {
        // While bundles are being loaded from the server, the progress of background downloads is
        // not passed on.
        if (request.GetState() != State::Download)
            OnProgressChange(request, progress);
    } else if (GameBundleManager::IsDownloading()) {
        DownloadProgress = progress;
    }
}

void GameBundleLoadManager::GameBundleManager_OnBeforeDownload(const IBundleRequestState& request,
                                                               const Action& action) {
    const IBundleRequestState::Tag part = request.GetTag();
    if (part && request.GetState() == State::Download &&
        RaiseTag(keys::SilentDownloadFlag_Start.With(std::to_string(*part))))
        DeliveryReports::Get().NewBundle_StartSilentDownload_Part(*part);
    if (part && request.GetState() == State::RemoteLoad) {
        // Clears the mark as it reads it, so OnBlocked is raised once per LoadBundle and not for
        // each bundle.
        if (std::exchange(m_blocked, false))
            OnBlocked();
        ReportDownloadStart(*part);
    }
    // Called whatever the tag and state, after the reports, so that a start is recorded before the
    // action runs.
    Invoke(action);
}

void GameBundleLoadManager::GameBundleManager_OnErrorHappen(Action action) {
    // The flag stays down while the message is open. Errors that arrive meanwhile show no second
    // message, and their actions are not called.
    if (!std::exchange(m_isErrorSolved, false))
        return;
    try {
        DeliveryScreens::Get().ShowConfirm("UI_LoadBundleError", "UIMessageTitle", m_lifetime.Bind([this, action] {
            // Runs when the player confirms; only after it has returned can another error show a
            // message.
            Invoke(action);
            m_isErrorSolved = true;
        }));
    } catch (const std::exception& error) {
        GameDebug::LogError(LogTag, fmt::format("ShowMessageBox:LoadBundleError:{}", error.what()));
    }
}

} // namespace content
