#pragma once

#include "board/model/BoardEnums.h"
#include "board/model/Position.h"
#include "board/model/TBlockColor.h"

#include <memory>
#include <string_view>

namespace board {

class LogicBlock;
class Match3Logic;
struct BaseExtBlock;
struct StageBlock;

// Queued hits and delayed actions keep a piece after it has left its cell.
using BlockPtr = std::shared_ptr<LogicBlock>;

// One piece on one cell: its kind, hit points, cages and motion, and the questions the rules ask about it. The rules
// change a piece through its virtual operations, which level play overrides to keep the picture in step.
class LogicBlock {
public:
    // In place of hit points: leave them as they are.
    static constexpr int KeepHp = -9999;

    LogicBlock() = default;
    // A piece of that board, ready for play.
    explicit LogicBlock(Match3Logic& rules);
    LogicBlock(const LogicBlock&) = delete;
    LogicBlock& operator=(const LogicBlock&) = delete;
    virtual ~LogicBlock() = default;

    void Init();
    // Clears motion, eating and the cage. The kind, the hit points and the moving cage stay.
    virtual void Reset();
    // Starts the eating after a delay, or brings forward one that has been started.
    virtual void Eat(float delay);
    virtual void SetCurrentColor(TBlockColor kind) { curColor = kind; }
    virtual void ChangeColor(TBlockColor kind, int hp = 0);
    virtual void ChangeToPlane(int hp);
    virtual void ChangeSpecial(TSpecialBlock marker, TBlockColor kind, int hp);
    // Turns a plain piece into the member of a family that has its colour. False for any other piece.
    virtual bool ChangeSpecialColor(TBlockColor base, int hp);
    // Becomes the family's member of a plain colour, or its random member for RandColor.
    virtual bool ChangeSpecialColor(TBlockColor base, TBlockColor input, int hp);
    virtual void ChangeHP(int hp);
    virtual void ChangeCage(TCage layer) { cage = layer; }
    virtual void ChangeCageMove(int count) { cageMove = count; }
    virtual void SetResortLock(bool locked) { resortLock = locked; }
    virtual void SetBlockMaskMode(bool masked) { m_isMaskMode = masked; }

    // These concern only the picture.
    virtual void RefreshBlock() {}
    virtual void SetDepthByPosition(int /*x*/, int /*y*/) {}
    virtual void SetDropdownPortal(Position /*source*/) {}
    virtual void PlayAnim(BlockAnimState /*animation*/) {}
    virtual void ForceSetDepth(int /*x*/, int /*y*/) {}
    virtual void SetVisible(bool /*visible*/) {}
    virtual void UpdateData() {}
    virtual void ReleasePortalObject() {}

    // Messages from an element's logic to its picture. A record is valid only during the call.
    virtual void BlockEvent(std::string_view /*name*/) {}
    virtual void BlockEvent(int /*value*/) {}
    virtual void BlockEvent(std::string_view /*name*/, bool /*flag*/) {}
    virtual void BlockEvent(std::string_view /*name*/, int /*value*/) {}
    virtual void BlockEvent(BaseExtBlock& /*record*/) {}

    void CopyData(const LogicBlock& other);
    void InitStaticBlock(const StageBlock& record);
    // Becomes Locked or Normal, as its kind and the covers of that cell demand.
    void InitLockState(int x, int y);
    bool IsLockColor(int x, int y) const;

    BlockState CurState() const { return m_curState; }
    void SetCurState(BlockState state);

    // "NoSpecialState" means in neither a cage nor a moving cage.
    bool HasSpecialLayer() const { return cage != TCage::None || cageMove != 0; }
    bool IsNormalBlock() const { return special == TSpecialBlock::Normal && IsPlainColor(color); }
    bool IsNormalBlockNoSpecialState() const { return IsNormalBlock() && !HasSpecialLayer(); }
    bool IsBomb() const { return InRange(color, Kind::Bomb1, Kind::Bomb4); }
    bool IsBombOrRainbow() const { return IsBomb() || color == Kind::EatAColor; }
    bool IsMatchBomb() const { return InRange(color, Kind::MatchBomb, Kind::MatchBombCollect); }
    bool IsPlane() const { return InRange(color, Kind::Plane1, Kind::PlaneRand) || color == Kind::Plane7; }
    bool IsPlaneFactory() const { return InFamily(color, Kind::PlaneFactory1); }
    bool IsNut() const { return color == Kind::Nut; }
    bool IsNest() const { return color == Kind::Nest && !HasSpecialLayer(); }
    bool IsStatue() const { return InRange(color, Kind::StatueEmpty, Kind::Statue); }
    bool IsCollectBoard() const { return InRange(color, Kind::CollectBoard, Kind::CollectBoardEmpty); }
    bool IsHardBlock() const { return InFamily(color, Kind::HardBlock1) || color == Kind::HardBlock7; }
    bool IsBottle() const { return InFamily(color, Kind::Bottle1); }
    bool IsRandbox() const { return InFamily(color, Kind::Randbox1); }
    bool IsRandboxNoSpecialState() const { return IsRandbox() && !HasSpecialLayer(); }
    bool IsHoneyCreator() const { return InRange(color, Kind::HoneyCreator1, Kind::HoneyCreatorRand); }
    bool IsHoneyCreatorNoSpecialState() const { return IsHoneyCreator() && !HasSpecialLayer(); }
    bool IsFlower() const { return InRange(color, Kind::Flower1, Kind::FlowerRand); }
    bool IsFlowerNoSpecialState() const { return IsFlower() && !HasSpecialLayer(); }
    bool IsPuzzlePiece() const { return InRange(color, Kind::PuzzlePiece1, Kind::PuzzlePieceRand); }
    bool IsPuzzlePieceNoSpecialState() const { return IsPuzzlePiece() && !HasSpecialLayer(); }
    bool IsJamJar() const { return InRange(color, Kind::JamJarEmpty, Kind::JamJar6); }
    bool IsKey() const { return InRange(color, Kind::Key1, Kind::KeyRand); }
    bool IsBigEatAColor2() const { return InRange(color, Kind::BigEatAColor2, Kind::BigEatAColor2Empty); }
    bool IsBigStagedCollect() const { return InRange(color, Kind::BigStagedCollectV, Kind::BigStagedCollectEmpty); }
    bool IsBigIceCreator() const { return InRange(color, Kind::BigIceCreator, Kind::BigIceCreatorEmpty); }
    bool IsRotateColors() const { return InRange(color, Kind::RotateColors1, Kind::RotateColorsEmpty); }
    bool IsPizza() const { return InRange(color, Kind::Pizza, Kind::PizzaEmpty); }
    bool IsPizzaSoftBox() const { return InRange(color, Kind::PizzaSoftBox, Kind::PizzaSoftBoxEmpty); }
    bool IsFoldingPaper() const { return InRange(color, Kind::FoldingPaper1, Kind::FoldingPaperRand); }
    bool IsCatPawCandy() const { return color == Kind::CatPawCandy; }

    bool IsEating() const { return m_curState == BlockState::Eating; }
    bool IsDroping() const;
    bool IsDropdownable() const;
    bool IsMovable() const;
    bool IsResortLock() const { return resortLock; }

    bool IsExchangeBlock() const;
    bool CanEatAColorExchange() const;
    bool CanEatAColorExchangeWithPlane() const { return CanEatAColorExchange() || IsPlane(); }
    // A special hits its surroundings itself, so its eaten cell does not.
    bool IsClearThingsAround() const { return IsBombOrRainbow() || IsPlane(); }
    // Whether a match may put its special here. The first order takes only the best places.
    bool CanGenerateBomb(bool firstOrder) const;
    bool CanAutoResort() const;
    bool CanAutoResort1stOrder() const;
    bool CanPlaneFactoryChange() const;
    bool CanHammerEat() const;
    bool CanKnivesAndForksEat() const;
    bool CanGloveExchange() const;
    bool CanSelfGrowTo() const;
    bool CanSelfGrowIceTo() const;
    bool CanHoneyCreatorCreateTo() const;
    bool IsEditorStaticBlock() const;

    // None while the piece is falling, being eaten or being hit.
    TBlockColor GetMatchColor() const;
    TBlockColor GetCurrentColor() const { return curColor; }
    // The kind under which level targets count this piece.
    TBlockColor GetCollectColor() const;

    TBlockColor color = TBlockColor::None;
    TSpecialBlock special = TSpecialBlock::Normal;
    int Hp = 1;
    TCage cage = TCage::None;
    int cageMove = 0;
    // The move in which a honey creator appeared; negative until it starts counting.
    int bornStep = -1;
    int maxHp = 1;
    bool hittable = true;
    Match3Logic* m_myArea = nullptr;

    float m_eatStartTime = 0;
    bool m_bEatByGenSpecial = false;
    float EatDuration = 0;

    Position droppingFrom;
    float DropingStartTime = 0;
    // The offset from the cell while the piece moves.
    int x_move = 0;
    int y_move = 0;

    bool isBombExplode = false;
    bool isPlaneExplode = false;
    bool IsEatAColor2 = false;
    // The cell of whatever ate the piece.
    Position eatPos;
    bool Exploded = false;
    bool PlayEatEffectImmediately = false;
    bool m_isEatAniPlayed = false;
    bool EatEffectPlayed = false;
    bool IsPlayEatEffect = true;

    bool resortLock = false;
    bool m_isMaskMode = false;
    // The colour that a cat-paw candy shows.
    TBlockColor curColor = TBlockColor::None;
    bool isBeingHitted = false;
    // A conveyor moved the piece, and its arrival has yet to be processed.
    bool IsAutoMoveEnd = false;

private:
    using Kind = TBlockColor;

    Match3Logic& Rules() const;
    bool IsSecondOrderMatchPiece() const;
    bool AcceptsBooster(bool kindRefused) const;

    BlockState m_curState = BlockState::None;
};

} // namespace board
