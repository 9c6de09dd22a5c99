/*
 * Picks the banner by stage: a hard level comes before a consecutive pass, and other stages keep
 * the normal banner; releasing the window finishes the current tutorial.
 */
#include "levelui/ingame/UIShowTime.h"

#include "board/model/GameUtil.h"
#include "content/GameBundleManager.h"
#include "levelui/common/StageKind.h"
#include "levelui/tutorial/FtueManager.h"

namespace levelui {

using namespace engine;

UIShowTime::UIShowTime(int stageNum) : UI("UIShowTime", HudState::NotChange, ShowType::Normal) {
    const NodeHandle bgRoot = Find("BgRoot");
    NodeHandle variant;
    if (board::GameUtil::IsHardLevel(stageNum))
        variant = content::GameBundleManager::GetInstantiatePrefab("UIShowTime_HardLevel", bgRoot, true);
    else if (StageKind::IsConsencutivePass())
        variant = content::GameBundleManager::GetInstantiatePrefab("UIShowTime_ConsencutivePass", bgRoot, true);
    // The normal banner is switched off only when a variant was really made, so a prefab that
    // gives a null handle leaves it showing.
    if (const NodeHandle normal = Find("UIShowTime_Normal"))
        normal->SetActive(!variant);
}

void UIShowTime::Close() {
    UI::Close();
}

void UIShowTime::OnRelease() {
    // A won level ends its tutorial, even with steps left.
    if (FtueManager* tutorial = FtueManager::Instance())
        tutorial->FinishedFtue();
}

} // namespace levelui
