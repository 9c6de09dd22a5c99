/*
 * Runs the window in which the player tries the styles of a building group and confirms one. The
 * constructor makes a button for each style and puts the stored one on show; a tap then leads
 * through _OnItemClick, which shows the style on the map and decides whether a video is offered.
 * Confirming leads to OnConfirm, by way of OnVideo and onAfterVideo when there is a video to
 * watch, while closing leads to CloseUnchanged. m_selIndex is the style being tried; the stored
 * selection in BuildingManager changes only in OnConfirm.
 */
#include "mapwindows/UIChangeBuilding.h"

#include "ads_analytics/ADSType.h"
#include "ads_analytics/Analytics.h"
#include "ads_analytics/ads/IAdsAdapter.h"
#include "buildings/groups/BuildingManager.h"
#include "buildings/groups/BuildingMark.h"
#include "buildings/groups/BuildingObjectManager.h"
#include "buildings/objects/Building.h"
#include "content/AssetBundleLoadErrors.h"
#include "content/GameBundleManager.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "core/text/Localization.h"
#include "engine/scene/Node.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RawImage.h"
#include "map/scene/MapGlobal.h"
#include "mapwindows/NameWindows.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

namespace mapwindows {

using namespace core;
using namespace engine;
using namespace buildings;
using ads_analytics::ADSAction;
using ads_analytics::ADSType;
using ads_analytics::Analytics;
using ui::UIManager;

namespace {

constexpr float ItemStep = 190;
constexpr float NotchInset = 100;
constexpr float ButtonsBackAfterVideo = 3;
constexpr int ChangesPerUpload = 5;

// Confirmed changes since the player record last went up for them.
struct ChangeCount {
    int changeBuildingCount = 0;
};

// The window cannot work without its group, so an unknown id throws here instead of returning
// null.
const BuildingGroupData& GroupOf(int groupId) {
    const BuildingGroupData* group = BuildingManager::Instance().FindGroup(groupId);
    if (!group)
        throw std::invalid_argument("UIChangeBuilding: no building group " + std::to_string(groupId));
    return *group;
}

Handle<BuildingObjectManager> Objects() {
    return BuildingObjectManager::Singleton();
}

} // namespace

void UIChangeBuilding::Pop(int groupId, Callback cb) {
    // The eatery is handled by the naming window, which receives the callback in place of this
    // one.
    if (groupId == BuildingManager::EateryGroup) {
        NameWindows::Get().ShowEateryNameFromLongTap(std::move(cb));
        return;
    }
    const auto window = std::make_shared<UIChangeBuilding>(groupId, std::move(cb), false);
    window->m_btnClose->SetActive(true);
    // The names are kept in the window itself, and its OnRelease brings these characters back.
    window->activeRoles.HideVisible();
    UIManager::Instance().Push(window);
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->ShowRes();
}

// m_groupId is read from m_group, so m_group has to be declared before it in the class.
UIChangeBuilding::UIChangeBuilding(int groupId, Callback cb, bool showInStory)
    : UI("UIChangeBuilding", HudState::Hide), m_group(GroupOf(groupId)), m_groupId(m_group.id),
      m_callback(std::move(cb)), m_isShowInStory(showInStory) {
    Debug::Log("UIChangeBuilding created!!");
    SetBlurScene(false);
    m_btnClose = Find("CloseBtn");
    m_buildingName = Find("BuildingName");
    NormalBtn = Find("Normal");
    AdsBtn = Find("Ads");
    m_item = Find("Item");
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    SetButttonEvent("ConfirmBtn", [this] { OnClickChangeBtn(); });
    // The pattern itself stays hidden; AddStyleButtons activates each clone.
    m_item->SetActive(false);
    if (core::Installation::Instance().IsNotchScreen()) {
        // As the layout counts, so that where the screen reads from the right, and the corners swap, they still move
        // in from the edge.
        for (const auto& [name, x] : {std::pair("BottomLeft", NotchInset), std::pair("BottomRight", -NotchInset)}) {
            if (const Handle<AnchoredRect> corner = Find<AnchoredRect>(name))
                corner->SetAnchoredPosition({x, corner->AnchoredPosition().y});
        }
    }
    AddStyleButtons();

    const BuildingManager& data = BuildingManager::Instance();
    m_selIndex = data.GetSelection(m_groupId);
    if (m_isShowInStory)
        m_btnClose->SetActive(false);
    // The stored selection is passed on as it is, before a negative one is raised to 0 below.
    // OnConfirm reads the stored value again, so confirming style 0 then still counts as a change.
    if (const Handle<BuildingObjectManager> objects = Objects())
        objects->CurrentBuildingForChange(m_groupId, m_selIndex, m_isShowInStory);
    m_selIndex = std::max(m_selIndex, 0);
    // Called directly, because OnItemClick would ignore it: the opening effect has not ended and
    // the index is already the selected one.
    _OnItemClick(m_selIndex, m_isShowInStory);

    // Reports the opening once if at least one style is locked, however many there are.
    for (int i = 0; i < m_group.buildingCount; ++i) {
        if (data.IsBuildingLocked(m_groupId, i)) {
            Analytics::BuildingUnlock(m_group.name, "Open");
            break;
        }
    }
}

void UIChangeBuilding::AddStyleButtons() {
    const NodeHandle& pattern = m_item;
    const BuildingManager& data = BuildingManager::Instance();
    const int count = m_group.buildingCount;
    for (int i = 0; i < count; ++i) {
        const NodeHandle item = pattern->Clone(pattern->Parent());
        item->SetName("Item" + std::to_string(i + 1));
        item->SetActive(true);
        // Names of items and textures count from 1, while indexes count from 0.
        if (const Handle<RawImage> icon = item->FindDeep<RawImage>("Icon"))
            icon->SetTexture(content::GameBundleManager::GetTexture(m_group.name + std::to_string(i + 1)));
        if (const NodeHandle ads = item->FindDeep("AdsIcon"))
            ads->SetActive(data.IsBuildingLocked(m_groupId, i));
        Vec3 at = item->LocalPosition();
        // Centres the row around 0: three styles land at -190, 0 and 190.
        at.x = item->Get<AnchoredRect>()->PlaceX(static_cast<float>(count) * -ItemStep / 2 + ItemStep / 2 +
                                                 ItemStep * static_cast<float>(i));
        item->SetLocalPosition(at);
        const NodeHandle select = item->FindDeep("Select");
        if (select)
            select->SetActive(false);
        SetButttonEvent(item->Get<Button>(), [this, i] { OnItemClick(i); });
        m_items.push_back(item);
        // Missing parts are stored as empty handles too, so that the same index fits all three
        // lists.
        m_sel.push_back(select);
        m_unsel.push_back(item->FindDeep("UnSelect"));
    }
    SetButtonsEnable(true);
}

void UIChangeBuilding::OnShowEffectEnd() {
    UI::OnShowEffectEnd();
    // Taps are ignored until now, and the group's other styles are not requested before the
    // opening effect is over.
    m_showEffectEnd = true;
    if (const Handle<BuildingObjectManager> objects = Objects())
        objects->LoadOtherBuildingForChange(m_groupId, m_isShowInStory);
}

void UIChangeBuilding::OnItemClick(int index) {
    if (!m_showEffectEnd)
        return;
    Util::PlaySound("Button");
    // Tapping the selected style again plays the sound but does not restart its animation.
    if (index != m_selIndex)
        _OnItemClick(index, true);
}

void UIChangeBuilding::_OnItemClick(int index, bool playAnim) {
    m_selIndex = index;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const bool selected = static_cast<int>(i) == index;
        if (m_sel[i])
            m_sel[i]->SetActive(selected);
        if (m_unsel[i])
            m_unsel[i]->SetActive(!selected);
    }
    RefreshSelectItem(index);
    if (const Handle<BuildingObjectManager> objects = Objects())
        objects->ShowBuildingForChange(m_groupId, index, playAnim);
}

// Every attempt is reported, but the button counts as shown only when a video can be played.
bool UIChangeBuilding::checkShowAdsBtn() {
    const std::shared_ptr<ads_analytics::IAdsAdapter>& ads = GlobalVars::Instance().Ads;
    Analytics::ADSAction(ADSType::UnlockBuilding, ADSAction::TryShowButton);
    if (!ads || !ads->CanPlayVideo())
        return false;
    Analytics::ADSAction(ADSType::UnlockBuilding, ADSAction::ShowButton);
    return true;
}

// There are three outcomes. An unlocked style gets the normal button, and a locked one with a
// video ready gets the video button. A locked one without a video gets the normal button too, but
// isAdsBuilding stays true, so that OnClickChangeBtn can tell it from the first.
void UIChangeBuilding::RefreshSelectItem(int index) {
    SetChildText("BuildingName", Localization::Get("BuildingName" + std::to_string(m_groupId)));
    map::MapGlobal::ClickDynamicBuild(2);
    isAdsBuilding = BuildingManager::Instance().IsBuildingLocked(m_groupId, index);
    bool offerVideo = false;
    if (isAdsBuilding) {
        offerVideo = checkShowAdsBtn();
        // The exchange returns the old value, so a window reports this at most once, however many
        // locked styles are tried.
        if (!std::exchange(hasClick, true))
            Report("Click");
    }
    NormalBtn->SetActive(!offerVideo);
    AdsBtn->SetActive(offerVideo);
    isNeedPlayAds = offerVideo;
}

void UIChangeBuilding::Report(std::string_view action) const {
    Analytics::BuildingUnlock(m_group.name, action);
}

void UIChangeBuilding::OnClickChangeBtn() {
    if (isNeedPlayAds) {
        Report("TryUnlock");
        OnVideo();
        return;
    }
    // No video could be offered for this locked style, so the player gets it without watching one.
    if (isAdsBuilding) {
        Report("AdsNotReadyUnlock");
        BuildingManager::Instance().UnloadBuilding(m_groupId, m_selIndex);
    }
    OnConfirm();
}

void UIChangeBuilding::OnVideo() {
    Analytics::ADSAction(ADSType::UnlockBuilding, ADSAction::ClickButton);
    const std::shared_ptr<ads_analytics::IAdsAdapter> ads = GlobalVars::Instance().Ads;
    if (!ads) {
        Debug::LogError("播放广告失败，没有接入SDK");
        return;
    }
    // The video may end after the window has gone, so the callbacks must not keep it alive or use
    // a bare pointer. shared_from_this needs a window that is held by a shared_ptr, as Pop creates
    // it.
    const std::weak_ptr<UIChangeBuilding> self = std::static_pointer_cast<UIChangeBuilding>(shared_from_this());
    // An interrupted or failed video counts as watched, so the one callback serves both.
    ads->ShowVideo([self] {
        if (const std::shared_ptr<UIChangeBuilding> window = self.lock())
            window->onAfterVideo();
    });
    // Prevents a second tap while the video starts. The buttons return after 3 seconds whether or
    // not the callback has come, unless the window has been released by then.
    SetButtonsEnable(false);
    Timer::AddDelayFunc(ButtonsBackAfterVideo, [self] {
        if (const std::shared_ptr<UIChangeBuilding> window = self.lock(); window && !window->IsReleased())
            window->SetButtonsEnable(true);
    });
}

void UIChangeBuilding::onAfterVideo() {
    Report("Unlocked");
    Analytics::ADSAction(ADSType::UnlockBuilding, ADSAction::ShowSuccess);
    // Has to come before OnConfirm, which stores the style and closes the window.
    BuildingManager::Instance().UnloadBuilding(m_groupId, m_selIndex);
    OnConfirm();
}

void UIChangeBuilding::onVideoError() {
    Debug::LogError("播放视频失败，但还是解锁建筑！");
    onAfterVideo();
}

void UIChangeBuilding::OnConfirm() {
    map::MapGlobal::ClickDynamicBuild(5);
    BuildingManager& data = BuildingManager::Instance();
    const int stored = data.GetSelection(m_groupId);
    if (m_selIndex == stored) {
        // The selection and the callback are copied first, because closing may release the window
        // that owns them. The callback runs even though nothing changed, so that whoever waits for
        // a choice can go on.
        const int selection = m_selIndex;
        Callback callback = m_callback;
        CloseUnchanged();
        if (callback)
            callback(selection);
        return;
    }
    // The new selection is stored while the window is still open; the returned state is needed
    // only for the reports at the end.
    const ChangeBuildingState state = data.ChangeBuilding(m_groupId, m_selIndex);
    if (m_isShowInStory) {
        if (ui::TownHud* hud = ui::TownHud::Find())
            hud->HideAllItem();
    }
    const int selection = m_selIndex;
    // With a callback, the caller gets the selection after the window has closed, and this method
    // neither changes the building on the map nor calls SaveData. Without one, both are done here.
    if (m_callback) {
        Callback callback = m_callback;
        UIManager::Instance().Pop();
        callback(selection);
    } else {
        if (const Handle<BuildingObjectManager> objects = Objects())
            objects->ChangeBuilding(m_groupId, selection);
        UIManager::Instance().Pop();
        data.SaveData();
        // The count lives outside the window, so it adds up over several openings: the fifth
        // confirmed change uploads the record and starts again from 0.
        int& count = Singletons::Get<ChangeCount>().changeBuildingCount;
        if (++count >= ChangesPerUpload) {
            LocalUser::UploadUserData(nullptr, nullptr, true);
            count = 0;
        }
    }
    // The two reports count differently: for the third style, BuildingGroup gets 3 and Building
    // gets 2.
    if (state == ChangeBuildingState::UnlockBuildingGroup) {
        Analytics::BuildingGroup(m_groupId, selection + 1);
        Analytics::Building(m_groupId, selection);
    }
}

void UIChangeBuilding::OnBackKey() {
    // A story waits for a choice; leaving without one would stall it for good.
    if (m_isShowInStory)
        return;
    CloseUnchanged();
}

// Outside a story, the building on the map goes back to the stored style. In a story, only
// m_selIndex is put back.
void UIChangeBuilding::CloseUnchanged() {
    const int stored = BuildingManager::Instance().GetSelection(m_groupId);
    try {
        if (!m_isShowInStory) {
            if (const Handle<BuildingObjectManager> objects = Objects())
                objects->ChangeBuilding(m_groupId, stored);
        } else {
            m_selIndex = stored;
        }
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("UIChangeBuilding Error:{},{}\n{}", m_groupId, stored, error.what()));
    }
    UIManager::Instance().Pop();
    content::AssetBundleLoadErrors::Log("change");
}

// The style on show may grow, shrink or change while it plays its animation, so what stands in front of it is
// looked at again whenever its picture moves.
void UIChangeBuilding::OnUpdate() {
    const Handle<BuildingObjectManager> objects = Objects();
    const Handle<Building> shown = objects ? objects->GetChangingBuildingObject(m_groupId, m_selIndex) : nullptr;
    // Until the style being tried exists and is active, the group's mark is kept in view instead.
    if (shown && shown->Owner().IsActiveInHierarchy())
        m_clearView.Clear(shown->Owner());
    else if (const Handle<BuildingMark> mark = objects ? objects->GetBuildingMark(m_groupId) : nullptr)
        m_clearView.Clear(mark->Owner());
}

void UIChangeBuilding::OnRelease() {
    // Gives faded sprites their own alpha back; otherwise they would stay see-through after the
    // window closes.
    m_clearView.Restore();
    for (const NodeHandle& item : m_items) {
        if (item)
            item->Destroy();
    }
    m_items.clear();
    m_sel.clear();
    m_unsel.clear();
    // Pop hides characters only for windows opened outside a story, so only those show them again.
    if (!m_isShowInStory)
        activeRoles.ShowAgain();
}

} // namespace mapwindows
