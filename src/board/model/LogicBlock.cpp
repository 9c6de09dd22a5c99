/*
 * Carries out the changes to a piece and answers what the rules may do with it. The kind in
 * `color`, the marker in `special`, the layers `cage` and `cageMove` and the private state
 * together decide each answer, mostly through tables indexed by kind. Eat and Reset tell the rules
 * when a dropping piece stops dropping, and Eat also when one starts being eaten. State changes
 * end in UpdateData, the hook by which an override can follow them.
 */
#include "board/model/LogicBlock.h"

#include "board/data/StageDataRuntime.h"
#include "board/data/StageRecords.h"
#include "board/families/Families.h"
#include "board/model/BlockColorUtil.h"
#include "board/rules/Match3Logic.h"
#include "core/config/CapsConfig.h"

#include <algorithm>

namespace board {

using enum TBlockColor;

namespace {

constexpr KindTable<bool> NeverMoves = KindsWith(Trait::NeverMoves);
constexpr KindTable<bool> TakesGrowingIce = KindsWith(Trait::TakesGrowingIce);
constexpr KindTable<bool> TakesHoney = KindsWith(Trait::TakesHoney);
constexpr KindTable<bool> AlwaysSavedAsFixed = KindsWith(Trait::AlwaysSavedAsFixed);
constexpr KindTable<bool> RefusesEveryBooster = KindsWith(Trait::RefusesEveryBooster);

// A family's member of a colour, or its random member when no colour is given.
TBlockColor MemberOrRandom(TBlockColor first, TBlockColor color) {
    // With no colour, Plane1 + 6 gives PlaneRand; FamilyMember would turn None into the kind just
    // before the family.
    return color == None ? first + PlainColorCount : FamilyMember(first, color);
}

} // namespace

LogicBlock::LogicBlock(Match3Logic& rules) : m_myArea(&rules) {
    Init();
}

Match3Logic& LogicBlock::Rules() const {
    return engine::Require(m_myArea);
}

// The constructor runs this, so it must not go through the virtual operations as SetCurState does.
void LogicBlock::Init() {
    m_curState = BlockState::Normal;
    EatDuration = core::CapsConfig::Instance().EatTime;
}

// The piece is left in state None, in which it neither matches nor drops until another state is
// set.
void LogicBlock::Reset() {
    // Asked before the state is cleared, because IsDroping reads it.
    if (IsDroping())
        Rules().ChangeDroppingCount();
    x_move = 0;
    y_move = 0;
    m_bEatByGenSpecial = false;
    special = TSpecialBlock::Normal;
    m_curState = BlockState::None;
    UpdateData();
    m_eatStartTime = 0;
    isBombExplode = false;
    isPlaneExplode = false;
    Exploded = false;
    cage = TCage::None;
    isBeingHitted = false;
}

void LogicBlock::Eat(float delay) {
    const float start = Rules().GetGameTimeSinceStartUp() + delay;
    // A second hit can only bring the start forward: if eating is due at 5.0, a hit at 4.0 with a
    // delay of 0.3 makes it 4.3, while a later one changes nothing. Returning here also keeps the
    // piece from being counted twice.
    if (IsEating()) {
        m_eatStartTime = std::min(m_eatStartTime, start);
        return;
    }

    // Must precede the change to Eating, after which a moving piece would no longer be recognised
    // as dropping.
    if (IsDroping())
        Rules().ChangeDroppingCount();
    Rules().DelCreateConfig(color);
    resortLock = false;
    m_curState = BlockState::Eating;
    UpdateData();
    m_eatStartTime = start;
    Rules().ChangeEatingCount();
}

// Does not notify the rules' dropping or eating counts, as Eat and Reset do.
void LogicBlock::SetCurState(BlockState state) {
    m_curState = state;
    if (state == BlockState::Normal) {
        if (m_isMaskMode)
            SetBlockMaskMode(false);
        ReleasePortalObject();
    } else if (state == BlockState::Moving || state == BlockState::Eating) {
        resortLock = false;
    }
    // Runs last, so that an override sees the new state with the mask and the resort lock already
    // settled.
    UpdateData();
}

// Stores hp exactly as given; KeepHp has its special meaning only in ChangeSpecial and ChangeHP.
void LogicBlock::ChangeColor(TBlockColor kind, int hp) {
    color = kind;
    special = TSpecialBlock::Normal;
    Hp = hp;
}

// Block3 becomes Plane3. The result is not checked, so a piece that is not plain keeps its kind
// and hit points.
void LogicBlock::ChangeToPlane(int hp) {
    ChangeSpecialColor(Plane1, hp);
    if (Rules().GetGameFlow() >= TGameFlow::EGameState_SugarCrushAnim)
        special = TSpecialBlock::Normal;
}

void LogicBlock::ChangeSpecial(TSpecialBlock marker, TBlockColor kind, int hp) {
    color = kind;
    special = marker;
    if (hp != KeepHp)
        Hp = hp;
}

bool LogicBlock::ChangeSpecialColor(TBlockColor base, int hp) {
    // Tested before anything is written, so a refusal leaves the piece untouched.
    if (!IsPlainColor(color))
        return false;
    special = TSpecialBlock::Normal;
    Hp = hp;
    color = FamilyMember(base, color);
    return true;
}

// Unlike the overload above, this sets the marker and hit points before it checks the input, so
// after false only the kind is unchanged.
bool LogicBlock::ChangeSpecialColor(TBlockColor base, TBlockColor input, int hp) {
    special = TSpecialBlock::Normal;
    Hp = hp;
    if (!IsPlainColor(input) && input != RandColor)
        return false;
    // RandColor is passed on as None to select the random member: for Plane1 it gives PlaneRand,
    // while Block3 gives Plane3.
    color = MemberOrRandom(base, input == RandColor ? None : input);
    return true;
}

void LogicBlock::ChangeHP(int hp) {
    if (hp != KeepHp)
        Hp = hp;
}

// Copies what the piece is, not what it is doing: state, timers, offsets and the shown colour stay
// its own.
void LogicBlock::CopyData(const LogicBlock& other) {
    color = other.color;
    special = other.special;
    Hp = other.Hp;
    cage = other.cage;
    cageMove = other.cageMove;
}

// Planes and plane factories become kinds of their own, so their marker is not stored in
// `special`. For other records a colour of None keeps the current kind.
void LogicBlock::InitStaticBlock(const StageBlock& record) {
    if (record.Special == TSpecialBlock::Plane) {
        color = MemberOrRandom(Plane1, record.BlockColor);
    } else if (record.Special == TSpecialBlock::PlaneFactory) {
        color = MemberOrRandom(PlaneFactory1, record.BlockColor);
    } else {
        special = record.Special;
        if (record.BlockColor != None)
            color = record.BlockColor;
    }
    Hp = record.Hp;
}

void LogicBlock::InitLockState(int x, int y) {
    // Locked is written directly, while Normal goes through SetCurState to lift the mask and
    // release the portal object.
    if (IsLockColor(x, y))
        m_curState = BlockState::Locked;
    else
        SetCurState(BlockState::Normal);
    UpdateData();
}

// A middle cover does not hold a piece that is being eaten, but a cage, a full cover or a kind
// that never moves still does.
bool LogicBlock::IsLockColor(int x, int y) const {
    const StageDataRuntime& runtime = engine::Require(Rules().runtimeStageData);
    return (!IsEating() && runtime.IsMidCover(x, y)) || cage != TCage::None || runtime.IsCovered(x, y) ||
           NeverMoves[color];
}

// A piece brought by a conveyor counts as dropping until its arrival is processed, unless it is
// locked.
bool LogicBlock::IsDroping() const {
    return m_curState == BlockState::Moving || m_curState == BlockState::MovingEnd ||
           (IsAutoMoveEnd && m_curState != BlockState::Locked);
}

// A moving cage does not stop a fall, although it makes IsMovable false.
bool LogicBlock::IsDropdownable() const {
    return cage == TCage::None && !IsNest() && m_curState == BlockState::Normal;
}

bool LogicBlock::IsMovable() const {
    return m_curState != BlockState::Locked && m_curState != BlockState::Moving && !IsEating() && cageMove == 0;
}

bool LogicBlock::IsExchangeBlock() const {
    return !HasSpecialLayer() && BlockColorUtil::exchange[color];
}

bool LogicBlock::CanEatAColorExchange() const {
    return BlockColorUtil::exchangeEatAColorWithoutPlane[color];
}

// Matches like a plain piece but is worth more, so it is moved or replaced only when nothing else will do.
bool LogicBlock::IsSecondOrderMatchPiece() const {
    return !HasSpecialLayer() && (IsRandbox() || IsHoneyCreator() || IsFlower() || IsPuzzlePiece());
}

// A match bomb with the Normal marker qualifies in either order, even in a moving cage; the other
// candidates must be free of both layers.
bool LogicBlock::CanGenerateBomb(bool firstOrder) const {
    if (m_curState != BlockState::Normal)
        return false;
    if (IsMatchBomb() && special == TSpecialBlock::Normal)
        return true;
    return IsNormalBlockNoSpecialState() || (!firstOrder && IsSecondOrderMatchPiece());
}

bool LogicBlock::CanAutoResort() const {
    return CanAutoResort1stOrder() || IsSecondOrderMatchPiece();
}

bool LogicBlock::CanAutoResort1stOrder() const {
    return !HasSpecialLayer() && special == TSpecialBlock::Normal && (IsPlainColor(color) || IsMatchBomb());
}

bool LogicBlock::CanPlaneFactoryChange() const {
    return !IsBombOrRainbow() && !IsPlane() && !IsOneOf(color, Nut, PlaneBless, PlaneDesign, Strawberry);
}

// A statue or PlaneAngle without hit points refuses everything. Otherwise any cage or moving cage
// makes the piece acceptable whatever its kind: a bare EatAColor refuses the hammer, a caged one
// takes it.
bool LogicBlock::AcceptsBooster(bool kindRefused) const {
    if ((IsStatue() || color == PlaneAngle) && Hp <= 0)
        return false;
    return HasSpecialLayer() || !(kindRefused || RefusesEveryBooster[color]);
}

bool LogicBlock::CanHammerEat() const {
    return AcceptsBooster(IsOneOf(color, EatAColor, PlaneDesign, BigEatAColor2, BigEatAColor2Empty, JamJarEmpty));
}

bool LogicBlock::CanKnivesAndForksEat() const {
    return AcceptsBooster(IsOneOf(color, EatAColor, PlaneDesign));
}

bool LogicBlock::CanGloveExchange() const {
    return AcceptsBooster(false);
}

bool LogicBlock::CanSelfGrowTo() const {
    return !HasSpecialLayer() && !BlockColorUtil::noSelfGrow[color] && m_curState == BlockState::Normal;
}

// Looks at the kind and marker only, so unlike CanSelfGrowTo it accepts pieces that are caged or
// not at rest.
bool LogicBlock::CanSelfGrowIceTo() const {
    return IsNormalBlock() || TakesGrowingIce[color];
}

bool LogicBlock::CanHoneyCreatorCreateTo() const {
    return cage == TCage::None && TakesHoney[color];
}

bool LogicBlock::IsEditorStaticBlock() const {
    return AlwaysSavedAsFixed[color];
}

// A locked piece still has a match colour, so a cage or cover does not by itself keep it out of a
// match.
TBlockColor LogicBlock::GetMatchColor() const {
    const bool atRest =
        m_curState == BlockState::Normal || m_curState == BlockState::Locked || m_curState == BlockState::MovingEnd;
    if (isBeingHitted || !atRest)
        return None;
    // A cat-paw candy matches as the colour it shows, and falls back to the table while it shows
    // none.
    return IsCatPawCandy() && curColor != None ? curColor : BlockColorUtil::matchColor[color];
}

// Randbox3 counts as Randbox and HardBlock7 as HardBlock; kinds outside these three groups count
// as themselves.
TBlockColor LogicBlock::GetCollectColor() const {
    if (IsRandbox())
        return Randbox;
    if (IsHardBlock())
        return HardBlock;
    return IsHoneyCreator() ? HoneyCreator : color;
}

} // namespace board
