#pragma once

#include "board/elements/BaseExtBlock.h"
#include "board/model/Area.h"
#include "board/model/BlockInstanceType.h"
#include "board/model/EMatch3Effect.h"
#include "board/model/LogicBlock.h"
#include "engine/util/Event.h"

#include <memory>
#include <optional>

namespace board {

class StageData;
class StageDataRuntime;

// What all the elements of one kind have in common.
struct BlockConfig {
    // A one-cell element that is the same kind in every role.
    static BlockConfig Single(TBlockColor kind, int maxHp);

    int maxHp = 0;
    // The piece on the top-left cell, the target it counts for, and the pieces on the other cells.
    TBlockColor normalColor = TBlockColor::None;
    TBlockColor collectColor = TBlockColor::None;
    TBlockColor emptyColor = TBlockColor::None;
    std::optional<Area> shape;
    BlockInstanceType blockInstance = BlockInstanceType::Normal;
    // Played when the element goes without being collected.
    EMatch3Effect disappearEffect = EMatch3Effect::None;
    // Seconds for which nothing falls into the cells it leaves.
    float releaseDelayTime = 0;
};

// The behaviour shared by elements that are more than a piece with hit points: how they are placed, found, hit,
// collected and freed, and how they follow the board's events. One object serves all the elements of its kind.
// An element's id is its index, so it shifts when an earlier one goes: never keep one across a hit or a delay.
class ElementLogic {
public:
    explicit ElementLogic(Match3Logic& logic) : m_logic(logic) {}
    ElementLogic(const ElementLogic&) = delete;
    ElementLogic& operator=(const ElementLogic&) = delete;
    virtual ~ElementLogic() = default;

    // The second phase of construction; see MakeElementLogic.
    void Setup();

    // The starting board is complete.
    virtual void OnInit() {}
    // Nothing on the board asks for this yet.
    virtual void OnPreProcess() {}
    // A move has ended.
    virtual void OnDropEndStepChange() {}
    // Called every frame in which the board is idle enough.
    virtual bool OnDelayProcess() { return true; }

    // The cell itself is eaten, by a match or a blast.
    virtual void OnHit(Position /*pos*/, bool /*isSpecial*/) {}
    virtual void OnBottleHit(Position /*pos*/) {}
    // A piece next to the cell is eaten. Each kind answers to one of the two forms.
    virtual void OnClearThingsAroundHit(Position /*pos*/) {}
    virtual void OnClearThingsAroundHit(Position /*pos*/, Position /*eatPos*/, TBlockColor /*color*/) {}

    virtual void OnEditMode(bool /*isEditMode*/) {}
    virtual void OnEditorRemoveBlock(Position pos);
    // Writes the elements back into the playing copy of the level.
    virtual void OnSaveStageData() {}
    void OnEditorChangeColor(Position pos) { CreateBlock(pos); }
    void OnEditorChangeColor(Position pos, int hp) { CreateBlock(pos, hp); }

    // Adopts a piece of the starting board.
    virtual void AddData(Position pos) = 0;
    virtual int DataCount() const = 0;
    // The element that covers a cell, or -1.
    int GetDataId(Position pos) const;
    bool Contains(const BaseExtBlock& data, Position pos) const;
    const BlockConfig& Config() const { return config; }

    // Takes hit points and releases the element at zero. False when it cannot be hit.
    virtual bool Hit(int dataId, int times);

protected:
    virtual void InitConfig() = 0;
    virtual void InitDatas() {}
    // These run for every try at a starting board: the pieces first, then what their views must know.
    virtual void InitBlock() {}
    virtual void InitBlockInstance() {}

    virtual void CreateBlock(Position pos);
    virtual void CreateBlock(Position pos, int hp);
    virtual void ReleaseBlock(int dataId);
    virtual void Collect(int dataId);
    virtual void Disappear(int dataId);

    virtual const BaseExtBlock& Data(int dataId) const = 0;
    virtual BaseExtBlock& Data(int dataId) = 0;
    virtual void EraseData(int dataId) = 0;

    // One hit point, at most once in a match.
    void CommonHit(Position pos);
    // Marks a cell as hit in this match. False when it was marked already.
    bool TakeTurn(Position pos);
    // The element that covers a cell, if it has not been hit in this match, which it now has. Otherwise -1.
    int ClaimHit(Position pos);
    // Collects the element or lets it vanish, frees its cells and forgets it.
    void Release(int dataId);
    void LockDropWhenEffect(int dataId);
    // Creates the pieces of the shape, without limiting the hit points.
    void PlaceBlock(Position pos, TBlockColor kind, int hp);
    // Takes hit points, no more than there are, and tells the view. Returns how many it took.
    int Damage(int dataId, LogicBlock& block, int times);

    // The piece on the element's top-left cell.
    BlockPtr BlockOf(int dataId) const;
    BlockPtr BlockOf(const BaseExtBlock& data) const;
    // Gives each element's record to its view.
    void ShowRecords();
    void After(float delay, engine::Action action);
    StageData& Stage() const;
    StageDataRuntime& Runtime() const;

    Match3Logic& m_logic;
    BlockConfig config;
    engine::Lifetime m_lifetime;

private:
    void InitEvent();
    void ReleaseEvent();
    void OnInitBlock();
    void OnTransporterMove();
    void OnDeleteRumtimeData(Position pos);
    void OnClear();

    engine::Token m_initToken = 0;
    engine::Token m_movedToken = 0;
    engine::Token m_deleteToken = 0;
    engine::Token m_clearToken = 0;
};

// Builds an element logic, reads its elements from the level and subscribes it to the board's events.
template <class Logic, class... Args>
std::unique_ptr<Logic> MakeElementLogic(Match3Logic& logic, Args&&... args) {
    auto element = std::make_unique<Logic>(logic, std::forward<Args>(args)...);
    element->Setup();
    return element;
}

} // namespace board
