#include "account/windows/UIWorldMap.h"

#include "core/CampaignPosition.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Graphic.h"
#include "map/scene/MultiMapManager.h"
#include "ui/loading/UILoadingGame.h"
#include "ui/windows/UIManager.h"

namespace account {

using namespace engine;

namespace {

constexpr int MapCount = 4;
// The spot of each map on the chart, by map index.
constexpr std::array<const char*, MapCount> Positions{"WorldPos_1", "WorldPos_2", "WorldPos_3", "WorldPos_4"};

} // namespace

UIWorldMap::UIWorldMap() : PopupWindow("UIWorldMap") {
    const map::MultiMapManager& maps = map::MultiMapManager::Instance();
    const int open = maps.GetTotalOpenMapNum();
    for (int i = 0; i < MapCount; ++i) {
        if (i == maps.GetCurrentMapIndex())
            PutAt(Child("CurrentPos"), i);
        else
            AddDestination(i, i < open);
        ShowLocked(i, i != maps.GetCurrentMapIndex() && i >= open);
    }
    SetChildActive("DestPos", false);
    SetButttonEvent("CurrentPos", OnCurrentPos);
}

// Only the maps that the story has opened can be travelled to.
void UIWorldMap::AddDestination(int index, bool isOpen) {
    const NodeHandle copy = Child("DestPos").Clone(Find("Body"));
    copy->SetName("DestPos_" + std::to_string(index));
    PutAt(*copy, index);
    copy->SetActive(isOpen);
    SetButttonEvent(copy->Name(), [index] { LoadMap(index); });
}

// An area that cannot be travelled to yet keeps its place on the chart, greyed, under a lock.
void UIWorldMap::ShowLocked(int index, bool locked) {
    Node& area = Child(Positions.at(index));
    for (const Handle<Graphic>& graphic : area.GetAllInChildren<Graphic>(Inactive::Include))
        graphic->SetGrey(locked);
    Node& lock = *area.FindDeep("Lock");
    lock.SetActive(locked);
    if (const Handle<Graphic> mark = lock.Get<Graphic>())
        mark->SetGrey(false);
}

void UIWorldMap::PutAt(Node& marker, int index) const {
    marker.SetParent(Child(Positions.at(index)).FindDeep("Spot"), Keep::Local);
    if (const Handle<AnchoredRect> rect = marker.Get<AnchoredRect>())
        rect->SetAnchoredPosition({0, 0});
}

void UIWorldMap::LoadMap(int id) {
    map::MultiMapManager& maps = map::MultiMapManager::Instance();
    if (id == maps.GetCurrentMapIndex()) {
        ui::UIManager::Instance().ShowTips("这是当前地图！", false);
        return;
    }
    Pop();
    // A story plays on the town it began in and asks for its buildings there; the HUD can come back while it starts,
    // so the chooser may still be reached, but it takes no one away.
    if (core::StoryState::Get().IsStoryMode())
        return;
    ui::UILoadingGame::Cover([id](Handle<ui::UILoadingGame> curtain) {
        map::MultiMapManager::Instance().ChangeMap(id, [curtain] {
            if (curtain)
                curtain->Hide();
        });
    });
}

} // namespace account
