/*
 * Shows the level's targets for a moment before play and then gets out of the way. The constructor
 * fills the cells and picks the background; OnUpdate or the skip button then leads to Skip, which
 * closes the window and may bring up the battle pass notice. Play itself begins from OnRelease,
 * when the target window is let go.
 */
#include "levelui/windows/UIStageTarget.h"

#include "board/data/StageData.h"
#include "board/model/GameUtil.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/text/Localization.h"
#include "engine/platform/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RawImage.h"
#include "level/GameLogic.h"
#include "level/GameViewUtil.h"
#include "level/stage/Match3GameMain.h"
#include "levelui/common/StageKind.h"
#include "live/battle_pass/BattlePassManager.h"
#include "ui/numbers/NumberDrawerUGUI.h"
#include "ui/windows/UIManager.h"

namespace levelui {

using namespace engine;
using board::TBlockColor;
using core::Localization;

UIStageTarget::UIStageTarget(Action scaleBackgroundAction)
    : UI("UIStageTarget", HudState::NotChange, ShowType::Normal),
      m_scaleBackgroundAction(std::move(scaleBackgroundAction)) {
    SetScale();
    m_autoResortBoard = Find("AutoResortBoard");
    m_targetBoard = Find("TargetBoard");
    if (m_autoResortBoard)
        m_autoResortBoard->SetActive(false);
    if (m_targetBoard) {
        // Off and on again, so that its entrance plays anew.
        m_targetBoard->SetActive(false);
        m_targetBoard->SetActive(true);
    }
    m_targetBoards.Find(Find("TargetItem"));
    m_targetBoards.HideAll();

    const std::shared_ptr<board::StageData>& stage = core::GlobalVars::Instance().CurStageData;
    // Without a stage the list is empty: no cells are shown and the normal background is left as
    // it was, but the window still times out and play begins.
    const std::vector<board::CollectData> targets = stage ? stage->CollectTargets : std::vector<board::CollectData>{};
    if (!targets.empty()) {
        const std::vector<NodeHandle>& cells = m_targetBoards.ShowFor(static_cast<int>(targets.size()));
        for (size_t i = 0; i < cells.size(); ++i) {
            const Node& cell = *cells[i];
            const TBlockColor kind = targets[i].BlockColor;
            const Handle<RawImage> icon = cell.FindDeep<RawImage>("Icon");
            const Handle<RawImage> shadow = cell.FindDeep<RawImage>("Shadow");
            level::GameViewUtil::SetCollectTargetIcon(icon, kind, shadow);
            // These two kinds are drawn at their texture's own size, while the others keep the
            // size of the cell. It has to follow SetCollectTargetIcon, which sets the picture that
            // the size is taken from.
            if (kind == TBlockColor::CollectBoard || kind == TBlockColor::Fish)
                for (const Handle<RawImage>& image : {icon, shadow})
                    if (image)
                        image->SetNativeSize();
            if (const Handle<ui::NumberDrawerUGUI> num = cell.FindDeep<ui::NumberDrawerUGUI>("Num"))
                num->SetNumberRapid(targets[i].CollectCount);
            if (const Handle<Label> name = cell.FindDeep<Label>("Label2"))
                name->SetText(Localization::Get(EnumName(kind)));
        }

        m_time = 0;
        const NodeHandle bgRoot = Find("BgRoot");
        NodeHandle variant;
        // A hard level takes precedence over the pass when both apply. If the prefab cannot be
        // made, variant stays null and the normal background shows.
        if (board::GameUtil::IsHardLevel(core::GlobalVars::Instance().CurStageNum))
            variant = content::GameBundleManager::GetInstantiatePrefab("UIShowTime_HardLevel", bgRoot, true);
        else if (StageKind::IsConsencutivePass())
            variant = content::GameBundleManager::GetInstantiatePrefab("UIShowTime_ConsencutivePass", bgRoot, true);
        if (const NodeHandle normal = Find("UIShowTime_Normal"))
            normal->SetActive(!variant);
    }
    SetButttonEvent("SkipBtn", [this] { Skip(); });
}

void UIStageTarget::OnUpdate() {
    m_time += Time::Delta();
    if (m_time > ShowSeconds)
        Skip();
}

// Reached from the button and, once the time is up, from every further OnUpdate. The flag lets
// only the first call through, so the background action and the battle pass window happen once.
void UIStageTarget::Skip() {
    if (hasSkip)
        return;
    hasSkip = true;
    Invoke(m_scaleBackgroundAction);
    Close();
    if (level::Match3GameMain* game = level::GameLogic::FindGame())
        game->WaitForShowUI(0);
    // Shown only when the pass exists and can still take score, so the notice's constructor can
    // count on the manager being there.
    if (live::BattlePassManager* pass = live::BattlePassManager::Find(); pass && pass->CanAddScore())
        ui::UIManager::Instance().ShowUI(std::make_shared<UIStageTarget_BattlePass>());
}

// The game may already be gone when the window is released, and then there is nothing to begin.
void UIStageTarget::OnRelease() {
    if (level::Match3GameMain* game = level::GameLogic::FindGame())
        game->BeginPlay();
}

UIStageTarget_BattlePass::UIStageTarget_BattlePass()
    : UI("UIStageTarget_BattlePass", HudState::NotChange, ShowType::Normal) {
    SetScale();
    live::BattlePassManager& pass = live::BattlePassManager::Instance();
    SetChildText("BattlePassCount",
                 Localization::GetReplace("UIBattlePass_Target", {std::to_string(pass.GetScoreCount())}));
    pass.AnalyticsPlayToday();
}

void UIStageTarget_BattlePass::OnUpdate() {
    m_time += Time::Delta();
    // Stays as long as the target window does by itself. The flag keeps later frames from calling
    // Close again while the window is closing.
    if (m_time > UIStageTarget::ShowSeconds && !hasClose) {
        hasClose = true;
        Close();
    }
}

} // namespace levelui
