#pragma once

#include "board/model/BlockInstanceType.h"
#include "board/model/TBlockColor.h"
#include "engine/util/Handle.h"
#include "level/pieces/LinkedListOptimized.h"

#include <array>
#include <deque>
#include <memory>

namespace board {
class LogicBlock;
}

namespace engine {
class Template;
}

namespace level {

class BlockAreaGame;
class BlockInstance;

// The piece views of one level. A view that no piece needs is parked out of sight until the next one of its type does.
class GameBlockPool {
public:
    using View = engine::Handle<BlockInstance>;

    explicit GameBlockPool(const BlockAreaGame& blockArea);
    GameBlockPool(const GameBlockPool&) = delete;
    GameBlockPool& operator=(const GameBlockPool&) = delete;
    ~GameBlockPool();

    static board::BlockInstanceType GetBlockInstanceType(board::TBlockColor color);

    // Null when the template is missing.
    View GetBlockInstance(const board::LogicBlock& block);
    void Free(View view);

    // Makes views until so many are parked.
    void CheckBlockInstanceBuffer(board::BlockInstanceType type, int count);
    void CheckBlockInstanceBufferCommon();
    // Destroys every view, parked or in use.
    void ClearAll();

    // Hides the object now. Update destroys one such object a frame.
    void DelayDestroy(engine::NodeHandle obj);
    void Update();

private:
    struct Shelf {
        std::shared_ptr<engine::Template> prefab;
        LinkedListOptimized<View> parked;
    };

    Shelf& ShelfOf(board::BlockInstanceType type) { return m_shelves.at(engine::ToInt(type)); }
    View GetBlockInstanceFromPool(board::BlockInstanceType type);
    View CreateBlockInstance(board::BlockInstanceType type);

    engine::NodeHandle m_poolParent;
    engine::NodeHandle m_blockParent;
    std::array<Shelf, engine::ToInt(board::BlockInstanceType::Max)> m_shelves;
    std::vector<engine::NodeHandle> m_madeViews;
    std::deque<engine::NodeHandle> m_delayDestroy;
};

} // namespace level
