/*
 * Drives the bar at the head of a level: targets left, moves, gold, energy gauge and level label.
 * The constructor gathers the slots of every target layout, Init picks the layout that fits the
 * stage and resets the counters, and Show writes the labels and counts. During play the moves,
 * collected targets and gold come in through their own methods, while OnUpdate runs the gauge
 * towards the current energy. One index means the same target in the current slots, their
 * animations, the remaining counts and the stage's target list.
 */
#include "levelui/ingame/UIGameHead.h"

#include "board/data/StageData.h"
#include "board/model/GameSound.h"
#include "core/GlobalVars.h"
#include "core/config/CustomConfig.h"
#include "core/helpers/Util.h"
#include "core/text/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/tween/Tweener.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RawImage.h"
#include "level/GameViewUtil.h"
#include "levelui/common/LevelScreen.h"
#include "levelui/common/StageKind.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/stage/StageEventManager.h"
#include "ui/numbers/NumberDrawerUGUI.h"

#include <fmt/format.h>

namespace levelui {

using namespace engine;
using core::Localization;

namespace {

constexpr float CountSeconds = 0.2f;
constexpr int InitialSteps = 20;
constexpr std::array<const char*, 5> DeveloperParts{"EnergyTest", "RandTest", "EditorState", "DropInitTest",
                                                    "ChangeDropInitTest"};

// A missing player is skipped, so callers need not check their handles.
void PlayFromStart(const Handle<ClipPlayer>& player, const std::string& clip) {
    if (player)
        player->Restart(clip);
}

} // namespace

UIGameHead::UIGameHead(NodeHandle parent) : Match3UI("UIGameHead", parent) {
    AlignBottom("EnergyItemGroup");
    for (int n = 0; n < MaxTargets; ++n) {
        NodeHandle group = Find(fmt::format("TargetObjs/Collect{}", n + 1));
        // Layout n serves n + 1 targets: "Collect3" is stored at index 2 and gives its children 1
        // to 3 as slots. A group with fewer children yields fewer slots.
        m_collectTrans[n] = group;
        if (!group)
            continue;
        // Child 0 is the group's frame, not a slot.
        for (int i = 1; i <= n + 1 && i < group->ChildCount(); ++i) {
            m_collects[n].push_back(group->Child(i));
            // Pushed even when the slot has no player, to keep this list in step with the slots.
            m_collectAnim[n].push_back(group->Child(i)->Get<ClipPlayer>());
        }
    }
    m_moveStepNum = Find<ui::NumberDrawerUGUI>("MoveStep");
    m_collectGoldTrans = Find("CollectGold");
    if (m_collectGoldTrans) {
        m_collectGoldNum = m_collectGoldTrans->FindDeep<ui::NumberDrawerUGUI>("Num/CollectNum");
        m_goldBG = m_collectGoldTrans->FindDeep("BG");
        // Inactive tweens are gathered too. All are switched off here, so the gold does not
        // animate until AddCollectGold plays them.
        m_collectGoldAnim = m_collectGoldTrans->GetAllInChildren<Tweener>(Inactive::Include);
        for (const Handle<Tweener>& tween : m_collectGoldAnim)
            tween->SetEnabled(false);
    }
    m_engergyProgress = Find<Image>("EnergyProgress");
    m_energyFront = Find("EnergyBoard/EnergyItemGroup/EnergyBgGroup/EnergyFront");
    if (const NodeHandle group = Find("EnergyItemGroup"))
        m_energyAni = group->Get<Animator>();
    if (const NodeHandle board = Find("CollectBoard"))
        m_collectBoardAnim = board->Get<ClipPlayer>();
    m_levelTxt = Find<Label>("LevelTxt");
    m_animator = m_uiObject->Get<Animator>();

    if (m_moveStepNum) {
        m_moveStepNum->SetNumberRapid(InitialSteps);
        Node& moves = m_moveStepNum->Owner();
        // The marker is a sibling placed where the number stands now, so it does not follow later
        // movement of the number's own node.
        m_moveStepAttractorEffectPosObject = Node::Create("MoveStepAttractorEffectPos", moves.Parent());
        m_moveStepAttractorEffectPosObject->SetLocalPosition(moves.LocalPosition());
    }
}

void UIGameHead::Init(std::shared_ptr<board::StageData> stageData, const std::vector<int>& restCollectNum) {
    m_stageData = std::move(stageData);
    m_totalCollectNum = restCollectNum;
    m_restCollectNum = restCollectNum;
    // NoStep marks that no move count has arrived yet, which lets OnChangeStep tell the opening
    // count from a change during play.
    oldStep = NoStep;
    needShowStepFew = false;
    if (m_energyFront)
        m_energyFront->SetActive(false);
    PlayFromStart(m_collectBoardAnim, "Target2Coin");
    m_collectGold = StageKind::IsConsencutivePass() ? live::ConsencutivePassManager::Instance().GetBasicScore()
                                                    : core::CustomConfig::LevelPassBaseGold;
    if (m_collectGoldNum)
        m_collectGoldNum->SetNumberRapid(m_collectGold);
    // Reads the stage data stored above, so it cannot come earlier.
    InitTargets();
    // Sets the shown and the real energy together. As the value is 0, the gauge front hidden above
    // stays hidden.
    ForceSetEnergy(0);
}

void UIGameHead::InitTargets() {
    m_curTargets.clear();
    m_curCollectAnim.clear();
    for (const NodeHandle& group : m_collectTrans)
        if (group)
            group->SetActive(false);
    // Missing stage data counts as no targets, and targets beyond MaxTargets are not shown. With
    // no target, or no layout for their number, the current lists stay empty and the later loops
    // over them do nothing.
    m_collectTotal = m_stageData ? std::min(static_cast<int>(m_stageData->CollectTargets.size()), MaxTargets) : 0;
    if (m_collectTotal == 0 || !m_collectTrans[m_collectTotal - 1])
        return;
    m_collectTrans[m_collectTotal - 1]->SetActive(true);
    m_curTargets = m_collects[m_collectTotal - 1];
    m_curCollectAnim = m_collectAnim[m_collectTotal - 1];
    for (size_t i = 0; i < m_curTargets.size(); ++i) {
        const Node& slot = *m_curTargets[i];
        // The index is within CollectTargets, because a layout never has more slots than the
        // target count it was chosen for.
        if (const Handle<RawImage> icon = slot.FindDeep<RawImage>("CollectImg"))
            level::GameViewUtil::SetCollectTargetIcon(icon, m_stageData->CollectTargets[i].BlockColor);
        if (const NodeHandle num = slot.FindDeep("CollectNum"))
            num->SetActive(true);
    }
    for (const Handle<ClipPlayer>& anim : m_curCollectAnim)
        PlayFromStart(anim, "CollectWait");
}

// Init must have run for the new level, since the counts written here go into the slots it
// selected.
void UIGameHead::Show() {
    Match3UI::Show();
    ShowLabels();
    RefreshTarget();
}

void UIGameHead::ShowLabels() {
    const int stage = live::StageEventManager::CurStageNum();
    const auto setLevel = [this](std::string_view label, const std::string& text) {
        if (const Handle<Label> field = Find<Label>(label))
            field->SetText(text);
    };
    const auto show = [this](std::string_view name, bool active) {
        if (const NodeHandle node = Find(name))
            node->SetActive(active);
    };
    // The bar outlives a level, so the parts of every stage kind are first put back to the
    // ordinary state and the branches below change only what differs.
    show("TopBar_OrderChallenge", false);
    show("TopBar_ConsencutivePass", false);
    show("Obj_ConsencutivePass", false);
    show("Obj_Coin", true);
    if (StageKind::IsOrderChallenge()) {
        // The challenge stage counts from 0 and the label from 1, so stage 0 reads as 1.
        const std::string text = FormatNumber("ChallengeOrder_UILevel",
                                              live::OrderChallengeManager::Instance().GetCurrentChallengeStage() + 1);
        show("TopBar_OrderChallenge", true);
        show("LevelTxt", false);
        setLevel("LevelTxt_OrderChallenge", text);
        setLevel("LevelTxt", text);
    } else if (StageKind::IsConsencutivePass()) {
        // Here the number is part of the text key, not an argument: stage 2 looks up
        // "ConsencutivePass_UILevel_3".
        const std::string text = Localization::Get(fmt::format(
            "ConsencutivePass_UILevel_{}", live::ConsencutivePassManager::Instance().GetCurrentChallengeStage() + 1));
        show("TopBar_ConsencutivePass", true);
        show("LevelTxt", false);
        setLevel("LevelTxt_ConsencutivePass", text);
        setLevel("LevelTxt", text);
        show("Obj_ConsencutivePass", true);
        show("Obj_Coin", false);
    } else {
        show("LevelTxt", true);
        setLevel("LevelTxt", FormatNumber("UILevel", stage));
    }
    // Undoes CollectGoldState of the previous level.
    if (m_goldBG)
        m_goldBG->SetActive(false);
    for (const char* part : DeveloperParts)
        show(part, false);
    // The bar is reused from level to level: it moves in from its edge by as much as the screen's shape asks now,
    // from the right one where the screen reads from the right.
    if (const float shift = LevelScreen::NotchShift(); shift != m_notchShift)
        m_uiObject->Get<AnchoredRect>()->MoveBy({shift - std::exchange(m_notchShift, shift), 0});
}

void UIGameHead::OnShowEffectEnd() {
    // The flag is taken and cleared in one go, so the warning held back by OnChangeStep plays
    // once, after the bar has come in.
    if (std::exchange(needShowStepFew, false) && m_animator)
        m_animator->SetTrigger("step_few");
}

// Picks the animator trigger for a change of the move count, or null for none. From 6 to 5 gives
// "step_few", 5 to 4 "use_step", 1 to 0 "step_failed" and 3 to 8 "step_add", while 9 to 8 and 3 to
// 5 give none. A drop from 7 to 3 gives "use_step", because "step_few" needs a count of exactly 5.
const char* UIGameHead::StepCue(int previous, int curStep) {
    if (curStep > 5)
        return previous <= 5 ? "step_add" : nullptr;
    if (previous == NoStep)
        return nullptr;
    if (curStep == 5 && previous >= 6)
        return "step_few";
    if (curStep >= 1 && curStep <= 4)
        return "use_step";
    return curStep == 0 ? "step_failed" : nullptr;
}

void UIGameHead::OnChangeStep(int curStep, bool isRapid) {
    if (m_moveStepNum) {
        if (isRapid)
            m_moveStepNum->SetNumberRapid(curStep);
        m_moveStepNum->SetNumber(curStep, CountSeconds);
    }
    // A level that opens with five moves or fewer gets no cue from StepCue, so the warning is kept
    // for the end of the show effect.
    if (curStep <= 5 && oldStep == NoStep)
        needShowStepFew = true;
    if (const char* cue = StepCue(oldStep, curStep); cue && m_animator)
        m_animator->SetTrigger(cue);
    // Stored last, because both checks above compare with the previous count.
    oldStep = curStep;
}

void UIGameHead::Refresh() {
    // Bounded by both lists, as a layout may have fewer slots than there are counts, or none.
    for (size_t i = 0; i < m_curTargets.size() && i < m_restCollectNum.size(); ++i)
        if (const Handle<ui::NumberDrawerUGUI> num = m_curTargets[i]->FindDeep<ui::NumberDrawerUGUI>("CollectNum"))
            num->SetNumberRapid(m_restCollectNum[i]);
}

void UIGameHead::RefreshTarget() {
    Refresh();
    for (size_t i = 0; i < m_curCollectAnim.size() && i < m_restCollectNum.size(); ++i) {
        const Handle<ClipPlayer>& anim = m_curCollectAnim[i];
        if (m_restCollectNum[i] != 0 || !anim)
            continue;
        // A target already at 0 is put straight on the last frame of its completed clip, so
        // showing the bar does not replay the completion.
        if (const std::shared_ptr<Clip> clip = anim->FindClip("CollectCompleted"))
            anim->ShowFrame("CollectCompleted", clip->Length());
    }
}

// `cur` is the new number left, not the amount collected. An index outside the remaining counts
// throws, whereas a target without a slot merely goes without its animation.
void UIGameHead::CollectFlyToDestination(int collectindex, int cur) {
    m_restCollectNum.at(collectindex) = cur;
    if (collectindex < static_cast<int>(m_curCollectAnim.size()))
        PlayFromStart(m_curCollectAnim[collectindex], cur != 0 ? "CollectOnce" : "CollectCompleted");
    Refresh();
    board::GameSound::PlaySoundNextFrame("Game_Collect");
}

void UIGameHead::AddRestCollectNum(int index) {
    ++m_restCollectNum.at(index);
    Refresh();
}

// Gives null for an index without a slot, so callers must check before flying anything there.
NodeHandle UIGameHead::GetCollectTrans(int index) const {
    if (index < 0 || index >= static_cast<int>(m_curTargets.size()))
        return nullptr;
    return m_curTargets[index]->FindDeep("CollectImg");
}

NodeHandle UIGameHead::GetEnergyTrans() const {
    return m_energyAni ? NodeHandle(&m_energyAni->Owner()) : nullptr;
}

// Jumps without counting up, since OnUpdate has nothing to do once both values are equal.
void UIGameHead::ForceSetEnergy(int e) {
    currentEnergy = e;
    m_showingEnergy = e;
    RefreshEnergy();
}

void UIGameHead::RefreshEnergy() {
    if (currentEnergy != 0 && m_energyFront)
        m_energyFront->SetActive(true);
    // Energy above the maximum is drawn as a full gauge.
    const float x = std::min(static_cast<float>(m_showingEnergy) / core::CustomConfig::EnergyMax, 1.0f);
    // The gauge covers only part of a circle: the fill runs from 0.15 to 0.85, and the front turns
    // from 54 to 306 degrees, which are the same fractions of 360. At half energy the fill is 0.5
    // and the angle 180, so both must be changed together.
    if (m_engergyProgress)
        m_engergyProgress->SetFillAmount(0.15f + 0.7f * x);
    if (m_energyFront)
        m_energyFront->SetLocalAngles({0, 0, 54 + 252 * x});
}

void UIGameHead::OnUpdate() {
    // Only counts upwards; lowering the gauge takes ForceSetEnergy.
    if (m_showingEnergy >= currentEnergy)
        return;
    // A gap over 1000 closes by 50 an update, a smaller one by 10: from a gap of 1020 the next is
    // 970, then 960. The min below keeps the last step from overshooting.
    const int step = currentEnergy - m_showingEnergy > 1000 ? 50 : 10;
    m_showingEnergy = std::min(m_showingEnergy + step, currentEnergy);
    RefreshEnergy();
}

void UIGameHead::CollectGoldState() {
    PlayFromStart(m_collectBoardAnim, "Target2Coin2");
    if (m_goldBG)
        m_goldBG->SetActive(true);
}

void UIGameHead::AddCollectGold() {
    // Adds to the base that Init set, by the bomb score in a consecutive-pass stage and by 2
    // otherwise.
    m_collectGold += StageKind::IsConsencutivePass() ? live::ConsencutivePassManager::Instance().GetBombScore() : 2;
    if (m_collectGoldNum)
        m_collectGoldNum->SetNumber(m_collectGold, CountSeconds);
    for (const Handle<Tweener>& tween : m_collectGoldAnim) {
        // Rewound first, so gold arriving in quick succession restarts the animation each time.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void UIGameHead::PlayCloseAnim() {
    if (m_animator)
        m_animator->SetTrigger("move_out");
}

} // namespace levelui
