#pragma once

#include "mapwindows/ClearView.h"
#include "mapwindows/HiddenRoles.h"
#include "ui/windows/UI.h"

namespace buildings {
struct BuildingGroupData;
}

namespace mapwindows {

// The row of styles in which the player chooses how a building looks, while the map shows the selected one in its
// place. A story opens it when the building is first built, and a long press later on. Confirming a style that is
// locked behind a video plays the video and unlocks it.
class UIChangeBuilding : public ui::UI {
public:
    using Callback = std::function<void(int index)>;

    // Opens the chooser from the map or, for the eatery, its naming window.
    static void Pop(int groupId, Callback cb);

    // With a callback, making the preview final and saving are left to it.
    UIChangeBuilding(int groupId, Callback cb, bool showInStory);

    void OnItemClick(int index);
    void OnClickChangeBtn();
    // A story waits for a choice, so there it does nothing.
    void OnBackKey() override;
    void OnShowEffectEnd() override;
    // Takes the shown style; the mission walk calls it as a player would.
    void OnConfirm();

private:
    void OnRelease() override;
    void OnUpdate() override;

    void AddStyleButtons();
    void _OnItemClick(int index, bool playAnim);
    void RefreshSelectItem(int index);
    static bool checkShowAdsBtn();
    void Report(std::string_view action) const;

    void OnVideo();
    void onAfterVideo();
    void onVideoError();
    void CloseUnchanged();

    const buildings::BuildingGroupData& m_group;
    int m_groupId;
    Callback m_callback;
    bool m_isShowInStory;
    int m_selIndex = 0;
    engine::NodeHandle m_item;
    // By style: the buttons and their two marks.
    std::vector<engine::NodeHandle> m_items;
    std::vector<engine::NodeHandle> m_sel;
    std::vector<engine::NodeHandle> m_unsel;
    engine::NodeHandle m_btnClose;
    engine::NodeHandle m_buildingName;
    // The two faces of the confirm button.
    engine::NodeHandle NormalBtn;
    engine::NodeHandle AdsBtn;
    HiddenRoles activeRoles;
    ClearView m_clearView;

    bool isAdsBuilding = false;
    bool isNeedPlayAds = false;
    // A locked style has been selected in this window.
    bool hasClick = false;
    bool m_showEffectEnd = false;
};

} // namespace mapwindows
