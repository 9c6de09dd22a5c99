#pragma once

#include "board/model/BlockInstanceType.h"
#include "board/model/TBlockColor.h"
#include "engine/util/Handle.h"
#include "level/pieces/LinkedListOptimized.h"

#include <array>
#include <deque>
#include <memory>
#include <string>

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
    // The template that a view of the type is made from.
    static std::string TemplateName(board::BlockInstanceType type);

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
    static constexpr size_t TypeCount = engine::ToInt(board::BlockInstanceType::Max);

    LinkedListOptimized<View>& PoolOf(board::BlockInstanceType type) { return m_blockPool.at(engine::ToInt(type)); }
    View GetBlockInstanceFromPool(board::BlockInstanceType type);
    View CreateBlockInstance(board::BlockInstanceType type);

    engine::NodeHandle m_poolParent;
    engine::NodeHandle m_blockParent;
    // The template of each view type, loaded when first needed.
    std::array<std::shared_ptr<engine::Template>, TypeCount> m_blockInstance;
    // The parked views of each type.
    std::array<LinkedListOptimized<View>, TypeCount> m_blockPool;
    // Every view made or handed out and not yet freed.
    std::vector<engine::NodeHandle> m_usingBlock;
    std::deque<engine::NodeHandle> m_delayDestroy;
};

} // namespace level
