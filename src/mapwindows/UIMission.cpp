/*
 * Runs the mission window from a tap on a row to the moment a later window ticks that row off. A
 * tap is checked against downloads and stars, may load another map, and starts the mission's
 * story. A priced mission then sends stars flying to its row before MissionManager is told to
 * finish it and the window closes. The shared lists outlive the window: the finished id waits
 * there until the next one has appeared, which removes the row and adds the missions newly opened.
 * Rows hold the window weakly, since flights and timers can end after it has gone.
 */
#include "mapwindows/UIMission.h"

#include "ads_analytics/Analytics.h"
#include "content/DownloadManager.h"
#include "content/GameBundleLoadManager.h"
#include "content/GameBundleManager.h"
#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "core/text/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Time.h"
#include "engine/tween/Tweeners.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RawImage.h"
#include "map/scene/MultiMapManager.h"
#include "mapwindows/UIDownload.h"
#include "mapwindows/UINoMoreStar.h"
#include "missions/MissionStories.h"
#include "ui/hud/TownHud.h"
#include "ui/loading/UILoadingGame.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIListItem.h"
#include "ui/windows/UIManager.h"

namespace mapwindows {

using namespace core;
using namespace engine;
using namespace missions;
using namespace ui;
using ads_analytics::Analytics;
using ui::TownHud;
using ui::UIManager;

namespace {

constexpr int itemHeight = 210;
// Share of the whole bar gained per second, so a rise from 0.2 to 0.5 takes about three seconds.
constexpr float ProgressSpeed = 0.1f;
constexpr float ProgressOvershoot = 0.001f;
constexpr float FinishAfterFlight = 0.5f;
constexpr float MissionAfterMapLoad = 1.5f;
constexpr const char* StarUseClip = "Mission-Star-Use";

// What one window leaves to the next: the missions it showed, and those bought but not yet ticked off.
struct SharedLists {
    std::vector<MissionManager::Mission> currentMissions;
    std::vector<int> finishedMissions;
};

SharedLists& Lists() {
    return Singletons::Get<SharedLists>();
}

// Past the last chapter the current number exceeds the maximum. With 12 chapters and the current
// one at 13, 12 is shown, so the photo and title belong to a chapter that exists.
int ShownChapter() {
    const MissionManager& missions = MissionManager::Instance();
    return std::min(missions.CurrentChapter(), missions.MaxChapter());
}

} // namespace

// One row: a mission with its picture, description and price.
class UIMission::MissionItem : public ui::UIListItem {
public:
    MissionItem(NodeHandle pattern, const Mission& mission)
        : UIListItem(pattern, pattern->Parent()), m_missionData(mission) {}

    // Rows made while the window is being constructed learn of it when it shows.
    void SetWindow(std::weak_ptr<UIMission> window) {
        m_uiMission = window;
        // The window owns its rows, so a strong pointer kept here would form a cycle and neither
        // would be freed.
        m_closeAction = [window] {
            if (const std::shared_ptr<UIMission> open = window.lock())
                open->CloseWindow();
        };
    }

    void Bind() {
        SetButttonEvent("Body/ActionBtn", [this] { SelectItem(); });
        SetButtonsEnable(true);
        Refresh();
    }

    void Refresh() {
        const Mission& mission = m_missionData;
        // Major 3, minor 2 of chapter 1 reads the text "MissionDesc1-3-2".
        SetChildText("Body/DescTxt", Localization::Get(fmt::format("MissionDesc{0}-{1}-{2}", mission.chapter,
                                                                   MissionManager::MajorOf(mission.id),
                                                                   MissionManager::MinorOf(mission.id))));
        if (const Handle<RawImage> icon = Find<RawImage>("Body/Icon"))
            icon->SetTexture(content::GameBundleManager::GetTexture(mission.icon));
        SetChildText("Body/ActionBtn/NumTxt", std::to_string(mission.star));
        SetChildActive("Body/ActionBtn/TypeIcon", true);
        SetChildActive("Body/ActionBtn/NumTxt", true);
        SetChildText("Body/ActionBtn/ActionTxt", "");
        SetChildText("Body/ActionBtn/ActionTxt2", "");
        // A priced mission shows ActionTxt with the star icon and number; a free one hides all
        // three and uses ActionTxt2. Both texts are blanked first, so nothing of the other layout
        // remains.
        if (mission.star > 0) {
            SetChildActive("Body/ActionBtn/ActionTxt", true);
            SetChildText("Body/ActionBtn/ActionTxt", Localization::Get("StartTask"));
        } else {
            SetChildText("Body/ActionBtn/ActionTxt2", Localization::Get("StartTask"));
            SetChildActive("Body/ActionBtn/ActionTxt", false);
            SetChildActive("Body/ActionBtn/TypeIcon", false);
            SetChildActive("Body/ActionBtn/NumTxt", false);
        }
        Child<Button>("Body/ActionBtn").SetInteractable(true);
    }

    void ShowBought() {
        SetChildActive("Body/ActionBtn", false);
        SetChildActive("Body/Finish", true);
    }

    const Mission& Data() const { return m_missionData; }

    void SelectItem();
    void ExecuteMission();
    void _ExecuteMission();

private:
    Mission m_missionData;
    // Stars in flight and delays may outlast the window.
    std::weak_ptr<UIMission> m_uiMission;
    engine::Action m_closeAction;
};

// Both lists go together: a finished id left behind would look for its row in a list that may no
// longer hold it.
void UIMission::SetRefreshItems() {
    Lists().currentMissions.clear();
    Lists().finishedMissions.clear();
}

UIMission::UIMission() : UI("UIMission", HudState::ShowRes) {
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    Child("List/Item").SetActive(false);
    // Read before RefreshItems, which narrows this same bar to the current share; a later reading
    // would take the narrowed width for the full length.
    m_progressTotalLen = Child<AnchoredRect>("Progress").Width();
    activeRoles.HideVisible();
    notifyFsmStoryStartWhenClose = true;
    // When the last window left a list, the rows come from that and not from the manager. The
    // mission just bought is thus still there to be ticked off, and those it opened stay out until
    // CheckNewMission.
    if (Lists().currentMissions.empty())
        Lists().currentMissions = MissionManager::Instance().CurrentMissions();
    RefreshItems();
    SetScale();
    MarkFinishedMission();
}

void UIMission::RefreshItems() {
    for (const Mission& mission : Lists().currentMissions)
        AddRow(mission);
    if (const Handle<RawImage> photo = Find<RawImage>("Photo"))
        photo->SetTexture(content::GameBundleManager::GetTexture("MissionChapter" + std::to_string(ShownChapter())));
    RefreshProgress();
}

void UIMission::AddRow(const Mission& mission) {
    const NodeHandle pattern = Find("List/Item");
    const auto row = std::make_shared<MissionItem>(pattern, mission);
    m_items.push_back(row);
    AddListItem(row);
    // The new row is already counted in n, so the first sits on the pattern and each further one
    // 210 lower: from y = 0, the third is at -420.
    const size_t n = m_items.size();
    row->GetNode()->SetName("Item" + std::to_string(n));
    const Vec3 origin = pattern->LocalPosition();
    row->SetPosition({origin.x, origin.y - static_cast<float>(n - 1) * itemHeight, origin.z});
    row->Bind();
    // Empty while the constructor runs, as no shared_ptr owns the window yet; rows added later by
    // CheckNewMission get their window here.
    if (const std::shared_ptr<UIBase> self = weak_from_this().lock())
        row->SetWindow(std::static_pointer_cast<UIMission>(self));
}

// Gives the row its bought look before the window appears, so that it is not offered for sale
// again. The id stays in the list for CheckFinishedMissionAnim to take.
void UIMission::MarkFinishedMission() {
    const std::vector<int>& finished = Lists().finishedMissions;
    if (finished.empty())
        return;
    for (const std::shared_ptr<MissionItem>& row : m_items) {
        if (row->Data().id == finished.front()) {
            row->ShowBought();
            return;
        }
    }
}

void UIMission::OnShow() {
    const auto self = std::static_pointer_cast<UIMission>(shared_from_this());
    for (const std::shared_ptr<MissionItem>& row : m_items)
        row->SetWindow(self);
}

void UIMission::OnShowEffectEnd() {
    UI::OnShowEffectEnd();
    CheckFinishedMissionAnim();
}

void UIMission::CheckFinishedMissionAnim() {
    std::vector<int>& finished = Lists().finishedMissions;
    if (finished.empty()) {
        CheckNewMission();
        return;
    }
    const int id = finished.front();
    finished.erase(finished.begin());
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->Data().id != id)
            continue;
        // Dropped from the shared list at once, though the row stays in m_items until its
        // animation ends. If the window closes midway, the next one starts without this mission.
        std::erase_if(Lists().currentMissions, [id](const Mission& mission) { return mission.id == id; });
        PlayFinishAnim(i);
        return;
    }
}

// Taps are refused from here until `done` runs, because rows move and m_items changes in between.
void UIMission::PlayFinishAnim(size_t row) {
    m_isTickingOff = true;
    const std::shared_ptr<MissionItem> bought = m_items.at(row);
    bought->ShowBought();
    for (size_t i = row + 1; i < m_items.size(); ++i) {
        Node& object = *m_items[i]->GetNode();
        // Each slide starts where its row stands, so the row above still gives its resting place.
        // With rows at 0, -210 and -420 and the first one bought, the others go to 0 and -210.
        const Vec3 above = m_items[i - 1]->GetNode()->LocalPosition();
        const Handle<PositionTweener> slide = object.GetOrAdd<PositionTweener>();
        slide->from = object.LocalPosition();
        slide->to = above;
        slide->ResetToBeginning();
        slide->PlayForward();
    }
    const Handle<ScaleTweener> shrink = bought->Child("Body/Finish").Get<ScaleTweener>();
    auto done = Bind([this, bought] {
        bought->GetNode()->SetActive(false);
        // Has to come before CheckNewMission: AddRow places a row by the size of m_items, so with
        // one of three rows gone, the next is put third, at -420, and leaves no gap.
        std::erase(m_items, bought);
        m_isTickingOff = false;
        CheckNewMission();
        IncProgress();
    });
    // Without a tween there is no end to wait for, so the row goes at once.
    if (!shrink) {
        done();
        return;
    }
    shrink->SetOnFinished(std::move(done));
    shrink->ResetToBeginning();
    shrink->PlayForward();
}

// Appends what the manager offers and the list lacks, compared by id; rows already up keep their
// places.
void UIMission::CheckNewMission() {
    std::vector<Mission>& shown = Lists().currentMissions;
    for (const Mission& mission : MissionManager::Instance().CurrentMissions()) {
        const bool present =
            std::ranges::any_of(shown, [&mission](const Mission& other) { return other.id == mission.id; });
        if (present)
            continue;
        shown.push_back(mission);
        AddRow(mission);
    }
    RefreshProgress();
}

void UIMission::RefreshProgress() {
    const float progress = MissionManager::Instance().ChapterProgress();
    SetBarWidth(progress);
    m_curProgress = progress;
    m_nextProgress = progress + ProgressOvershoot;
    _RefreshProgress(progress);
}

void UIMission::_RefreshProgress(float progress) {
    SetChildActive("Continue", Lists().currentMissions.empty());
    // Cut, not rounded: 0.996 reads 99%, so 100% appears only at a full share.
    SetChildText("MissionProgressTxt", std::to_string(static_cast<int>(progress * 100)) + "%");
    SetChildText("ChapterTxt", Localization::Get("ChapterTitile_" + std::to_string(ShownChapter())));
    if (progress >= 1) {
        if (const Handle<ClipPlayer> giftBox = Find<ClipPlayer>("GiftBox"))
            giftBox->Stop();
        else if (const Handle<Animator> giftBox = Find<Animator>("GiftBox"))
            giftBox->SetEnabled(false);
    }
}

void UIMission::IncProgress() {
    m_nextProgress = MissionManager::Instance().ChapterProgress();
    // A new chapter can bring the share down, say from 0.9 to 0. OnUpdate only moves the bar
    // forward, so a fall is shown at once.
    if (m_nextProgress < m_curProgress) {
        m_curProgress = m_nextProgress;
        SetBarWidth(m_curProgress);
    }
    _RefreshProgress(m_nextProgress);
}

void UIMission::SetBarWidth(float progress) {
    // Whole units only: a full length of 400 at 0.333 gives 133.
    Child<AnchoredRect>("Progress").SetWidth(static_cast<float>(static_cast<int>(m_progressTotalLen * progress)));
}

void UIMission::OnUpdate() {
    if (m_curProgress >= m_nextProgress)
        return;
    m_curProgress += ProgressSpeed * Time::Delta();
    // Ending just above the target makes the test at the top return on later frames, until a new
    // target is set.
    if (m_curProgress > m_nextProgress)
        m_curProgress = m_nextProgress + ProgressOvershoot;
    SetBarWidth(m_curProgress);
}

void UIMission::OnBackKey() {
    // False while a purchase is under way, so the player cannot leave halfway; _ExecuteMission
    // closes the window through CloseWindow, which does not ask.
    if (itemSelEnable)
        CloseWindow();
}

void UIMission::CloseWindow() {
    UIManager::Instance().Pop();
}

void UIMission::OnRelease() {
    activeRoles.ShowAgain();
    // The flag is cleared as it is read, so the notice goes out once. When a story was cancelled
    // it is already false, and nothing is announced.
    if (std::exchange(notifyFsmStoryStartWhenClose, false))
        MissionStories::Get().NotifyFsmStoryStart();
    if (TownHud* hud = TownHud::Find())
        hud->ClearHudResEffects();
}

void UIMission::PlayFlyStarToDest(int count, Action hitCb, Action cb) {
    const float scale = GetScale();
    TownHud::Instance().PlayFlyStarToDest(Find("FlyDest"), Vec3(scale), count, std::move(hitCb), std::move(cb));
}

void UIMission::ExecuteMissionTestAuto() {
    if (!m_items.empty())
        m_items.front()->SelectItem();
}

void UIMission::MissionItem::SelectItem() {
    const std::shared_ptr<UIMission> owner = m_uiMission.lock();
    if (!owner)
        return;
    UIMission& window = *owner;
    if (!window.itemSelEnable || window.IsShowing() || window.m_isTickingOff)
        return;
    if (!content::DownloadManager::Instance().CanPlayMission()) {
        if (!UIManager::Instance().HasUI("UIDownload"))
            UIManager::Instance().Push<UIDownload>();
        return;
    }
    Util::PlaySound("Button");
    if (LocalUser::Current().GetStar() < m_missionData.star) {
        UIManager::Instance().Push<UINoMoreStar>();
        return;
    }
    // Locked before anything that takes time begins, so a second tap cannot start another
    // purchase. ExecuteMission and _ExecuteMission unlock it when they end without one.
    window.itemSelEnable = false;

    map::MultiMapManager* maps = map::MultiMapManager::Find();
    if (!maps || !maps->IsNeedChangeMapBeforStory()) {
        ExecuteMission();
        return;
    }
    const Handle<UILoadingGame> curtain = UILoadingGame::Show();
    // Held weakly across the map load: nothing has been started yet, so if the row has gone by the
    // end, the mission is simply not begun.
    const std::weak_ptr<MissionItem> self = std::static_pointer_cast<MissionItem>(shared_from_this());
    curtain->SetLoadAction([curtain, self] {
        map::MultiMapManager::Instance().LoadCurrentMap([curtain, self] {
            if (curtain)
                curtain->Hide();
            Timer::AddDelayFunc(MissionAfterMapLoad, [self] {
                if (const std::shared_ptr<MissionItem> row = self.lock())
                    row->ExecuteMission();
            });
        });
    });
}

void UIMission::MissionItem::ExecuteMission() {
    const std::shared_ptr<UIMission> owner = m_uiMission.lock();
    if (!owner)
        return;
    UIMission& window = *owner;
    const Mission mission = m_missionData;
    if (content::GameBundleLoadManager::Instance().IsLockMission(MissionManager::Instance().CurrentChapter() + 1)) {
        window.itemSelEnable = true;
        UIMessageBox::ShowConfirm("UIDownload_Content", nullptr, "UIMessageTitle");
        return;
    }

    LocalUser& user = LocalUser::Current();
    const int cost = mission.star;
    if (cost > 0) {
        // A temporary deduction, lifted by ClearTempStar in `paid`, when no story starts, or when
        // _ExecuteMission finds the mission gone.
        user.ChangeStarTemp(-cost);
        TownHud::Instance().RefreshMenu(false);
    }
    // The temporary deduction is lifted before the real one is made, so the price is not counted
    // twice.
    Action paid = cost > 0 ? Action([cost] {
        LocalUser::Current().ClearTempStar();
        LocalUser::Current().UseStar(cost);
    })
                           : Action();
    if (!MissionStories::Get().StartStory(mission.chapter, mission.id, std::move(paid))) {
        // No story, no purchase: the stars go back on show and the list takes taps again.
        if (cost > 0) {
            user.ClearTempStar();
            TownHud::Instance().RefreshMenu(false);
        }
        window.itemSelEnable = true;
        return;
    }
    // An earlier purchase that failed in this same window may have cleared it.
    window.notifyFsmStoryStartWhenClose = true;
    if (cost == 0) {
        _ExecuteMission();
        return;
    }

    const std::shared_ptr<MissionItem> self = std::static_pointer_cast<MissionItem>(shared_from_this());
    // PlayFlyStarToDest looks up this same node as its target, so it is moved onto the row's star
    // icon before the flight begins.
    const NodeHandle dest = window.Find("FlyDest");
    if (const NodeHandle star = Find("Body/ActionBtn/TypeIcon"); dest && star)
        dest->SetPosition(star->Position());
    // Both callbacks own the row, unlike the map load's: the story has started, so _ExecuteMission
    // must still be reached after the window closes.
    window.PlayFlyStarToDest(
        cost,
        [self] {
            // The window may have closed while the stars flew.
            if (!self->GetNode())
                return;
            if (const Handle<ClipPlayer> body = self->Find<ClipPlayer>("Body"))
                body->Restart(StarUseClip);
        },
        [self] { Timer::AddDelayFunc(FinishAfterFlight, [self] { self->_ExecuteMission(); }); });
}

void UIMission::MissionItem::_ExecuteMission() {
    // The purchase is settled even when the window has gone meanwhile: its story is already waiting or playing.
    const std::shared_ptr<UIMission> owner = m_uiMission.lock();
    if (MissionManager::Instance().FinishMission(m_missionData)) {
        Analytics::MissionStart(m_missionData.chapter, m_missionData.id);
        // Recorded before the window closes, because the next window's constructor reads it to
        // mark the row.
        Lists().finishedMissions.push_back(m_missionData.id);
        Invoke(m_closeAction);
        return;
    }
    // The mission is no longer on offer: its story must not play, nor its stars be spent.
    MissionStories::Get().CancelWaitingStory();
    LocalUser::Current().ClearTempStar();
    if (TownHud* hud = TownHud::Find())
        hud->RefreshMenu(false);
    if (owner) {
        owner->notifyFsmStoryStartWhenClose = false;
        owner->itemSelEnable = true;
    }
}

} // namespace mapwindows
